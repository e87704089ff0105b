// The batch modes as a user runs them: the built program on real files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/bgi/chr_files.h"
#include "support/shell_run.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readBytes;
using testing_support::TempFolder;

using ProgramRun = testing_support::ShellRun;
using testing_support::quorva;

ProgramRun run(const std::string& folder, const std::string& commandLine) {
    return testing_support::runShellLine(folder, commandLine);
}

const std::string kScene = "!|L0000HR9P|c0F|THi\r\nHello\r\n|1K|k12\r\n";
const std::string kListed = "Line:  0, 0, 639, 349\nColor:  White\nText:  Hi\nText data:  Hello\nKill Mouse Fields:\nUnknown:  k12\n";

TEST(BatchModes, ListPrintsEachDescriptionAndLeavesNoTableBehind) {
    TempFolder folder;
    folder.write("scene.rip", kScene);
    ProgramRun r = run(folder.path(), quorva("--list scene.rip"));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, kListed);
    EXPECT_FALSE(fs::exists(folder.file("QUORVA.DBF")));
    EXPECT_FALSE(fs::exists(folder.file("QUORVA.DBT")));
    // The name is found without regard to case, as on DOS.
    EXPECT_EQ(run(folder.path(), quorva("--list SCENE.RIP")).out, kListed);
}

TEST(BatchModes, ConvertWritesTheSceneBack) {
    TempFolder folder;
    folder.write("scene.rip", kScene + "\x1aSAUCE00");
    folder.write("empty.rip", "");
    ProgramRun r = run(folder.path(), quorva("--convert scene.rip out.rip"));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(readBytes(folder.file("out.rip")), "!|L0000HR9P|c0F|THi\r\nHello\r\n!|1K|k12\x1aSAUCE00");
    EXPECT_EQ(run(folder.path(), quorva("--convert empty.rip empty-out.rip")).exitCode, 0);
    EXPECT_TRUE(fs::exists(folder.file("empty-out.rip")));
    EXPECT_EQ(readBytes(folder.file("empty-out.rip")), "");
}

TEST(BatchModes, UnreadableInputOrOutputIsOneLineAndExitCodeOne) {
    TempFolder folder;
    folder.write("scene.rip", kScene);
    fs::create_directory(folder.file("adir"));
    const std::pair<std::string, std::string> cases[] = {
        {"--list missing.rip", "missing.rip"},
        {"--convert missing.rip out.rip", "missing.rip"},
        {"--table missing.rip .", "missing.rip"},
        {"--list adir", "adir"},
        {"--convert scene.rip nowhere/out.rip", "nowhere/out.rip"},
        {"--table scene.rip nowhere", "nowhere"},
    };
    for (const auto& [args, named] : cases) {
        ProgramRun r = run(folder.path(), quorva(args));
        EXPECT_EQ(r.exitCode, 1) << args;
        EXPECT_EQ(r.out, "") << args;
        ASSERT_FALSE(r.err.empty()) << args;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << args << ": " << r.err;
        EXPECT_NE(r.err.find(named), std::string::npos) << args << ": " << r.err;
    }
}

// A batch run's own table is deleted at its end, so its records never need the
// disk: a limit on file sizes far below the table's stops neither --list nor
// --convert nor --render. --table, which leaves the files, says it cannot.
TEST(BatchModes, OnlyTableNeedsRoomForTheTableFiles) {
    TempFolder folder;
    std::string scene = "!";
    for (int i = 0; i < 2000; ++i) scene += "|c0F";  // 8 KB of script, 224 KB of table
    folder.write("many.rip", scene + "\r\n");
    fs::create_directory(folder.file("tables"));
    ASSERT_EQ(run(folder.path(), quorva("--convert many.rip unlimited.rip")).exitCode, 0);

    const std::string limited = "trap '' XFSZ; ulimit -f 128; ";  // files of 64 KB at most
    ProgramRun listed = run(folder.path(), limited + quorva("--list many.rip"));
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_EQ(std::count(listed.out.begin(), listed.out.end(), '\n'), 2000);
    ProgramRun converted = run(folder.path(), limited + quorva("--convert many.rip out.rip"));
    EXPECT_EQ(converted.exitCode, 0) << converted.err;
    EXPECT_EQ(readBytes(folder.file("out.rip")), readBytes(folder.file("unlimited.rip")));
    ProgramRun rendered = run(folder.path(), limited + quorva("--render many.rip out.png"));
    EXPECT_EQ(rendered.exitCode, 0) << rendered.err;

    ProgramRun tabled = run(folder.path(), limited + quorva("--table many.rip tables"));
    EXPECT_EQ(tabled.exitCode, 1);
    EXPECT_NE(tabled.err.find("QUORVA.DBF: File too large"), std::string::npos) << tabled.err;
    EXPECT_TRUE(fs::is_empty(folder.file("tables")));
}

// Every write to standard output is checked: a full one is one line and exit 1.
TEST(BatchModes, FullStandardOutputIsAnError) {
    TempFolder folder;
    folder.write("scene.rip", kScene);
    for (const char* args : {"--list scene.rip", "--fonts", "--help", "--version"}) {
        ProgramRun r = run(folder.path(), quorva(args) + " > /dev/full");
        EXPECT_EQ(r.exitCode, 1) << args;
        EXPECT_EQ(r.err, "quorva: standard output: No space left on device\n") << args;
    }
}

// A font folder given on the command line must be there and hold a font file.
TEST(BatchModes, FontPathWithoutFontsIsAnError) {
    TempFolder folder;
    folder.write("scene.rip", kScene);
    folder.write("empty/readme.txt", "no fonts here");
    const struct {
        const char* args;
        const char* said;
    } kCases[] = {
        {"--font-path /nonexistent --fonts", "quorva: /nonexistent: No such file or directory\n"},
        {"--font-path empty --render scene.rip out.png", "quorva: empty: holds no stroked font file"},
        {"--font-path scene.rip --list scene.rip", "quorva: scene.rip: not a folder\n"},
    };
    for (const auto& c : kCases) {
        ProgramRun r = run(folder.path(), quorva(c.args));
        EXPECT_EQ(r.exitCode, 1) << c.args;
        EXPECT_EQ(r.out, "") << c.args;
        EXPECT_EQ(r.err.rfind(c.said, 0), 0u) << c.args << ": " << r.err;
    }
    EXPECT_FALSE(fs::exists(folder.file("out.png")));
}

// The first python3 that has dbfread (the Debian one may not be first on PATH).
std::string pythonWithDbfread() {
    for (const char* python : {"/usr/bin/python3", "python3"})
        if (std::system((std::string(python) + " -c 'import dbfread' >/dev/null 2>&1").c_str()) == 0) return python;
    return {};
}

TEST(BatchModes, TableIsReadByDbfreadWithTheSameRecordsAsList) {
    const std::string python = pythonWithDbfread();
    if (python.empty()) GTEST_SKIP() << "python3 with dbfread (python3-dbfread) is not installed";
    TempFolder folder;
    folder.write("scene.rip", kScene);
    fs::create_directory(folder.file("out"));
    ProgramRun r = run(folder.path(), quorva("--table scene.rip out"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    folder.write("read.py",
                 "import sys, dbfread\n"
                 "t = dbfread.DBF(sys.argv[1], encoding='latin-1', char_decode_errors='strict')\n"
                 "names = [f.name.lower() for f in t.fields]\n"
                 "assert names == ['fcode'] + ['parm%d' % i for i in range(1, 17)] + ['descrip', 'lparm'], names\n"
                 "for rec in t:\n"
                 "    sys.stdout.buffer.write((rec['descrip'] + '|' + rec['fcode'] + '|' + (rec['lparm'] or '').replace('\\n', '/')"
                 " + '\\n').encode('latin-1'))\n");
    ProgramRun peer = run(folder.path(), python + " read.py out/QUORVA.DBF");
    ASSERT_EQ(peer.exitCode, 0) << peer.err;
    EXPECT_EQ(peer.out,
              "Line:  0, 0, 639, 349|L|\n"
              "Color:  White|c|\n"
              "Text:  Hi|T|Hi\n"
              "Text data:  Hello|TX|Hello/\n"
              "Kill Mouse Fields:|1K|\n"
              "Unknown:  k12|??|k12\n");
    std::string descriptions;
    for (size_t at = 0; at < peer.out.size(); at = peer.out.find('\n', at) + 1)
        descriptions += peer.out.substr(at, peer.out.find('|', at) - at) + "\n";
    EXPECT_EQ(descriptions, run(folder.path(), quorva("--list scene.rip")).out);
}

// The executable needs no window library (the dependency list ldd prints), and no
// batch mode opens one at run time (the loader's own trace of the files it opens).
TEST(BatchModes, NeverLoadTheWindowLibrary) {
    TempFolder folder;
    folder.write("scene.rip", kScene);
    ProgramRun needed = run(folder.path(), "LD_TRACE_LOADED_OBJECTS=1 " + quorva(""));
    EXPECT_NE(needed.out.find("libc.so"), std::string::npos) << needed.out;
    for (const char* window : {"libSDL2", "libX11", "libwayland"})
        EXPECT_EQ(needed.out.find(window), std::string::npos) << needed.out;

    static const char* const kModes[] = {"--list scene.rip", "--convert scene.rip out.rip",
                                         "--render scene.rip out.png", "--table scene.rip ."};
    for (const char* mode : kModes) {
        SCOPED_TRACE(mode);
        ProgramRun r = run(folder.path(), "LD_DEBUG=files " + quorva(mode) + " >/dev/null");
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.err.find("libc.so"), std::string::npos) << "no loader trace";
        EXPECT_EQ(r.err.find("libSDL2"), std::string::npos);
    }
}

}  // namespace

namespace {

// The user's font files: FONTPATH in QUORVA.DAT or --font-path (which wins) name
// the folder; --fonts tells where each font comes from, and --render draws with it.
TEST(BatchModes, FontFilesFromTheSettingOrTheCommandLine) {
    TempFolder folder;
    bgi::fonts::StrokeFace stand_in = bgi::fonts::builtInFace(4);  // gothic strokes in the triplex file
    stand_in.name = "TRIP";
    folder.write("chr/Trip.chr", bgi::fonts::writeChrFont(stand_in));
    folder.write("other/LITT.CHR", bgi::fonts::writeChrFont(bgi::fonts::builtInFace(2)));
    folder.write("QUORVA.DAT", "FONTPATH chr\r\n");

    const ProgramRun fonts = run(folder.path(), quorva("--fonts"));
    EXPECT_EQ(fonts.exitCode, 0) << fonts.err;
    EXPECT_NE(fonts.out.find(" 1 TRIP triplex         chr/Trip.chr\n"), std::string::npos) << fonts.out;
    EXPECT_NE(fonts.out.find(" 2 LITT small           built in\n"), std::string::npos) << fonts.out;
    EXPECT_NE(fonts.out.find("10 BOLD bold            built in\n"), std::string::npos) << fonts.out;

    const ProgramRun other = run(folder.path(), quorva("--font-path other --fonts"));
    EXPECT_NE(other.out.find(" 1 TRIP triplex         built in\n"), std::string::npos) << other.out;
    EXPECT_NE(other.out.find(" 2 LITT small           other/LITT.CHR\n"), std::string::npos) << other.out;

    // The triplex text of a scene draws with the file's strokes.
    folder.write("text.rip", "!|Y01000400|@0A0AQuorva|\r\n");
    ASSERT_EQ(run(folder.path(), quorva("--render text.rip file.png")).exitCode, 0);
    ASSERT_EQ(run(folder.path(), quorva("--font-path other --render text.rip own.png")).exitCode, 0);
    folder.write("QUORVA.DAT", "FONTPATH gothic\r\n");
    folder.write("gothic/TRIP.CHR", bgi::fonts::writeChrFont(bgi::fonts::builtInFace(4)));
    ASSERT_EQ(run(folder.path(), quorva("--render text.rip gothic.png")).exitCode, 0);
    EXPECT_NE(readBytes(folder.file("file.png")), readBytes(folder.file("own.png")));
    EXPECT_EQ(readBytes(folder.file("file.png")), readBytes(folder.file("gothic.png")));
}

}  // namespace
