/*
 * Saves the line settings on construction, sets plain ones, and restores them on destruction.
 */
#include "toolkit/dialog_settings.h"

namespace toolkit {

DialogLines::DialogLines() : writeMode_(bgi::getwritemode()), x_(bgi::getx()), y_(bgi::gety()) {
    bgi::getlinesettings(&line_);
    bgi::getviewsettings(&viewport_);
    bgi::setwritemode(bgi::COPY_PUT);
    bgi::setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);
    bgi::setviewport(0, 0, bgi::getmaxx(), bgi::getmaxy(), 1);
}

DialogLines::~DialogLines() {
    // The viewport goes back before the position, because setting it moves the position and x_, y_
    // are relative to it.
    bgi::setviewport(viewport_.left, viewport_.top, viewport_.right, viewport_.bottom, viewport_.clip);
    bgi::moveto(x_, y_);
    bgi::setlinestyle(line_.linestyle, line_.upattern, line_.thickness);
    bgi::setwritemode(writeMode_);
}

}  // namespace toolkit
