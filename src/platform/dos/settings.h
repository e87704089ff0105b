// QUORVA.DAT, the settings file in the current folder. It is read afresh by
// every reader of a setting, so an edit takes effect at the next use; within a
// Hold (a redraw with many icons) it is read once. Only a regular file counts:
// anything else under the name is no settings file.
#pragma once

#include <optional>
#include <string>

namespace settings {

// Name of the settings file (looked up without regard to case).
constexpr const char* kSettingsFileName = "QUORVA.DAT";

// While one lives, the settings file is read at the first use only and its
// answers are kept; they are dropped when the last Hold ends.
class Hold {
public:
    Hold();
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
};

// Folder values as read: the text from the value position to the end of the
// line, its line feed turned into a backslash ("RIPPATH C:\RIP" -> "C:\RIP\").
// Empty when the key is absent or the file cannot be opened.
std::string ripFolder();             // the last RIPPATH line
std::string iconFolderFirst();       // the first ICONPATH line (icon loader, button renderer)
std::string iconFolderLast();        // the last ICONPATH line (icon load and paste)
std::string buttonFolder();          // the last BUTTONPATH line
std::string fontFolder();            // the last FONTPATH line (the user's .CHR font files)

// BACKUP: on when any line holding "BACKUP" has "Y" as its eighth character.
bool backupOn();

// "@BBS@": the value of the first such line exactly as read, line feed included;
// none when there is no such line.
std::optional<std::string> bbsName();

// PRINTER: the device or file that receives print-screen output, from the last
// PRINTER line (line feed removed; a path as a host path, a "|command" as
// written); empty when there is none (dos::PrinterPort then tries the usual
// printer devices).
std::string printerSetting();

}  // namespace settings
