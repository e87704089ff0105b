// Icon paste (Ctrl-L): an .ICN file chosen with the file picker, placed by its
// outline, put on the screen in one of five modes and recorded as a Load Icon
// command; and the icon choice the button tool shares.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tools {

// The outline an icon is placed by is drawn in light blue.
constexpr int kIconOutlineColour = 9;

// The file picker over the ICONPATH folder (its last line) with "*.icn"; the
// screen is saved before and restored after. Nothing when the user chose none.
std::optional<std::string> chooseIconFile();

// A chosen icon file read whole, as the tools take it.
struct ChosenIcon {
    enum class State { Loaded, Unreadable, Broken };
    State state = State::Unreadable;
    std::vector<uint8_t> image;
    int width = 0;   // the extent words: the icon covers x .. x + width
    int height = 0;  // and y .. y + height
};
// A file that is no whole icon image is Broken and has been refused with a
// message box; a file that cannot be read is Unreadable, without a message.
ChosenIcon loadChosenIcon(const std::string& path);

// The chosen path's last part, after its last "/" or "\".
std::string fileNameOf(const std::string& path);

void pasteIcon();

// The icon tool's dialog with only its pasting-mode question (the mode changed
// in place, preselected as given), over the screen the caller restores. True
// for Ok; false for Cancel or a right click.
bool askPastingMode(int16_t& mode);

}  // namespace tools
