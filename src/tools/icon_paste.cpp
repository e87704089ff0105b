/*
 * Lets the user choose an icon file, place it by a moving outline and set how it is pasted, then
 * draws it and records it as a command. pasteIcon runs the sequence: pick, load, save the graphics
 * state and screen, then hand over to placeIcon for the outline, the dialog, the drawing and the
 * record. The answers live in the shared iconPasteChoices, so the next paste starts from the last
 * ones, even after a Cancel. The outline's corner is turned by scenePoint into the point that both
 * the drawing and the record use.
 */
#include "tools/icon_paste.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "platform/dos/dos_files.h"
#include "platform/bgi/graphics.h"
#include "platform/host/key_codes.h"
#include "platform/host/keyboard.h"
#include "platform/dos/settings.h"
#include "render/drawing_state.h"
#include "render/icons.h"
#include "render/render_state.h"
#include "render/scene_viewport.h"
#include "scene/command_record.h"
#include "toolkit/file_picker.h"
#include "toolkit/message_box.h"
#include "toolkit/pointer_waits.h"
#include "toolkit/screen_objects.h"
#include "toolkit/small_panels.h"
#include "tools/append_command.h"
#include "tools/pointer_tracking.h"
#include "tools/style_support.h"
#include "tools/tool_settings.h"

namespace tools {

namespace {

// One choice of the paste dialog: its label and the box that shows it selected.
struct PasteChoice {
    const char* label;
    // The label is placed by text row and column, the box by its own corners; that same box is
    // also the area where a click counts.
    int row, col;
    bgi::Rect box;
};

// Indexed by the toClipboard flag itself, false for No and true for Yes, so the two rows must keep
// this order.
constexpr PasteChoice kClipboardChoices[] = {
    {"No", 13, 42, {360, 92, 384, 108}},
    {"Yes", 13, 31, {280, 92, 304, 108}},
};

// Indexed by the putimage operation.
constexpr PasteChoice kModeChoices[] = {
    {"Normal    (COPY)", 20, 30, {376, 148, 400, 164}}, {"Compliment (XOR)", 23, 30, {376, 172, 400, 188}},
    {"Merge       (OR)", 26, 30, {376, 196, 400, 212}}, {"Mask       (AND)", 29, 30, {376, 220, 400, 236}},
    {"Inverse    (NOT)", 32, 30, {376, 244, 400, 260}},
};

// Clicks are tested in this order: Yes, No, the five modes, Ok, Cancel.
enum PasteClick { kYes, kNo, kFirstMode, kOk = kFirstMode + 5, kCancel, kClickCount };

void drawChoice(const PasteChoice& choice, bool selected) {
    const int colour = selected ? bgi::BLUE : bgi::BLACK;
    toolkit::painter().textAt(choice.row, choice.col, colour, choice.label);
    toolkit::selectionBox(choice.box.x0, choice.box.y0, choice.box.x1, choice.box.y1, selected ? bgi::BLUE : 0);
}

// Repaints both questions in full, so the choice that was selected before turns black again
// without anyone having to remember which it was.
void drawChoices(const IconPasteChoices& choices) {
    for (bool yes : {true, false}) drawChoice(kClipboardChoices[yes], choices.toClipboard == yes);
    for (int mode = 0; mode < static_cast<int>(std::size(kModeChoices)); ++mode)
        drawChoice(kModeChoices[mode], choices.mode == mode);
}

// Draws the dialog and returns where each click counts.
std::array<bgi::Rect, kClickCount> drawPasteDialog(const IconPasteChoices& choices) {
    toolkit::Painter& p = toolkit::painter();
    p.cellPanel(8, 25, 38, 55, {.bevel = true});
    p.textAt(10, 29, bgi::WHITE, "Put Icon on Clipboard?");
    p.textAt(17, 33, bgi::WHITE, "Pasting Mode?");
    drawChoices(choices);
    std::array<bgi::Rect, kClickCount> clicks;
    clicks[kYes] = kClipboardChoices[1].box;
    clicks[kNo] = kClipboardChoices[0].box;
    for (int mode = 0; mode < static_cast<int>(std::size(kModeChoices)); ++mode)
        clicks[kFirstMode + mode] = kModeChoices[mode].box;
    // The two buttons hand back their own rectangles, stored under the enum's numbers: with five
    // modes from 2 to 6, Ok is 7 and Cancel is 8.
    clicks[kOk] = toolkit::cellButton(36, 29, 34, 31, bgi::BLACK, "Ok");
    clicks[kCancel] = toolkit::cellButton(36, 41, 50, 43, bgi::BLACK, "Cancel");
    return clicks;
}

// The clipboard and mode choices, changed in place until Ok (true) or Cancel or
// a right click (false; the choices made so far are kept all the same).
bool askPasteChoices(IconPasteChoices& choices) {
    toolkit::Mouse& mouse = toolkit::mouse();
    const auto clicks = drawPasteDialog(choices);
    for (;;) {
        // The button that ended the outline drag, or the last click here, may still be down;
        // without this wait it could count as a new answer.
        mouse.waitRelease();
        const int clicked = waitForChoice(clicks);
        mouse.waitRelease();
        if (clicked < 0 || clicked == kCancel) return false;
        if (clicked == kOk) return true;
        // Clicks 0 and 1 answer the clipboard question and the rest are modes: a click on "Merge"
        // comes back as 4, and 4 - kFirstMode gives mode 2, its index in kModeChoices.
        if (clicked == kYes || clicked == kNo)
            choices.toClipboard = clicked == kYes;
        else
            choices.mode = static_cast<int16_t>(clicked - kFirstMode);
        drawChoices(choices);
    }
}

// Space switches the icon paste's own position readout while the outline moves.
void iconReadout(Point corner) {
    IconPasteChoices& choices = iconPasteChoices;
    // bioskey(0) waits for a key, so kbhit is asked first to keep the outline moving. A key other
    // than Space is taken from the queue and dropped.
    if (bios::kbhit() && bios::bioskey(0) == keys::kSpace) choices.readout = !choices.readout;
    if (choices.readout) toolkit::drawReadout(corner.x, corner.y);
}

// Copies no more than the clipboard holds: a longer image is cut at kClipboardImageBytes, and a
// shorter one leaves the bytes behind it as they were.
void putOnClipboard(const std::vector<uint8_t>& image) {
    const std::size_t bytes = std::min(image.size(), render::kClipboardImageBytes);
    std::copy_n(image.begin(), bytes, render::clipboardImage());
}

// Expects a corner already in scene coordinates. The text parameters and the file name go into the
// current record first, then appendCommand is given the numbers. The folder is left out of the
// record.
void storeLoadIcon(Point corner, const IconPasteChoices& choices, const std::string& path) {
    scene::CommandRecord& record = scene::current();
    record.parm[4] = choices.toClipboard ? "1" : "0";
    record.parm[5] = "01";
    record.longText = fileNameOf(path);
    appendCommand(scene::CommandKind::LoadIcon, {corner.x, corner.y, choices.mode});
}

// Places the loaded icon: the outline, the dialog, then the icon and its record.
void placeIcon(const ChosenIcon& icon, const std::string& path) {
    toolkit::GraphicsScreen& screen = toolkit::screen();
    Point corner;
    if (dragOutline(corner, icon.width, icon.height, iconReadout) != toolkit::kLeftButton) return;
    IconPasteChoices& choices = iconPasteChoices;
    // The screen is restored before the answer is looked at, so the dialog disappears after Ok and
    // Cancel alike and the icon is drawn on the scene, not on the panel.
    const bool ok = askPasteChoices(choices);
    screen.restoreScreen();
    if (!ok) return;
    const Point at = scenePoint(corner);
    {
        // Lives to the end of this block, so the viewport change covers putimage alone; the point
        // passed to it is a scene point.
        const render::InSceneViewport inScene;
        bgi::putimage(at.x, at.y, icon.image.data(), choices.mode, icon.image.size());
    }
    if (choices.toClipboard) putOnClipboard(icon.image);
    storeLoadIcon(at, choices, path);
}

// Joins two bytes, low one first: 0x2C followed by 0x01 gives 44 + 256 = 300. Both bytes must lie
// inside the image, so loadChosenIcon calls this after isIconImage has accepted it.
int extentWord(const std::vector<uint8_t>& image, std::size_t at) { return image[at] | image[at + 1] << 8; }

}  // namespace

std::optional<std::string> chooseIconFile() {
    toolkit::GraphicsScreen& screen = toolkit::screen();
    screen.saveScreen();
    const std::optional<std::string> chosen =
        toolkit::pickFile(settings::iconFolderLast(), "*.icn", "Load Icon");
    screen.restoreScreen();
    return chosen;
}

ChosenIcon loadChosenIcon(const std::string& path) {
    ChosenIcon icon;
    std::string bytes;
    // A new ChosenIcon starts as Unreadable, so returning it untouched already reports the
    // failure.
    if (!dos::readFileBytes(path, &bytes)) return icon;
    icon.image.assign(bytes.begin(), bytes.end());
    if (!render::isIconImage(icon.image)) {
        icon.state = ChosenIcon::State::Broken;
        toolkit::messageBox("Not an icon file!");
        return icon;
    }
    icon.state = ChosenIcon::State::Loaded;
    icon.width = extentWord(icon.image, 0);
    icon.height = extentWord(icon.image, 2);
    return icon;
}

std::string fileNameOf(const std::string& path) {
    // Either kind of slash counts, whichever comes last. A path without one is returned whole, and
    // a path that ends in one gives an empty name.
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void pasteIcon() {
    toolkit::Mouse& mouse = toolkit::mouse();
    const std::optional<std::string> path = chooseIconFile();
    // With no path the default icon stands in; its state is Unreadable, so the one test below
    // covers a cancelled picker, an unreadable file and a broken one. It also means path holds a
    // value wherever it is dereferenced later.
    const ChosenIcon icon = path ? loadChosenIcon(*path) : ChosenIcon{};
    // Lets go of the picker's click, which could otherwise place the icon as soon as the outline
    // appears.
    mouse.waitRelease();
    if (icon.state != ChosenIcon::State::Loaded) return;
    render::saveGraphicsState();
    bgi::setcolor(kIconOutlineColour);
    // This is the picture placeIcon goes back to when it removes the dialog, so it has to be saved
    // before the outline is drawn.
    toolkit::screen().saveScreen();
    placeIcon(icon, *path);
    mouse.waitRelease();
    render::restoreGraphicsState();
}

}  // namespace tools
