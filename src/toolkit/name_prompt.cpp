/*
 * Asks for a file name in a panel and checks the edited line, whichever key ended the editing.
 */
#include "toolkit/name_prompt.h"

#include "toolkit/screen_objects.h"

namespace toolkit {

namespace {
constexpr int kPromptColour = 1;
constexpr int kNameWidth = 40;
}  // namespace

std::optional<std::string> askNameToSave(const char* question, const std::string& folder, const char* extension) {
    Painter& p = painter();
    p.cellPanel(9, 15, 14, 65, {.bevel = true});
    p.textAt(10, 31, kPromptColour, question);
    std::string name = folder;
    p.editLine(12, 20, kPromptColour, kNameWidth, true, name);
    const size_t folderEnd = name.find_last_of("/\\");
    const size_t nameStart = folderEnd == std::string::npos ? 0 : folderEnd + 1;
    // Nothing follows the last separator: "pics/" has size 5 and nameStart 5, so no name was
    // given.
    if (name.size() == nameStart) return std::nullopt;
    if (name.find('.') == std::string::npos) name += extension;
    return name;
}

}  // namespace toolkit
