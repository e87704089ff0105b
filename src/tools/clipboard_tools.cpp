/*
 * Copies screen regions to the clipboard and pastes them back, recording a scene command each
 * time, and can also empty the clipboard or save it to a file. Copy and paste take their place
 * with the pointer in screen coordinates, convert it to scene coordinates, and only then store and
 * draw the command. Emptying and saving store no command. The paste mode is kept between pastes
 * and changes only when the mode question is accepted.
 */
#include "tools/clipboard_tools.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/bgi/graphics.h"
#include "platform/dos/dos_files.h"
#include "platform/dos/safe_write.h"
#include "platform/dos/settings.h"
#include "render/drawing_state.h"
#include "render/render_state.h"
#include "scene/command_record.h"
#include "toolkit/message_box.h"
#include "toolkit/name_prompt.h"
#include "toolkit/screen_objects.h"
#include "tools/append_command.h"
#include "tools/icon_paste.h"
#include "tools/pointer_tracking.h"

namespace tools {

namespace {

using scene::CommandKind;

constexpr char kEmpty[] = "The clipboard is empty!";
constexpr size_t kMessageLength = 72;  // what fits in the message panel

// The mode the last paste was made in, offered again.
int16_t pasteMode = bgi::COPY_PUT;

// Stores the command with its one-character reserved parameter, then draws it
// as the redraw does.
void storeAndDraw(CommandKind kind, std::initializer_list<int> values, int reservedParm) {
    // Clearing comes before the reserved parameter is set, so nothing of an earlier command stays
    // in the record that appendAndDraw goes on to use.
    scene::clearRecord();
    scene::current().parm[reservedParm] = "0";
    appendAndDraw(kind, values);
}

// Reads a word low byte first; the shift binds tighter than the |, so bytes 0x2C, 0x01 give 0x012C
// = 300. The words at 0 and 2 are what placeClipboard adds to the left and top for the opposite
// corner. The clipboard must hold an image.
int extentWord(int at) { return render::clipboardImage()[at] | render::clipboardImage()[at + 1] << 8; }

void placeClipboard() {
    toolkit::Mouse& mouse = toolkit::mouse();
    int16_t buttons = 0, y = 0, x = 0;
    mouse.readStatusTo(buttons, y, x);
    int left = x, top = y, right = x + extentWord(0), bottom = y + extentWord(2);
    if (dragRectangle(left, top, right, bottom) != toolkit::kLeftButton) return;
    int16_t mode = pasteMode;
    const bool ok = askPastingMode(mode);
    // Restored before the answer is tested, so the screen comes back whether a mode was chosen or
    // not.
    toolkit::screen().restoreScreen();
    if (!ok) return;
    pasteMode = mode;
    const Point at = scenePoint({left, top});
    storeAndDraw(CommandKind::PutImage, {at.x, at.y, mode}, 4);
}

// Takes its own copy because it may shorten it: an 80-character message loses its last 8.
void report(std::string message) {
    if (message.size() > kMessageLength) message.resize(kMessageLength);
    toolkit::messageBox(message);
}

}  // namespace

void copyToClipboard() {
    Point first, last;
    if (!takeRectangle(first, last)) return;
    toolkit::mouse().waitRelease();
    // The size is tested in screen coordinates, before the conversion below; a region that fails
    // stores nothing.
    if (!render::fitsClipboard(first.x, first.y, last.x, last.y)) {
        report("The region is too large for the clipboard!");
        return;
    }
    first = scenePoint(first);
    last = scenePoint(last);
    storeAndDraw(CommandKind::GetImage, {first.x, first.y, last.x, last.y}, 5);
}

void pasteFromClipboard() {
    if (render::clipboardBytes() == 0) {
        report(kEmpty);
        return;
    }
    // Saved before the outline colour is set, so the restore at the end brings the user's drawing
    // colour back.
    render::saveGraphicsState();
    bgi::setcolor(kIconOutlineColour);
    toolkit::screen().saveScreen();
    placeClipboard();
    render::restoreGraphicsState();
    toolkit::mouse().waitRelease();
}

void destroyClipboard() { render::emptyClipboard(); }

void saveClipboard() {
    const std::size_t bytes = render::clipboardBytes();
    if (bytes == 0) {
        report(kEmpty);
        return;
    }
    toolkit::screen().saveScreen();
    const std::optional<std::string> name =
        toolkit::askNameToSave("Icon name to save?", settings::iconFolderLast(), ".ICN");
    toolkit::screen().restoreScreen();
    if (!name) return;
    const uint8_t* image = render::clipboardImage();
    safe_write::WriteFailure failure;
    // The image goes to the file byte for byte, including the extent words at its start; the cast
    // only views the bytes as characters.
    if (!safe_write::writeWholeFile(dos::resolvePath(dos::hostPathOf(*name)),
                                    std::string_view(reinterpret_cast<const char*>(image), bytes), &failure))
        report("The clipboard was not saved: " + failure.reason);
}

}  // namespace tools
