/*
 * Checks how values are looked up in a QUORVA.DAT in the current folder, and how DOS path values
 * become host paths. Nearly every test makes a temporary folder, makes it current, writes the file
 * with exact bytes and compares what the settings readers return. The folder has to be current
 * before the file is written, because the file is named without a path. Outside a settings::Hold a
 * rewritten file shows at the next call, so a single test can go through several contents. The
 * last two tests use no file and hand strings straight to the dos helpers.
 */
#include "platform/dos/settings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>

#include "platform/dos/dos_files.h"
#include "support/current_folder.h"
#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;
using testing_support::CurrentFolder;

// The stream is a temporary, so it is flushed and closed at the end of the statement, before the
// caller reads the file. Binary mode keeps carriage returns and Ctrl-Z as given, and opening
// replaces earlier contents.
void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

struct FolderCase {
    const char* name;
    const char* file;  // QUORVA.DAT contents; nullptr: no file
    // Compared exactly, with the trailing backslash that takes the place of the line feed.
    const char* ripFolder;
};

// The key may stand anywhere in the line, but the value is taken from index 8, right after
// "RIPPATH" and one separator. In "xRIPPATH C:\RIP" index 8 is the space, so the space becomes
// part of the value. A value that is nothing but a line feed gives an empty string, not a lone
// backslash.
TEST(Config, RipFolderFollowsTheLineRules) {
    const FolderCase cases[] = {
        {"no file", nullptr, ""},
        {"line feed becomes backslash", "RIPPATH C:\\RIP\n", "C:\\RIP\\"},
        {"last line without line feed", "BACKUP Y\nRIPPATH C:\\RIP", "C:\\RIP"},
        {"carriage returns dropped", "RIPPATH C:\\RIP\r\n", "C:\\RIP\\"},
        {"comment skipped", "'RIPPATH C:\\OLD\nRIPPATH C:\\NEW\n", "C:\\NEW\\"},
        {"last one wins", "RIPPATH C:\\ONE\nRIPPATH C:\\TWO\n", "C:\\TWO\\"},
        {"any separator", "RIPPATH=C:\\RIP\n", "C:\\RIP\\"},
        {"lower-case key", "rippath C:\\RIP\n", ""},
        {"key inside a line, value from fixed place", "xRIPPATH C:\\RIP\n", " C:\\RIP\\"},
        {"key alone", "RIPPATH\n", ""},
        {"key and separator only", "RIPPATH \n", ""},
        {"Ctrl-Z ends the file", "RIPPATH C:\\A\n\x1aRIPPATH C:\\B\n", "C:\\A\\"},
    };
    for (const FolderCase& c : cases) {
        TempFolder folder;
        CurrentFolder insideFolder(folder.path());
        // A null pointer leaves the folder without the file, which is a different case from an
        // empty file.
        if (c.file) writeFile("QUORVA.DAT", c.file);
        EXPECT_EQ(settings::ripFolder(), c.ripFolder) << c.name;
    }
}

// "RIPPATH " is 8 characters and 71 letters fill the piece up to 79, so the cut falls right before
// ICONPATH. With 72 letters the second piece would begin "AICONPATH" and its value, counted from a
// fixed place, would start with the space.
TEST(Config, LongLinesAreReadAsPiecesOf79) {
    TempFolder folder;
    CurrentFolder insideFolder(folder.path());
    // A 79-character piece ends the first "line"; the rest is a line of its own
    // whose value is counted from its own start.
    std::string longLine = "RIPPATH " + std::string(71, 'A') + "ICONPATH C:\\ICONS\n";
    writeFile("QUORVA.DAT", longLine);
    EXPECT_EQ(settings::ripFolder(), std::string(71, 'A'));  // a cut piece gets no backslash
    EXPECT_EQ(settings::iconFolderLast(), "C:\\ICONS\\");
}

// Another key stands between two ICONPATH lines, so a reader that took the wrong end, or the wrong
// key, would return a different folder.
TEST(Config, IconFolderHasAFirstAndALastReader) {
    TempFolder folder;
    CurrentFolder insideFolder(folder.path());
    writeFile("QUORVA.DAT", "ICONPATH C:\\FIRST\nBUTTONPATH C:\\BUT\nICONPATH C:\\LAST\n");
    EXPECT_EQ(settings::iconFolderFirst(), "C:\\FIRST\\");
    EXPECT_EQ(settings::iconFolderLast(), "C:\\LAST\\");
    EXPECT_EQ(settings::buttonFolder(), "C:\\BUT\\");
}

// In "BACKUP Y" the Y is at index 7. A second space moves it to index 8 and the setting is off,
// while "XBACKUPY" has the key at 1 to 6 and the Y at 7 and is on. A line feed is not required.
TEST(Config, BackupNeedsUpperCaseYAsEighthCharacter) {
    const std::pair<const char*, bool> cases[] = {
        {"BACKUP Y\n", true},       {"BACKUP y\n", false},     {"BACKUP  Y\n", false},
        {"'BACKUP Y\n", false},     {"BACKUP=Y", true},        {"BACKUP N\nBACKUP Y\n", true},
        {"XBACKUPY\n", true},  // the key anywhere, the Y counted from the start
        {"", false},
    };
    for (const auto& [text, on] : cases) {
        TempFolder folder;
        CurrentFolder insideFolder(folder.path());
        writeFile("QUORVA.DAT", text);
        EXPECT_EQ(settings::backupOn(), on) << text;
    }
    // A folder without the file counts as off, just as the empty file in the table does.
    TempFolder none;
    CurrentFolder insideNone(none.path());
    EXPECT_FALSE(settings::backupOn());
}

// Here the first uncommented line wins, unlike RIPPATH where the last does, and the line feed
// stays instead of turning into a backslash. Without a file the result is an empty optional, not
// an empty string.
TEST(Config, BbsNameIsTheFirstValueWithItsLineFeed) {
    TempFolder folder;
    CurrentFolder insideFolder(folder.path());
    EXPECT_FALSE(settings::bbsName().has_value());
    writeFile("QUORVA.DAT", "'@BBS@ Old Board\n@BBS@ The Board\n@BBS@ Other\n");
    ASSERT_TRUE(settings::bbsName().has_value());
    EXPECT_EQ(*settings::bbsName(), "The Board\n");
}

// The second answer must come from the new contents, so no value may be kept between calls when no
// hold is active.
TEST(Config, SettingsAreReadAtEveryUse) {
    TempFolder folder;
    CurrentFolder insideFolder(folder.path());
    writeFile("QUORVA.DAT", "RIPPATH ONE\n");
    EXPECT_EQ(settings::ripFolder(), "ONE\\");
    writeFile("QUORVA.DAT", "RIPPATH TWO\n");
    EXPECT_EQ(settings::ripFolder(), "TWO\\");
}

TEST(Config, WithinAHoldTheFileIsReadOnce) {
    TempFolder folder;
    CurrentFolder insideFolder(folder.path());
    writeFile("QUORVA.DAT", "RIPPATH ONE\nICONPATH I\n");
    {
        settings::Hold hold;
        EXPECT_EQ(settings::ripFolder(), "ONE\\");
        writeFile("QUORVA.DAT", "RIPPATH TWO\nICONPATH J\n");
        // The file on disk already says TWO, but the hold keeps the contents of its one reading.
        EXPECT_EQ(settings::ripFolder(), "ONE\\");
        EXPECT_EQ(settings::iconFolderFirst(), "I\\");  // from the same reading
    }
    // The hold ended with its block, so this call reads the file again.
    EXPECT_EQ(settings::ripFolder(), "TWO\\");
}

TEST(Config, OnlyARegularFileIsASettingsFile) {
    TempFolder folder;
    CurrentFolder insideFolder(folder.path());
    // A FIFO without a writer would block an open or a read for ever.
    ASSERT_EQ(::mkfifo("QUORVA.DAT", 0600), 0);
    // Getting an answer here at all is part of the check, since a reader that opened the FIFO
    // would hang the test run.
    EXPECT_EQ(settings::ripFolder(), "");
    EXPECT_FALSE(settings::backupOn());
    ::unlink("QUORVA.DAT");
    ::mkdir("QUORVA.DAT", 0700);
    EXPECT_EQ(settings::ripFolder(), "");
}

TEST(Config, SettingsFileNameIgnoresCase) {
    TempFolder folder;
    CurrentFolder insideFolder(folder.path());
    writeFile("quorva.dat", "RIPPATH low\n");
    EXPECT_EQ(settings::ripFolder(), "low\\");
}

// A printer value loses its line feed without gaining a backslash, since it names a file or device
// and not a folder. A plain value goes through the host path rules, so "C:\OUT\PRINT.TXT" gives
// "/OUT/PRINT.TXT"; one that starts with '|' is passed on as it stands.
TEST(Config, PrinterIsTheLastPrinterLine) {
    TempFolder folder;
    CurrentFolder insideFolder(folder.path());
    EXPECT_EQ(settings::printerSetting(), "");
    writeFile("QUORVA.DAT", "PRINTER /dev/lp1\nPRINTER C:\\OUT\\PRINT.TXT\n");
    EXPECT_EQ(settings::printerSetting(), "/OUT/PRINT.TXT");
    // A command keeps its backslashes and its "X:" for the shell.
    writeFile("QUORVA.DAT", "PRINTER |tr -d 'C:\\r' > out.prn\n");
    EXPECT_EQ(settings::printerSetting(), "|tr -d 'C:\\r' > out.prn");
}

// The prefix can be put straight before a file name: it ends in one slash whether or not the value
// had a separator there. An empty value stays empty, because "/" would move names from the current
// folder to the root.
TEST(Config, FolderPrefixMakesAHostPath) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"C:\\RIP\\", "/RIP/"},
        {"C:\\RIP", "/RIP/"},
        {"rip\\scenes\\", "rip/scenes/"},
        {"/home/me/rip", "/home/me/rip/"},
    };
    for (const auto& [value, prefix] : cases) EXPECT_EQ(dos::folderPrefix(value), prefix) << value;
}

TEST(Config, HostPathDropsTheDriveAndTurnsBackslashes) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\RIP\\DEMO.RIP", "/RIP/DEMO.RIP"},
        {"ICONS\\STAR.ICN", "ICONS/STAR.ICN"},
        {"demo.rip", "demo.rip"},
        {"1:x", "1:x"},  // only a letter is a drive
    };
    for (const auto& [name, path] : cases) EXPECT_EQ(dos::hostPathOf(name), path) << name;
}

}  // namespace
