#include "buttons/designer_files.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "buttons/design_file.h"
#include "platform/dos/dos_files.h"
#include "platform/bgi/ega_adapter.h"
#include "platform/dos/settings.h"
#include "toolkit/file_picker.h"
#include "toolkit/message_box.h"
#include "toolkit/painter.h"
#include "toolkit/screen_objects.h"
#include "platform/dos/strings.h"

namespace buttons {

namespace {

constexpr int kPromptColour = 1;
constexpr int kNameWidth = 40;
constexpr int kSavePage = 1;  // where the whole-screen save keeps the screen

// The name typed at the prompt, or nothing when no file name was given (an
// empty line, or only the folder, as Esc leaves it).
std::optional<std::string> askDesignName() {
    toolkit::Painter& p = toolkit::painter();
    p.cellPanel(9, 15, 14, 65, {.bevel = true});
    p.textAt(10, 31, kPromptColour, "Button name to save?");
    std::string name = settings::buttonFolder();
    p.editLine(12, 20, kPromptColour, kNameWidth, true, name);
    const size_t folderEnd = name.find_last_of("/\\");
    if (name.size() == (folderEnd == std::string::npos ? 0 : folderEnd + 1)) return std::nullopt;
    if (dos::countText(".", name) == 0) name += ".BUT";
    return name;
}

}  // namespace

// The message box takes the screen save for itself; the designer's save (the
// scene it covers) is kept aside meanwhile.
void showDesignerMessage(const char* text) {
    const uint8_t* saved = ega::constPagePixels(kSavePage);
    const std::vector<uint8_t> scene(saved, saved + ega::kPageBytes);
    toolkit::messageBox(text);
    std::copy(scene.begin(), scene.end(), ega::pagePixels(kSavePage));
}

const char* loadDesign(render::ButtonStyle& style) {
    const std::optional<std::string> chosen =
        toolkit::pickFile(settings::buttonFolder(), "*.but", "Load Button Design");
    if (!chosen) return nullptr;
    std::string bytes;
    if (!dos::readFileBytes(*chosen, &bytes)) return nullptr;
    const std::optional<render::ButtonStyle> loaded = styleFromDesign(bytes);
    if (!loaded) return kNotADesign;
    style = *loaded;
    return nullptr;
}

const char* saveDesign(const render::ButtonStyle& style) {
    const std::optional<std::string> name = askDesignName();
    if (!name) return nullptr;
    std::string failure;
    if (!writeDesignFile(dos::resolvePath(dos::hostPathOf(*name)), designBytes(style), &failure))
        return kNotWritten;
    return nullptr;
}

}  // namespace buttons
