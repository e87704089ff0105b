/*
 * Holds a copy of the chosen drawing settings from construction to destruction, reading and
 * restoring them through the public BGI calls. The part bits guard both directions, so a setting
 * not chosen is neither read nor changed.
 */
#include "platform/bgi/saved_settings.h"

namespace bgi {

SavedSettings::SavedSettings(uint8_t parts) : parts_(parts) { retake(); }

SavedSettings::~SavedSettings() { putBack(); }

void SavedSettings::retake() {
    if (parts_ & kText) gettextsettings(&text_);
    if (parts_ & kColour) colour_ = getcolor();
    if (parts_ & kLine) getlinesettings(&line_);
    if (parts_ & kFill) {
        getfillsettings(&fill_);
        getfillpattern(pattern_);
    }
}

void SavedSettings::putBack() const {
    if (parts_ & kText) {
        settextstyle(text_.font, text_.direction, text_.charsize);
        settextjustify(text_.horiz, text_.vert);
    }
    if (parts_ & kColour) setcolor(colour_);
    if (parts_ & kLine) setlinestyle(line_.linestyle, line_.upattern, line_.thickness);
    if (parts_ & kFill) {
        // setfillstyle takes no rows, so a user pattern goes back with its eight saved bytes.
        if (fill_.pattern == USER_FILL)
            setfillpattern(pattern_, fill_.color);
        else
            setfillstyle(fill_.pattern, fill_.color);
    }
}

}  // namespace bgi
