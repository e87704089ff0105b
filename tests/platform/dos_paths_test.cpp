/*
 * Checks the conversion of DOS path names to host paths and the search for existing files without
 * regard to case. The search tests build a small tree in a temporary folder, make it current and
 * ask for names in other spellings.
 */
#include "platform/dos_paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <fstream>

#include "support/current_folder.h"
#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;
using testing_support::CurrentFolder;

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(DosPaths, HostPathDropsDriveAndTurnsBackslashes) {
    EXPECT_EQ(dos::toHostPath("C:\\RIP\\DEMO.RIP"), "/RIP/DEMO.RIP");
    EXPECT_EQ(dos::toHostPath("ICONS\\STAR.ICN"), "ICONS/STAR.ICN");
    EXPECT_EQ(dos::toHostPath("demo.rip"), "demo.rip");
    EXPECT_EQ(dos::toHostPath("1:x"), "1:x");  // only a letter is a drive
}

// The result carries the spelling found on disk, for folders as well as the file, and stays
// relative or absolute like the request. A name that is not there gives an empty string.
TEST(DosPaths, FindsNamesWithoutRegardToCase) {
    TempFolder folder;
    CurrentFolder insideFolder(folder.path());
    std::filesystem::create_directory("Scenes");
    writeFile("Scenes/demo.rip", "x");
    EXPECT_EQ(dos::findNoCase("Scenes/demo.rip"), "Scenes/demo.rip");
    EXPECT_EQ(dos::findNoCase("SCENES/DEMO.RIP"), "Scenes/demo.rip");
    EXPECT_EQ(dos::findNoCase(folder.path() + "/SCENES/Demo.Rip"), folder.path() + "/Scenes/demo.rip");
    EXPECT_EQ(dos::findNoCase("SCENES/OTHER.RIP"), "");
    EXPECT_EQ(dos::findNoCase(""), "");
}

// For a file about to be written a miss is no failure: "RIP/NEW.RIP" takes the folder's real
// spelling "rip" and keeps the new name as typed. If the folder is missing too, the path comes
// back unchanged.
TEST(DosPaths, TargetKeepsANewNameAsTypedInAnExistingFolder) {
    TempFolder folder;
    CurrentFolder insideFolder(folder.path());
    std::filesystem::create_directory("rip");
    writeFile("rip/old.rip", "x");
    EXPECT_EQ(dos::targetNoCase("RIP/OLD.RIP"), "rip/old.rip");
    EXPECT_EQ(dos::targetNoCase("RIP/NEW.RIP"), "rip/NEW.RIP");
    EXPECT_EQ(dos::targetNoCase("nowhere/NEW.RIP"), "nowhere/NEW.RIP");
}

}  // namespace
