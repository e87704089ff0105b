#include "tools/button_tool.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "platform/bgi/graphics.h"
#include "platform/bgi/saved_settings.h"
#include "platform/host/keyboard.h"
#include "render/button.h"
#include "render/drawing_state.h"
#include "render/executors.h"
#include "render/scene_viewport.h"
#include "scene/command_record.h"
#include "toolkit/message_box.h"
#include "toolkit/pointer_waits.h"
#include "toolkit/screen_objects.h"
#include "platform/dos/strings.h"
#include "tools/append_command.h"
#include "tools/icon_paste.h"
#include "tools/tool_settings.h"
#include "tools/pointer_tracking.h"

namespace tools {

namespace {

// A button's texts are separated by "<>", so an icon name holding it would not
// read back as the same button.
constexpr char kTextSeparator[] = "<>";
constexpr int kEnterCharacter = 13;
constexpr int kTextWidth = 40;

struct PromptLine {
    int row, col;
    const char* text;
};

void showPrompt(std::initializer_list<PromptLine> lines) {
    toolkit::Painter& p = toolkit::painter();
    p.cellPanel(9, 15, 14, 65, {.bevel = true});
    for (const PromptLine& line : lines) p.textAt(line.row, line.col, bgi::BLUE, line.text);
}

// Escape leaves the text empty; there is no going back once the corners are placed.
std::string typedText(const PromptLine& prompt) {
    showPrompt({prompt});
    std::string text;
    toolkit::painter().editLine(12, 20, bgi::BLUE, kTextWidth, true, text);
    toolkit::screen().restoreScreen();
    return text;
}

// The character of the key pressed; Enter and keys without a character give none.
int16_t pressedHotKey() {
    showPrompt({{10, 22, "Press a keystroke to be the HotKey."}, {12, 25, "Press <Enter> alone for none."}});
    const int character = bios::bioskey(0) & 0xFF;
    toolkit::screen().restoreScreen();
    return static_cast<int16_t>(character == kEnterCharacter ? 0 : character);
}

enum class IconPlacement { Placed, Cancelled, NoIcon };

// The icon's outline moved to its place. A file that cannot be read leaves the
// button to be dragged instead (NoIcon).
IconPlacement placeIconOutline(Point& first, Point& last, std::string& iconName) {
    const std::optional<std::string> path = chooseIconFile();
    if (!path) return IconPlacement::Cancelled;
    const ChosenIcon icon = loadChosenIcon(*path);
    if (icon.state == ChosenIcon::State::Unreadable) return IconPlacement::NoIcon;
    if (icon.state == ChosenIcon::State::Broken) return IconPlacement::Cancelled;
    const std::string name = buttonIconName(*path);
    if (dos::findText(kTextSeparator, name) != dos::kNotFound) {
        toolkit::messageBox("An icon name holding \"<>\" cannot be used!");
        return IconPlacement::Cancelled;
    }
    toolkit::mouse().waitRelease();
    // The drawing colour is put back for the button, which draws a missing icon's
    // box in it as the redraw does.
    int button = 0;
    {
        const bgi::SavedSettings saved(bgi::SavedSettings::kColour);
        bgi::setcolor(kIconOutlineColour);
        button = dragOutline(first, icon.width, icon.height,
                             [](Point corner) { toolkit::updateReadout(corner.x, corner.y); });
    }
    if (button != toolkit::kLeftButton) return IconPlacement::Cancelled;
    last = {first.x + icon.width, first.y + icon.height};
    iconName = name;
    return IconPlacement::Placed;
}

bool dragButtonRectangle(Point& first, Point& last) {
    if (!takeFirstPoint(first)) return false;
    const Preview outline = [&first](Point pointer) { bgi::rectangle(first.x, first.y, pointer.x, pointer.y); };
    if (rubberBand(first, last, outline, DragReadout::On) == toolkit::kLeftButton) return true;
    endCancelled();
    return false;
}

// The button's corners, with the icon name for an icon button; false when the
// user gave up (the screen as it was).
bool takeCorners(Point& first, Point& last, std::string& iconName) {
    if (render::currentButtonStyle.flags & render::kUserIcon) {
        const IconPlacement placed = placeIconOutline(first, last, iconName);
        if (placed != IconPlacement::NoIcon) return placed == IconPlacement::Placed;
    }
    return dragButtonRectangle(first, last);
}

void storeButton(Point first, Point last, int16_t hotKey, const std::string& text) {
    scene::CommandRecord& record = scene::current();
    record.longText = text;
    record.parm[6] = "0";
    record.parm[7] = "0";
    if (last.x < first.x) dos::swapWords(first.x, last.x);
    if (last.y < first.y) dos::swapWords(first.y, last.y);
    appendCommand(scene::CommandKind::Button, {first.x, first.y, last.x, last.y, hotKey});
}

}  // namespace

std::string typedHostText() { return typedText({10, 16, "Enter text to be sent for this button (^M=Enter)"}); }

std::string buttonIconName(const std::string& path) {
    const std::string name = fileNameOf(path);
    return name.substr(0, name.rfind('.'));
}

void placeButton() {
    toolkit::screen().saveScreen();
    render::saveGraphicsState();
    bgi::setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);
    Point first, last;
    std::string text;
    if (takeCorners(first, last, text)) {
        const bool iconButton = !text.empty();  // takeCorners gave the icon's name
        // The pointer is hidden already: the click that placed the corners hid it.
        toolkit::screen().restoreScreen();
        text += kTextSeparator + typedText({10, 23, "Label for this button (Enter=none)?"});
        int16_t hotKey = 0;
        if (render::currentButtonStyle.flags & render::kMouseArea) {
            hotKey = pressedHotKey();
            text += kTextSeparator + typedHostText();
        }
        storeButton(scenePoint(first), scenePoint(last), hotKey, text);
        const render::InSceneViewport inScene;
        render::executeButton(scene::current());
        if (iconButton)
            lastPlacedIcon = PlacedIcon{std::min(first.x, last.x), std::min(first.y, last.y),
                                        std::max(first.x, last.x), std::max(first.y, last.y)};
    }
    toolkit::mouse().waitRelease();
    render::restoreGraphicsState();
}

}  // namespace tools
