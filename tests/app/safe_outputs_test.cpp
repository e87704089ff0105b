// What the batch modes write and what they say when they cannot: outputs that
// never follow a planted link, a --table pair that is replaced whole or not at
// all, loads that fail with the file and the reason, terminal-safe listings.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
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

// A batch run keeps its table in memory, texts included: a file size limit far
// below what the table's files would take, or no temporary folder at all,
// changes nothing. An output the limit cuts short is an error, and no part of
// it is left.
TEST(SafeOutputs, BatchOutputIsExactOrAnError) {
    TempFolder folder;
    std::string scene;
    for (int i = 0; i < 200; ++i) scene += "!|THi\r\nLine " + std::to_string(i) + " of the text\r\n";
    folder.write("scene.rip", scene);
    folder.write("notafolder", "");
    ShellRun unlimited = runShellLine(folder.path(), quorva("--convert scene.rip expected.rip"));
    ASSERT_EQ(unlimited.exitCode, 0) << unlimited.err;
    ASSERT_EQ(runShellLine(folder.path(), quorva("--render scene.rip expected.png")).exitCode, 0);
    const std::string listed = runShellLine(folder.path(), quorva("--list scene.rip")).out;

    // 16 KB files: the script fits, the memo file of 200 texts (100 KB) would not.
    const std::string roomy = "trap '' XFSZ; ulimit -f 32; ";
    const std::string noTemporary = "TMPDIR=notafolder ";
    for (const std::string& prefix : {roomy, noTemporary}) {
        ShellRun converted = runShellLine(folder.path(), prefix + quorva("--convert scene.rip out.rip"));
        EXPECT_EQ(converted.exitCode, 0) << prefix << converted.err;
        EXPECT_EQ(readBytes(folder.file("out.rip")), readBytes(folder.file("expected.rip"))) << prefix;
        ShellRun rendered = runShellLine(folder.path(), prefix + quorva("--render scene.rip out.png"));
        EXPECT_EQ(rendered.exitCode, 0) << prefix << rendered.err;
        EXPECT_EQ(readBytes(folder.file("out.png")), readBytes(folder.file("expected.png"))) << prefix;
        ShellRun list = runShellLine(folder.path(), prefix + quorva("--list scene.rip"));
        EXPECT_EQ(list.exitCode, 0) << prefix << list.err;
        EXPECT_EQ(list.out, listed) << prefix;
    }

    // 1 KB files: the converted script does not fit.
    fs::remove(folder.file("out.rip"));
    ShellRun cut = runShellLine(folder.path(), "trap '' XFSZ; ulimit -f 2; " + quorva("--convert scene.rip out.rip"));
    EXPECT_EQ(cut.exitCode, 1);
    EXPECT_TRUE(isOneLineNaming(cut.err, "out.rip")) << cut.err;
    EXPECT_NE(cut.err.find("File too large"), std::string::npos) << cut.err;
    EXPECT_EQ(namesIn(folder.path()),
              (std::vector<std::string>{"expected.png", "expected.rip", "notafolder", "out.png", "scene.rip"}));
}

// Outputs that are no regular files: a character device or a FIFO is written
// in place and stays what it is; a folder, a socket or a block device is
// refused; the input itself, under any name, is refused and kept.
TEST(SafeOutputs, DevicesAndPipesAreWrittenInPlaceOthersRefused) {
    TempFolder folder;
    folder.write("scene.rip", "!|L00000A0A\r\n");
    ASSERT_EQ(runShellLine(folder.path(), quorva("--render scene.rip expected.png")).exitCode, 0);
    const std::string png = readBytes(folder.file("expected.png"));

    ShellRun piped = runShellLine(folder.path(), quorva("--render scene.rip /dev/stdout") + " | cat");
    EXPECT_EQ(piped.exitCode, 0) << piped.err;
    EXPECT_EQ(piped.out, png);

    ASSERT_EQ(::mkfifo(folder.file("pipe.png").c_str(), 0600), 0);
    ShellRun fifo = runShellLine(folder.path(), "{ timeout 60 cat pipe.png > got.png & timeout 60 " +
                                                    quorva("--render scene.rip pipe.png") + "; wait; }");
    EXPECT_EQ(fifo.exitCode, 0) << fifo.err;
    EXPECT_EQ(readBytes(folder.file("got.png")), png);
    EXPECT_TRUE(fs::is_fifo(folder.file("pipe.png")));

    // Device nodes of our own, where the test may make them (root).
    if (::mknod(folder.file("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        for (const char* args : {"--convert scene.rip null", "--render scene.rip null"}) {
            ShellRun r = runShellLine(folder.path(), quorva(args));
            EXPECT_EQ(r.exitCode, 0) << args << ": " << r.err;
            EXPECT_TRUE(fs::is_character_file(fs::symlink_status(folder.file("null")))) << args;
        }
        ASSERT_EQ(::mknod(folder.file("disk").c_str(), S_IFBLK | 0600, makedev(7, 200)), 0);
        ShellRun block = runShellLine(folder.path(), quorva("--convert scene.rip disk"));
        EXPECT_EQ(block.exitCode, 1);
        EXPECT_TRUE(isOneLineNaming(block.err, "block device")) << block.err;
        EXPECT_TRUE(fs::is_block_file(fs::symlink_status(folder.file("disk"))));
    }

    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = folder.file("sock");
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socketPath.c_str());
    ASSERT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    fs::create_directory(folder.file("dir"));
    fs::create_hard_link(folder.file("scene.rip"), folder.file("same.rip"));
    const struct {
        const char* args;
        const char* said;
    } kRefused[] = {
        {"--render scene.rip sock", "socket"},
        {"--convert scene.rip dir", "Is a directory"},
        {"--render scene.rip scene.rip", "input file itself"},
        {"--convert scene.rip ./same.rip", "input file itself"},
    };
    for (const auto& c : kRefused) {
        ShellRun r = runShellLine(folder.path(), quorva(c.args));
        EXPECT_EQ(r.exitCode, 1) << c.args;
        EXPECT_TRUE(isOneLineNaming(r.err, c.said)) << c.args << ": " << r.err;
    }
    ::close(socket);
    EXPECT_TRUE(fs::is_socket(folder.file("sock")));
    EXPECT_EQ(readBytes(folder.file("scene.rip")), "!|L00000A0A\r\n");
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

// A batch run needs no temporary folder: one killed in the middle of a load
// (a table filled, or a scene still coming down a pipe for --convert, which
// writes as it reads) leaves nothing there, and a conversion killed before it
// wrote leaves nothing beside its target either.
TEST(SafeOutputs, KilledBatchRunLeavesNoTemporaries) {
    TempFolder folder;
    folder.write("big.rip", sceneOfTexts(200000));
    ASSERT_EQ(::mkfifo(folder.file("coming.rip").c_str(), 0600), 0);
    // Held open for writing, the pipe never ends: the conversion waits on it.
    const int coming = ::open(folder.file("coming.rip").c_str(), O_RDWR);
    ASSERT_GE(coming, 0);
    const std::string part = sceneOfTexts(1000);
    ASSERT_EQ(::write(coming, part.data(), part.size()), static_cast<ssize_t>(part.size()));
    fs::create_directory(folder.file("tmp"));
    const char* oldTmp = std::getenv("TMPDIR");
    const std::string keptTmp = oldTmp ? oldTmp : "";
    const std::vector<std::vector<std::string>> runs = {{QUORVA_BINARY, "--list", "big.rip"},
                                                        {QUORVA_BINARY, "--render", "big.rip", "out.png"},
                                                        {QUORVA_BINARY, "--convert", "coming.rip", "out.rip"}};
    for (const std::vector<std::string>& run : runs) {
        SCOPED_TRACE(run[1]);
        const bool converting = run[1] == "--convert";
        ::setenv("TMPDIR", folder.file("tmp").c_str(), 1);
        testing_support::RunningProgram program(folder.path(), run);
        if (oldTmp) ::setenv("TMPDIR", keptTmp.c_str(), 1);
        else ::unsetenv("TMPDIR");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        program.signal(SIGKILL);
        testing_support::ProgramResult r = program.wait();
        EXPECT_EQ(r.exitCode, -1) << "the run ended before the kill";
        EXPECT_TRUE(fs::is_empty(folder.file("tmp")));
        if (converting) {
            for (const auto& entry : fs::directory_iterator(folder.path()))
                EXPECT_EQ(entry.path().filename().string().find("out.rip"), std::string::npos) << entry.path();
        }
    }
    ::close(coming);
}

}  // namespace
