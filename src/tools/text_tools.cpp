#include "tools/text_tools.h"

#include <algorithm>
#include <string>

#include "platform/bgi/graphics.h"
#include "platform/host/key_codes.h"
#include "platform/host/keyboard.h"
#include "render/drawing_state.h"
#include "render/render_state.h"
#include "render/scene_viewport.h"
#include "scene/command_record.h"
#include "tools/append_command.h"
#include "toolkit/image_buffer.h"
#include "toolkit/pointer_waits.h"
#include "toolkit/screen_objects.h"
#include "tools/pointer_tracking.h"

namespace tools {

namespace {

constexpr char kCursorGlyph[] = "\xF0";
constexpr int kBackspaceCharacter = 8;
constexpr int kEnterCharacter = 13;
constexpr int kEscapeCharacter = 27;

// How the current font lays a line out.
struct TextLayout {
    bool vertical;
    int height;  // textheight: the step from one line to the next
};

// Selects the font for the BGI and reads its layout.
TextLayout selectFont(const render::FontStyle& font) {
    bgi::settextstyle(font.font, font.direction, font.size);
    return {font.direction == bgi::VERT_DIR, bgi::textheight("Hg")};
}

int textLength(const std::string& text) { return bgi::textwidth(text.c_str()); }

// A line fits while its far end stays on the screen.
bool fits(int x, int y, const std::string& text, const TextLayout& layout) {
    if (layout.vertical) return y + textLength(text) <= bgi::getmaxy() + 1;
    return x + textLength(text) <= bgi::getmaxx() + 1;
}

// The screen under a line as it was when the line began, put back before every
// change of the text is drawn. It runs from the line's start to the screen edge
// and is twice the text height thick, so the descenders of the stroked fonts,
// which hang below the text box, are taken away too; a vertical line's strip
// also reaches one text height left of x, where vertical 8 x 8 text stands.
class Strip {
public:
    Strip(int x, int y, const TextLayout& layout) : left_(x), top_(y) {
        const int maxX = bgi::getmaxx(), maxY = bgi::getmaxy();
        const int depth = 2 * layout.height + 2;
        if (layout.vertical) left_ = std::max(x - layout.height, 0);
        const int right = layout.vertical ? std::min(x + depth, maxX) : maxX;
        const int bottom = layout.vertical ? maxY : std::min(y + depth, maxY);
        if (left_ < 0 || y < 0 || left_ > right || y > bottom) return;
        toolkit::Painter& painter = toolkit::painter();
        image_ = painter.newImage(left_, y, right, bottom);
        painter.getImage(left_, y, right, bottom, image_);
    }

    // Without a strip (too big for one image, or off the screen) the saved
    // screen serves: it was saved when the line began.
    void putBack() const {
        if (image_)
            toolkit::painter().putImageCopy(left_, top_, image_);
        else
            toolkit::screen().restoreScreen();
    }

private:
    int left_, top_;
    toolkit::ImageBuffer image_;
};

// The cursor stands after the first `cursor` characters.
void drawCursor(int x, int y, const std::string& text, size_t cursor, const TextLayout& layout) {
    const int along = textLength(text.substr(0, cursor));
    if (layout.vertical)
        bgi::outtextxy(x, y + along, kCursorGlyph);
    else
        bgi::outtextxy(x + along, y, kCursorGlyph);
}

// Moves the cursor or deletes at it for Left, Right, Home, End and Delete;
// false for any other key.
bool applyCursorKey(int key, std::string& text, size_t& cursor) {
    switch (key) {
        case keys::kLeft: if (cursor > 0) --cursor; return true;
        case keys::kRight: if (cursor < text.size()) ++cursor; return true;
        case keys::kHome: cursor = 0; return true;
        case keys::kEnd: cursor = text.size(); return true;
        case keys::kDelete: if (cursor < text.size()) text.erase(cursor, 1); return true;
        default: return false;
    }
}

// Stores the typed line and draws it with the redraw's executor, which also
// moves the text position to the line's end. (x, y) is the line's place in the
// scene, relative to the scene's viewport.
void storeAndDrawLine(TextPlacement placement, int x, int y) {
    if (placement == TextPlacement::AtPoint)
        appendAndDraw(scene::CommandKind::TextXY, {x, y});
    else
        appendAndDraw(scene::CommandKind::Text, {});
}

// Types one line into the record's text. True when Enter stored it, false when
// Escape took it away.
bool typeLine(TextPlacement placement, int x, int y, const TextLayout& layout) {
    std::string& text = scene::current().longText;
    text.clear();
    toolkit::screen().saveScreen();
    const Strip strip(x, y, layout);
    size_t cursor = 0;
    for (;;) {
        drawCursor(x, y, text, cursor, layout);
        const int key = bios::bioskey(0);
        const int character = key & 0xFF;
        // Arrows and function keys carry no character and are not text.
        if (character == 0 && !applyCursorKey(key, text, cursor)) continue;
        if (character == kEscapeCharacter) {
            toolkit::screen().restoreScreen();
            return false;
        }
        if (character == kEnterCharacter) break;
        if (character == kBackspaceCharacter) {
            if (cursor > 0) text.erase(--cursor, 1);
        } else if (character != 0) {
            std::string longer = text;
            longer.insert(cursor, 1, static_cast<char>(character));
            if (fits(x, y, longer, layout)) {
                text = std::move(longer);
                ++cursor;
            }
        }
        strip.putBack();
        bgi::outtextxy(x, y, text.c_str());
    }
    strip.putBack();
    const Point at = scenePoint({x, y});
    storeAndDrawLine(placement, at.x, at.y);
    return true;
}

// Lines at a point go one text height further down (or right, for vertical
// text). A `T` line has no position of its own: it is drawn where the text
// before it ended, so the next one starts there too.
void moveToNextLine(TextPlacement placement, const TextLayout& layout, int& x, int& y) {
    if (placement == TextPlacement::AtTextPosition) {
        const render::Point16 origin = render::sceneOrigin();
        x = render::renderState().textPos.x + origin.x;
        y = render::renderState().textPos.y + origin.y;
    } else if (layout.vertical) {
        x += layout.height;
    } else {
        y += layout.height;
    }
}

}  // namespace

void enterText(TextPlacement placement, int x, int y) {
    render::saveGraphicsState();
    const TextLayout layout = selectFont(render::renderState().fontStyle);
    while (typeLine(placement, x, y, layout)) moveToNextLine(placement, layout, x, y);
    toolkit::mouse().waitRelease();
    render::restoreGraphicsState();
}

void textAtPoint() {
    toolkit::GraphicsScreen& screen = toolkit::screen();
    toolkit::Mouse& mouse = toolkit::mouse();
    screen.saveScreen();
    mouse.show();
    mouse.waitRelease();
    int x = 0, y = 0;
    const int button = toolkit::waitClick(x, y, true);
    mouse.hide();
    screen.restoreScreen();
    if (button == toolkit::kLeftButton) enterText(TextPlacement::AtPoint, x, y);
    mouse.waitRelease();
}

void textAtCurrentPosition() {
    // The text position is the scene's; the line is typed on the screen.
    const render::Point16 at = render::renderState().textPos, origin = render::sceneOrigin();
    enterText(TextPlacement::AtTextPosition, at.x + origin.x, at.y + origin.y);
}

}  // namespace tools
