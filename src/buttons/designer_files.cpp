/*
 * Connects the designer's Load and Save to the file picker, the name prompt and the design format.
 * Load turns a chosen file into bytes and then a checked style; Save goes the other way. The
 * caller redraws the designer before showing a returned message.
 */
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
#include "toolkit/name_prompt.h"
#include "toolkit/painter.h"
#include "toolkit/screen_objects.h"
#include "platform/dos/strings.h"

namespace buttons {

namespace {

constexpr int kSavePage = 1;  // where the whole-screen save keeps the screen

}  // namespace

// The message box takes the screen save for itself; the designer's save (the
// scene it covers) is kept aside meanwhile.
void showDesignerMessage(const char* text) {
    const uint8_t* saved = ega::constPagePixels(kSavePage);
    const std::vector<uint8_t> scene(saved, saved + ega::kPageBytes);
    toolkit::messageBox(text);
    // Must follow the message box, which has used the page by then; runButtonDesigner restores the
    // screen from it on closing.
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
    // Replaces every field at once. A design carries only bits 0 to 15 of flags, so the upper bits
    // become 0.
    style = *loaded;
    return nullptr;
}

const char* saveDesign(const render::ButtonStyle& style) {
    const std::optional<std::string> name =
        toolkit::askNameToSave("Button name to save?", settings::buttonFolder(), ".BUT");
    if (!name) return nullptr;
    std::string failure;
    if (!writeDesignFile(dos::resolvePath(dos::hostPathOf(*name)), designBytes(style), &failure))
        return kNotWritten;
    return nullptr;
}

}  // namespace buttons
