/*
 * Exercises the DOS-style file services against real files, programs and a pseudo-terminal. The
 * fixture builds a small folder tree in which names differ by case or almost match a pattern, and
 * lookups, listings and text reading run against it. The shell tests exchange the process's
 * standard input, and one of them also the SHELL variable, so both have to be put back before
 * other tests run. The printer tests follow a port from open through write to close, as it is
 * close that finishes the job and reports whether it worked.
 */
#include "platform/dos/dos_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;

class DosFilesTest : public ::testing::Test {
protected:
    // The near misses matter: "x.rip.bak" and "rip" must not match *.RIP, and "Deeper.rip" matches
    // it but is a folder. "Both" and "BOTH" can only exist side by side on a file system that
    // tells case apart.
    void SetUp() override {
        folder.write("Scenes/demo.rip", "|L00001010|#\r\n");
        folder.write("Scenes/B.Rip", "b");
        folder.write("Scenes/x.rip.bak", "x");
        folder.write("Scenes/rip", "not a scene");
        folder.write("Scenes/Icons/star.icn", "icon");
        folder.write("Both", "mixed");
        folder.write("BOTH", "upper");
        std::filesystem::create_directory(folder.file("Scenes/Deeper.rip"));
    }
    // Joins the name on as it is, without any lookup, so the odd case, backslashes and final slash
    // reach the code under test.
    std::string at(const std::string& name) const { return folder.path() + "/" + name; }
    TempFolder folder;
};

TEST_F(DosFilesTest, NamesAreFoundWithoutRegardToCase) {
    const struct {
        std::string given, expected;
    } cases[] = {
        {"Scenes/demo.rip", "Scenes/demo.rip"},           // exists as given
        {"SCENES/DEMO.RIP", "Scenes/demo.rip"},
        {"scenes\\icons\\STAR.ICN", "Scenes/Icons/star.icn"},  // backslashes separate
        {"SCENES/NEW.RIP", "Scenes/NEW.RIP"},             // a new file in an existing folder
        {"nowhere/DEMO.RIP", "nowhere/DEMO.RIP"},         // parts after a missing one stay as given
        {"BOTH", "BOTH"},                                 // an exact match wins
        {"both", "BOTH"},                                 // else the first in byte order
        {"scenes/icons/", "Scenes/Icons/"},
    };
    for (const auto& c : cases) EXPECT_EQ(dos::resolvePath(at(c.given)), at(c.expected)) << c.given;
}

TEST_F(DosFilesTest, FileServicesLookUpNamesToo) {
    EXPECT_TRUE(dos::exists(at("SCENES/DEMO.RIP")));
    EXPECT_FALSE(dos::exists(at("SCENES/NONE.RIP")));
    EXPECT_EQ(dos::fileLength(at("scenes/DEMO.rip")), 14);
    EXPECT_EQ(dos::fileLength(at("scenes")), -1);  // a folder has no length
    EXPECT_EQ(dos::fileLength(at("none")), -1);

    std::string bytes;
    ASSERT_TRUE(dos::readFileBytes(at("SCENES/DEMO.RIP"), &bytes));
    EXPECT_EQ(bytes, "|L00001010|#\r\n");
    EXPECT_FALSE(dos::readFileBytes(at("SCENES"), &bytes));

    // The old name is found whatever its case. The new one matches nothing, so it keeps its
    // capitals, while its folder "scenes" still resolves to "Scenes".
    EXPECT_TRUE(dos::renameFile(at("SCENES/B.RIP"), at("scenes/BACKUP.RIP")));
    EXPECT_TRUE(std::filesystem::exists(at("Scenes/BACKUP.RIP")));
    EXPECT_FALSE(std::filesystem::exists(at("Scenes/B.Rip")));
    EXPECT_TRUE(dos::deleteFile(at("SCENES/backup.rip")));
    EXPECT_FALSE(std::filesystem::exists(at("Scenes/BACKUP.RIP")));
    EXPECT_FALSE(dos::deleteFile(at("SCENES/backup.rip")));
}

TEST_F(DosFilesTest, TextDropsCarriageReturnsAndEndsAtCtrlZ) {
    folder.write("T.DAT", std::string("RIPPATH C:\\RIP\r\n'note\r\n\x1A" "SAUCE after the end", 38));
    std::string text;
    ASSERT_TRUE(dos::readTextFile(at("t.dat"), &text));
    EXPECT_EQ(text, "RIPPATH C:\\RIP\n'note\n");
    // The lengths are given because the text holds a NUL, which would end a plain literal. The NUL
    // stays and only the carriage return goes, so four bytes become three.
    EXPECT_EQ(dos::dosText(std::string("a\0\rb", 4)), std::string("a\0b", 3));
    EXPECT_FALSE(dos::readTextFile(at("missing.dat"), &text));
}

TEST(DosWildcard, MatchesLikeDos) {
    // "*.*" matches names without a dot, such as "README", yet "*.RIP" does not match "rip", so
    // the dot is optional only in the first. For "aXbYbZc" a star has to be able to run past one
    // 'b' to a later one, and an empty pattern matches just the empty name.
    const struct {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"*.RIP", "demo.rip", true},  {"*.RIP", "DEMO.RIP", true}, {"*.RIP", "x.rip.bak", false},
        {"*.RIP", "rip", false},      {"*.*", "README", true},     {"*.*", ".hidden", true},
        {"*", "anything.at.all", true}, {"BOX*.ICN", "boxes.icn", true}, {"BOX*.ICN", "abox.icn", false},
        {"?.but", "A.BUT", true},     {"?.but", "AB.BUT", false},  {"a*b*c", "aXbYbZc", true},
        {"a*b*c", "aXbYbZ", false},   {"", "", true},              {"", "a", false},
    };
    for (const auto& c : cases) EXPECT_EQ(dos::wildcardMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST_F(DosFilesTest, ListingGivesFoldersAndMatchingFilesApart) {
    dos::DirectoryListing listing;
    ASSERT_TRUE(dos::listDirectory(at("SCENES"), "*.RIP", &listing));
    // The pattern applies to files only: "Icons" is listed although it does not match, and
    // "Deeper.rip" stays among the folders although it does. The order is compared too, with ".."
    // first.
    EXPECT_EQ(listing.folders, (std::vector<std::string>{"..", "Deeper.rip", "Icons"}));
    EXPECT_EQ(listing.files, (std::vector<std::string>{"B.Rip", "demo.rip"}));

    // The same listing is passed again, so entries from the previous folder must be gone from it.
    ASSERT_TRUE(dos::listDirectory(at("Scenes/Icons"), "*.icn", &listing));
    EXPECT_EQ(listing.folders, (std::vector<std::string>{".."}));
    EXPECT_EQ(listing.files, (std::vector<std::string>{"star.icn"}));

    ASSERT_TRUE(dos::listDirectory("/", "*.*", &listing));
    EXPECT_EQ(std::count(listing.folders.begin(), listing.folders.end(), ".."), 0);  // no parent at the root

    // A folder that cannot be listed leaves the caller's listing as it was.
    listing.files = {"stale"};
    EXPECT_FALSE(dos::listDirectory(at("nowhere"), "*.*", &listing));
    EXPECT_EQ(listing.files, (std::vector<std::string>{"stale"}));
}

// Standard input moved to another file for the length of one test.
class StdinSwap {
public:
    // The original input is duplicated first, as dup2 closes whatever descriptor 0 held. The
    // caller still owns fd.
    explicit StdinSwap(int fd) : saved_(::dup(STDIN_FILENO)) { ::dup2(fd, STDIN_FILENO); }
    ~StdinSwap() {
        ::dup2(saved_, STDIN_FILENO);
        ::close(saved_);
    }

private:
    // Owned here, and the only way back to the original standard input until the destructor runs.
    int saved_;
};

TEST(DosShell, WithoutATerminalSaysSo) {
    int null = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(null, 0);
    // Descriptor 0 becomes a duplicate of its own, so null may be closed below while the swap is
    // still in force.
    StdinSwap swap(null);
    std::string error;
    EXPECT_EQ(dos::runShell(&error), -1);
    EXPECT_EQ(error, "no terminal");
    ::close(null);
}

TEST(DosShell, RunsTheUsersShellInTheTerminal) {
    // The other side can be opened only after grantpt and unlockpt. O_NOCTTY keeps the
    // pseudo-terminal from becoming the controlling terminal of the test process.
    int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    int terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);

    TempFolder folder;
    // The script leaves the file "ran" beside itself only if its standard input is a terminal. Its
    // status 3 shows that runShell passes on the shell's own result.
    folder.write("shell.sh", "#!/bin/sh\n[ -t 0 ] && echo ran > \"$(dirname \"$0\")/ran\"\nexit 3\n");
    ASSERT_EQ(::chmod(folder.file("shell.sh").c_str(), 0755), 0);
    const char* old = std::getenv("SHELL");
    // The value is copied because the setenv below may invalidate the pointer from getenv.
    std::string saved = old ? old : "";
    ::setenv("SHELL", folder.file("shell.sh").c_str(), 1);
    {
        StdinSwap swap(terminal);
        std::string error;
        EXPECT_EQ(dos::runShell(&error), 3) << error;
    }
    // A variable that was not set is removed again, as an empty SHELL is not the same as none.
    if (old) ::setenv("SHELL", saved.c_str(), 1);
    else ::unsetenv("SHELL");
    EXPECT_EQ(testing_support::readBytes(folder.file("ran")), "ran\n");
    ::close(terminal);
    ::close(master);
}

TEST(DosRunWithTimeLimit, GivesTheExitStatusOrEndsAProgramThatTakesTooLong) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int status;
    };
    const Case cases[] = {
        {"ends well", {"/bin/sh", "-c", "exit 0"}, 0},
        {"its own status", {"/bin/sh", "-c", "exit 3"}, 3},
        // Its output goes nowhere: a full pipe or a terminal would hold it up.
        {"writes nothing here", {"/bin/sh", "-c", "echo out; echo err >&2; exit 0"}, 0},
        {"killed by a signal", {"/bin/sh", "-c", "kill -9 $$"}, -1},
        {"too long", {"/bin/sleep", "10"}, -1},
        {"no such program", {"/nonexistent/program"}, 127},
        {"nothing to run", {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The limit is far shorter than the ten seconds of sleep, so that case ends with -1, like
        // death by a signal or an empty argument list. A program that cannot be started gives 127,
        // the status shells use for a command not found.
        EXPECT_EQ(dos::runWithTimeLimit(c.args, 300), c.status);
    }
}

TEST(DosPrinter, ConfiguredFileReceivesTheBytes) {
    TempFolder folder;
    dos::PrinterPort printer;
    std::string error;
    ASSERT_TRUE(printer.open(folder.file("PRINT.OUT"), &error)) << error;
    // The length is explicit because a NUL is among the six bytes. Together with the "more" of the
    // second opening they make the ten expected below, so opening an existing print file adds to
    // it.
    EXPECT_TRUE(printer.write(std::string("\x1B" "K\x02\x00\xFF\x81", 6)));
    printer.close();
    ASSERT_TRUE(printer.open(folder.file("print.out"), &error)) << error;  // the same file, any case
    EXPECT_TRUE(printer.write("more"));
    printer.close();
    EXPECT_EQ(testing_support::readBytes(folder.file("PRINT.OUT")), std::string("\x1B" "K\x02\x00\xFF\x81" "more", 10));
    EXPECT_FALSE(printer.write("closed"));

    EXPECT_FALSE(printer.open(folder.file("no/such/folder/lp"), &error));
    EXPECT_NE(error.find("no/such/folder/lp"), std::string::npos) << error;
    EXPECT_FALSE(printer.isOpen());
}

TEST(DosPrinter, PrintFileIsReplacedWholeAndALinkIsNotFollowed) {
    TempFolder folder;
    folder.write("victim", "precious");
    std::filesystem::create_symlink(folder.file("victim"), folder.file("PRINT.OUT"));
    dos::PrinterPort printer;
    std::string error;
    ASSERT_TRUE(printer.open(folder.file("PRINT.OUT"), &error)) << error;
    EXPECT_TRUE(printer.write("page"));
    // Until the page is done the file is as it was.
    EXPECT_EQ(testing_support::readBytes(folder.file("PRINT.OUT")), "precious");
    // Only close puts the finished page in place. It replaces the link itself, so the file the
    // link pointed at keeps its contents.
    EXPECT_TRUE(printer.close());
    EXPECT_EQ(testing_support::readBytes(folder.file("victim")), "precious");
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(folder.file("PRINT.OUT"))));
    // What the link pointed at is not copied in either: it may be anyone's file.
    EXPECT_EQ(testing_support::readBytes(folder.file("PRINT.OUT")), "page");
}

TEST(DosPrinter, CommandReadsTheBytesAndIsWaitedFor) {
    TempFolder folder;
    dos::PrinterPort printer;
    std::string error;
    // A leading '|' makes the rest a shell command. The sleep delays the reader, so a close that
    // did not wait would find the file missing or short. The 100,000 bytes are more than a Linux
    // pipe holds by default, so write also has to wait for the reader.
    ASSERT_TRUE(printer.open("|sleep 0.2; cat > '" + folder.file("piped") + "'", &error)) << error;
    EXPECT_TRUE(printer.write(std::string(100000, 'x')));
    EXPECT_TRUE(printer.close());
    EXPECT_EQ(testing_support::readBytes(folder.file("piped")).size(), 100000u);

    ASSERT_TRUE(printer.open("|cat > /dev/null; exit 3", &error)) << error;
    // The write succeeds because cat takes the page. The command's status is known only once it
    // has ended, so the failure comes from close.
    EXPECT_TRUE(printer.write("page"));
    EXPECT_FALSE(printer.close()) << "a command that fails is a failed print";
}

}  // namespace
