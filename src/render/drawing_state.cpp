#include "render/drawing_state.h"

#include "platform/bgi/graphics.h"
#include "render/render_state.h"
#include "render/scene_viewport.h"

namespace render {

ButtonStyle currentButtonStyle;

namespace {
GraphicsState slot;
}

void saveGraphicsState() {
    bgi::textsettingstype text;
    bgi::gettextsettings(&text);
    slot.font = text.font;
    slot.direction = text.direction;
    slot.charSize = text.charsize;
    slot.horizontal = text.horiz;
    slot.vertical = text.vert;

    bgi::fillsettingstype fill;
    bgi::getfillsettings(&fill);
    slot.fillPattern = fill.pattern;
    slot.fillColour = fill.color;
    bgi::getfillpattern(slot.userFillPattern);

    bgi::linesettingstype line;
    bgi::getlinesettings(&line);
    slot.lineStyle = line.linestyle;
    slot.linePattern = line.upattern;
    slot.lineThickness = line.thickness;

    slot.colour = bgi::getcolor();
    slot.buttonStyle = currentButtonStyle;
}

void restoreGraphicsState() {
    bgi::settextstyle(slot.font, slot.direction, slot.charSize);
    bgi::settextjustify(slot.horizontal, slot.vertical);
    bgi::setcolor(slot.colour);
    bgi::setlinestyle(slot.lineStyle, slot.linePattern, slot.lineThickness);
    if (slot.fillPattern == bgi::USER_FILL)
        bgi::setfillpattern(slot.userFillPattern, slot.fillColour);
    else
        bgi::setfillstyle(slot.fillPattern, slot.fillColour);
    currentButtonStyle = slot.buttonStyle;
}

const GraphicsState& savedGraphicsState() { return slot; }

void resetRipDefaults() {
    bgi::graphdefaults();
    recordSceneViewport(wholeScreen());
    currentButtonStyle = ButtonStyle{};
    TextWindow& window = textWindow();
    window.lastColumn = 79;
    window.lastRow = 42;
    window.right = static_cast<int16_t>(bgi::getmaxx() + 1);
    window.bottom = 350;
    bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
    bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
}

}  // namespace render
