// What the batch modes write and what they say when they cannot: outputs that
// never follow a planted link, a --table pair that is replaced whole or not at
// all, loads that fail with the file and the reason, terminal-safe listings.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/program_run.h"
#include "support/shell_run.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::namesIn;
using testing_support::quorva;
using testing_support::readBytes;
using testing_support::runShellLine;
using testing_support::ShellRun;
using testing_support::TempFolder;

// A scene of `lines` lines, each one command.
std::string sceneOfLines(int lines) {
    std::string scene;
    for (int i = 0; i < lines; ++i) scene += "!|L00000A0A|c0E\r\n";
    return scene;
}

// A scene of `lines` text lines, each text kept in the table's memo file.
std::string sceneOfTexts(int lines) {
    std::string scene;
    for (int i = 0; i < lines; ++i) scene += "!|THi\r\nA line of text\r\n";
    return scene;
}

bool isOneLineNaming(const std::string& err, const std::string& name) {
    return std::count(err.begin(), err.end(), '\n') == 1 && err.find(name) != std::string::npos;
}

TEST(SafeOutputs, LoadThatCannotMakeItsTableFailsWithTheReason) {
    TempFolder folder;
    folder.write("scene.rip", sceneOfTexts(200));
    folder.write("notafolder", "");
    // A file size limit makes every write of the private table's memo file past
    // 1 KB fail, as a full temporary folder does (its records stay in memory,
    // its texts go to the file); a file as TMPDIR leaves no place for it.
    const std::string sizeLimit = "trap '' XFSZ; ulimit -f 2; ";
    const std::string noTemporary = "TMPDIR=notafolder ";
    struct Case {
        std::string prefix, args, reason;
    } cases[] = {
        {sizeLimit, "--render scene.rip out.png", "File too large"},
        {sizeLimit, "--list scene.rip", "File too large"},
        {sizeLimit, "--convert scene.rip out.rip", "File too large"},
        {noTemporary, "--render scene.rip out.png", "notafolder"},
        {noTemporary, "--table scene.rip .", "notafolder"},
    };
    for (const Case& c : cases) {
        ShellRun r = runShellLine(folder.path(), c.prefix + quorva(c.args));
        EXPECT_EQ(r.exitCode, 1) << c.args << ": " << r.err;
        EXPECT_EQ(r.out, "") << c.args;
        EXPECT_TRUE(isOneLineNaming(r.err, "scene.rip")) << c.args << ": " << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.args << ": " << r.err;
        EXPECT_FALSE(fs::exists(folder.file("out.png"))) << c.args;
        EXPECT_FALSE(fs::exists(folder.file("out.rip"))) << c.args;
    }
}

TEST(SafeOutputs, PlantedLinksAreReplacedNeverFollowed) {
    TempFolder folder;
    folder.write("scene.rip", "!|L00000A0A\r\n");
    folder.write("shot.events", "shot s.png\nkey alt-x\n");
    fs::create_directory(folder.file("dir"));
    struct Case {
        std::string args;
        std::vector<std::string> planted;  // links to the victim; the first is the real output
    } cases[] = {
        {"--render scene.rip out.png", {"out.png", "out.png.tmp"}},
        {"--convert scene.rip out.rip", {"out.rip", "out.rip.tmp"}},
        {"--table scene.rip dir", {"dir/QUORVA.DBF", "dir/QUORVA.DBT"}},
        {"--replay shot.events", {"s.png", "s.png.tmp"}},
    };
    for (const Case& c : cases) {
        folder.write("victim", "precious");
        for (const std::string& name : c.planted) {
            fs::remove(folder.file(name));
            fs::create_symlink(folder.file("victim"), folder.file(name));
        }
        ShellRun r = runShellLine(folder.path(), quorva(c.args));
        EXPECT_EQ(r.exitCode, 0) << c.args << ": " << r.err;
        EXPECT_EQ(readBytes(folder.file("victim")), "precious") << c.args;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.file(c.planted[0])))) << c.args;
        EXPECT_GT(fs::file_size(folder.file(c.planted[0])), 8u) << c.args;
    }
}

TEST(SafeOutputs, ReplacedOutputKeepsItsPermissions) {
    TempFolder folder;
    folder.write("scene.rip", "!|L00000A0A\r\n");
    folder.write("out.rip", "old");
    fs::permissions(folder.file("out.rip"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ShellRun r = runShellLine(folder.path(), quorva("--convert scene.rip out.rip"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(readBytes(folder.file("out.rip")), "!|L00000A0A");
    EXPECT_EQ(fs::status(folder.file("out.rip")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"out.rip", "scene.rip"}));
}

TEST(SafeOutputs, TableIntoAFolderAnEditorHoldsIsRefused) {
    TempFolder folder;
    folder.write("scene.rip", "!|L00000A0A\r\n");
    fs::create_directory(folder.file("dir"));
    // The lock an editor working in dir holds.
    int editorLock = ::open(folder.file("dir").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(editorLock, 0);
    ASSERT_EQ(::flock(editorLock, LOCK_EX | LOCK_NB), 0);
    ShellRun refused = runShellLine(folder.path(), quorva("--table scene.rip dir"));
    ::close(editorLock);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(isOneLineNaming(refused.err, "already editing")) << refused.err;
    EXPECT_TRUE(fs::is_empty(folder.file("dir")));
    EXPECT_EQ(runShellLine(folder.path(), quorva("--table scene.rip dir")).exitCode, 0);
}

// A small tmpfs of its own; skipped where the test may not mount one.
class SmallDisk {
public:
    explicit SmallDisk(const std::string& folder) : folder_(folder) {
        mounted_ = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k") == 0;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }

private:
    std::string folder_;
    bool mounted_ = false;
};

TEST(SafeOutputs, TableOnAFullDiskLeavesTheOldPair) {
    TempFolder folder;
    fs::create_directory(folder.file("disk"));
    SmallDisk disk(folder.file("disk"));
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here";
    folder.write("small.rip", sceneOfLines(3));
    folder.write("big.rip", sceneOfLines(4000));
    ShellRun first = runShellLine(folder.path(), quorva("--table small.rip disk"));
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const std::string table = readBytes(folder.file("disk/QUORVA.DBF"));
    const std::string memo = readBytes(folder.file("disk/QUORVA.DBT"));

    ShellRun full = runShellLine(folder.path(), quorva("--table big.rip disk"));
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_TRUE(isOneLineNaming(full.err, "No space left on device")) << full.err;
    EXPECT_EQ(readBytes(folder.file("disk/QUORVA.DBF")), table);
    EXPECT_EQ(readBytes(folder.file("disk/QUORVA.DBT")), memo);
    EXPECT_EQ(namesIn(folder.file("disk")), (std::vector<std::string>{"QUORVA.DBF", "QUORVA.DBT"}));
}

TEST(SafeOutputs, ListWritesControlBytesAsEscapes) {
    TempFolder folder;
    folder.write("scene.rip", "a\x1b]0;title\x07z \\ \x7f\ttab\r\n");
    ShellRun r = runShellLine(folder.path(), quorva("--list scene.rip"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Text data:  a\\x1b]0;title\\x07z \\\\ \\x7f\ttab\n");
}

TEST(SafeOutputs, FifoAsSettingsFileIsNoSettingsFile) {
    TempFolder folder;
    folder.write("scene.rip", "!|L00000A0A\r\n");
    ASSERT_EQ(::mkfifo(folder.file("QUORVA.DAT").c_str(), 0600), 0);
    // timeout ends a run that waits for a writer on the FIFO (exit code 124).
    ShellRun r = runShellLine(folder.path(), "timeout 60 " + quorva("--render scene.rip out.png"));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(fs::exists(folder.file("out.png")));
}

// The batch run's private folder is gone after each signal that ends it.
TEST(SafeOutputs, EndingSignalsRemoveThePrivateFolder) {
    TempFolder folder;
    folder.write("big.rip", sceneOfLines(200000));
    fs::create_directory(folder.file("tmp"));
    const char* oldTmp = std::getenv("TMPDIR");
    const std::string keptTmp = oldTmp ? oldTmp : "";
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        ::setenv("TMPDIR", folder.file("tmp").c_str(), 1);
        testing_support::RunningProgram program(folder.path(), {QUORVA_BINARY, "--convert", "big.rip", "out.rip"});
        if (oldTmp) ::setenv("TMPDIR", keptTmp.c_str(), 1);
        else ::unsetenv("TMPDIR");
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (fs::is_empty(folder.file("tmp")) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_FALSE(fs::is_empty(folder.file("tmp"))) << "no private folder was made";
        // Once the table is being filled, the signal comes mid-load.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        program.signal(signal);
        testing_support::ProgramResult r = program.wait();
        EXPECT_EQ(r.exitCode, -1) << "signal " << signal << " did not end the run";
        EXPECT_TRUE(fs::is_empty(folder.file("tmp"))) << "signal " << signal;
        EXPECT_FALSE(fs::exists(folder.file("out.rip")));
    }
}

}  // namespace
