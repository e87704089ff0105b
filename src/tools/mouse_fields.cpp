/*
 * Finds the mouse fields of a scene by going through its records in order, and appends the
 * commands that add a field or kill them all. sceneFields builds the list in screen coordinates;
 * outlineFields draws it and fieldAt looks up a point in it. mouseFieldTool goes the other way,
 * turning a rectangle on the screen into scene points before it stores them. Reading the scene
 * overwrites the current record, so the functions that store a command clear that record first.
 */
#include "tools/mouse_fields.h"

#include <array>
#include <string>

#include "platform/bgi/graphics.h"
#include "render/button_style.h"
#include "render/drawing_state.h"
#include "render/record_fields.h"
#include "render/render_state.h"
#include "render/scene_viewport.h"
#include "scene/command_record.h"
#include "scene/scene_table.h"
#include "toolkit/message_box.h"
#include "toolkit/question_box.h"
#include "toolkit/screen_objects.h"
#include "tools/append_command.h"
#include "tools/button_tool.h"

namespace tools {

namespace {

using scene::CommandKind;

enum YesNo { kNo = 0, kYes = 1 };

constexpr std::array<toolkit::AnswerButton, 2> kYesNo{{
    {27, 33, 29, "Yes", kYes},
    {45, 51, 47, "No", kNo},
}};

// Compares with kYes, so an answer other than Yes counts as No.
bool askYes(const char* question) {
    return toolkit::askQuestion({18, 19, 24, 59, 19, 24, question, 22, kYesNo}) == kYes;
}

// A button's rectangle as the button executor draws it.
MouseField buttonField(int32_t n, const scene::CommandRecord& r, const render::ButtonStyle& style) {
    // Starts from the two corners in the record. A width or height set in the button style then
    // replaces the matching side: with first.x at 10 and a width of 50, last.x becomes 60 whatever
    // the record says. A zero leaves the record's corner in place.
    MouseField field{n, {render::mega2(r, 1), render::mega2(r, 2)}, {render::mega2(r, 3), render::mega2(r, 4)}};
    if (style.width != 0) field.last.x = field.first.x + style.width;
    if (style.height != 0) field.last.y = field.first.y + style.height;
    return field;
}

// Takes scene points. The flags and the text are written straight into the cleared record, while
// the corners are passed as numbers after a leading 0; sceneFields reads them back from parameters
// 2 to 5.
void storeMouseField(Point first, Point last, bool invert, bool clear, const std::string& text) {
    scene::clearRecord();
    scene::CommandRecord& record = scene::current();
    record.parm[6] = invert ? "1" : "0";
    record.parm[7] = clear ? "1" : "0";
    record.parm[8] = "00000";
    record.longText = text;
    appendCommand(CommandKind::Mouse, {0, first.x, first.y, last.x, last.y});
}

}  // namespace

// One pass over the scene, with style holding the latest button style met so far. A button is
// therefore judged and sized by the style before it, and a later style change leaves it alone.
std::vector<MouseField> sceneFields() {
    std::vector<MouseField> fields;
    render::ButtonStyle style;
    scene::loadRecords([&](int32_t n, const scene::CommandRecord& r) {
        const std::optional<CommandKind> kind = scene::kindOfFcode(r.fcode);
        if (kind == CommandKind::ButtonStyle) {
            style = render::buttonStyleOf(r);
        } else if (kind == CommandKind::KillMouseFields) {
            // Drops the fields collected so far but keeps the button style, so buttons that follow
            // can still add fields under it.
            fields.clear();
        } else if (kind == CommandKind::Mouse) {
            fields.push_back({n, {render::mega2(r, 2), render::mega2(r, 3)}, {render::mega2(r, 4), render::mega2(r, 5)}});
        } else if (kind == CommandKind::Button && (style.flags & render::kMouseArea)) {
            fields.push_back(buttonField(n, r, style));
        }
    });
    // Shown on the screen: the scene's points are relative to its viewport.
    const render::Point16 origin = render::sceneOrigin();
    // Done once after the pass and for both corners alike, so a field keeps its size: with an
    // origin of (0, 20), the point (10, 5) becomes (10, 25).
    for (MouseField& f : fields) {
        f.first = {f.first.x + origin.x, f.first.y + origin.y};
        f.last = {f.last.x + origin.x, f.last.y + origin.y};
    }
    return fields;
}

void outlineFields(const std::vector<MouseField>& fields) {
    render::saveGraphicsState();
    bgi::setwritemode(bgi::XOR_PUT);
    bgi::setcolor(bgi::WHITE);
    bgi::setlinestyle(bgi::DASHED_LINE, 0, bgi::NORM_WIDTH);
    bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
    bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
    for (size_t i = 0; i < fields.size(); ++i) {
        const MouseField& f = fields[i];
        bgi::rectangle(f.first.x, f.first.y, f.last.x, f.last.y);
        // The corners may be stored in either order, so the smaller x and y are taken to put the
        // number inside the upper left corner.
        bgi::outtextxy(std::min(f.first.x, f.last.x) + 3, std::min(f.first.y, f.last.y) + 3,
                       std::to_string(i + 1).c_str());
    }
    // Takes the write mode from the render state, since the scene may be drawing in a mode other
    // than COPY.
    bgi::setwritemode(render::renderState().writeMode);
    render::restoreGraphicsState();
}

int fieldAt(const std::vector<MouseField>& fields, Point p) {
    // Goes from the last field to the first, so the topmost of overlapping fields is found first.
    // An empty list skips the loop and gives -1.
    for (int i = static_cast<int>(fields.size()) - 1; i >= 0; --i) {
        const MouseField& f = fields[static_cast<size_t>(i)];
        // Edges count as inside and the corners may be in any order: a field from (50, 40) to (10,
        // 20) holds the point (10, 20).
        if (p.x >= std::min(f.first.x, f.last.x) && p.x <= std::max(f.first.x, f.last.x) &&
            p.y >= std::min(f.first.y, f.last.y) && p.y <= std::max(f.first.y, f.last.y))
            return i;
    }
    return -1;
}

void mouseFieldTool() {
    Point first, last;
    if (!takeRectangle(first, last)) return;
    toolkit::GraphicsScreen& screen = toolkit::screen();
    toolkit::mouse().waitRelease();
    // Saved once and restored after each question, so the second box appears over the clean scene
    // and not over the first.
    screen.saveScreen();
    const std::string text = typedHostText();
    const bool invert = askYes("Invert the field when clicked?");
    screen.restoreScreen();
    // The click that answered the first question must be released here, or it could answer the
    // second as well.
    toolkit::mouse().waitRelease();
    const bool clear = askYes("Clear the screen when clicked?");
    screen.restoreScreen();
    toolkit::mouse().waitRelease();
    storeMouseField(scenePoint(first), scenePoint(last), invert, clear, text);
}

// True tells the caller to stop, as showFields does before it has saved the screen or drawn
// anything.
bool reportNoFields(const std::vector<MouseField>& fields) {
    if (!fields.empty()) return false;
    toolkit::messageBox("The scene has no mouse fields.");
    return true;
}

void showFields() {
    toolkit::GraphicsScreen& screen = toolkit::screen();
    toolkit::Mouse& mouse = toolkit::mouse();
    const std::vector<MouseField> fields = sceneFields();
    if (reportNoFields(fields)) return;
    screen.saveScreen();
    outlineFields(fields);
    // Waits for the button to come up first, so that a press still held does not end the display
    // at once.
    mouse.waitRelease();
    mouse.show();
    mouse.waitKeyOrClick();
    mouse.hide();
    screen.restoreScreen();
    mouse.waitRelease();
}

// Appends to the scene and removes nothing from it: the earlier Mouse records stay, and
// sceneFields forgets them when it reaches this one.
void killFields() {
    scene::clearRecord();
    appendCommand(CommandKind::KillMouseFields, {});
}

}  // namespace tools
