// The file selection dialog: lists the subfolders and matching files of one
// folder, walks the folder tree with the mouse, and takes a typed folder,
// filter or file name. The caller saves and restores the screen around it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace toolkit {

// Full path of the chosen file; nothing when the user cancelled or the start
// folder cannot be listed. The working folder is never changed.
std::optional<std::string> pickFile(const std::string& startPath, const std::string& filter,
                                    const std::string& title);

// Where a picker starts: the folder (ending in "/") and the name prefix put in
// front of the filter for the first listing. Backslashes count as separators.
struct PickerStart {
    std::string folder;
    std::string namePrefix;
    bool folderExists = false;
};
PickerStart pickerStart(const std::string& startPath);

constexpr size_t kMaxPickerEntries = 500;
constexpr char kParentMark = '\x18';
constexpr char kFolderMark = '\x19';

// The entries of a folder as the list shows them, in byte order: the parent
// (up arrow, "../"), the subfolders (down arrow, name, "/"), then the files
// matching the pattern; at most kMaxPickerEntries, subfolders first. False
// when the folder cannot be read.
bool listPickerEntries(const std::string& folder, const std::string& pattern,
                       std::vector<std::string>* entries);

}  // namespace toolkit
