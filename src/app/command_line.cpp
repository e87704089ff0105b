/*
 * Turns the program's arguments into a CommandLine and starts the mode it names. Parsing runs
 * first and only fills the structure; the font folder is chosen next, because the modes that
 * follow may draw or report fonts; the switch then hands over to one mode, whose return value
 * becomes the exit code. A usage error ends the run with 2 before any mode starts, and a refused
 * font folder with the batch error code 1.
 */
#include "app/command_line.h"

#include <cstdio>
#include <cstdlib>

#include "app/batch_support.h"
#include "platform/bgi/chr_files.h"
#include "platform/dos/settings.h"

namespace app {

// Goes to standard output for --help and to standard error after a usage error. It is written by
// hand, so a new row in kModeFlags needs its line here as well.
const char* usageText() {
    return "usage:\n"
           "  quorva [FILE.RIP]                    the editor\n"
           "  quorva --render FILE.RIP OUT.png     load and redraw headless, write the screen (indexed PNG)\n"
           "                                       as a caller's terminal shows it; with --editor-view as\n"
           "                                       the editor shows it (text window frame, Mouse Area marker)\n"
           "  quorva --list FILE.RIP               print each record's description, one per line\n"
           "  quorva --convert IN.RIP OUT.RIP      load and save through the scene table\n"
           "  quorva --table IN.RIP DIR            load and leave QUORVA.DBF / QUORVA.DBT in DIR\n"
           "  quorva --replay EVENTS [--shot OUT.png] [FILE.RIP]\n"
           "  quorva --record EVENTS [FILE.RIP]\n"
           "  quorva --fonts                       print where each stroked font comes from\n"
           "options: --font-path DIR (the folder of .CHR font files, for every mode),\n"
           "         --scale N, --square-pixels, --help, --version\n";
}

namespace {

// The limits count positional files only. The events file of --replay and --record is taken as the
// flag's own value and is not among them.
struct ModeFlag {
    const char* flag;
    Mode mode;
    size_t minFiles, maxFiles;
};

// The editor has no row because it is the mode when no flag is given; --help and --version have
// none because they end the parsing at once.
constexpr ModeFlag kModeFlags[] = {
    {"--render", Mode::Render, 2, 2},   {"--list", Mode::List, 1, 1},
    {"--convert", Mode::Convert, 2, 2}, {"--table", Mode::Table, 2, 2},
    {"--replay", Mode::Replay, 0, 1},   {"--record", Mode::Record, 0, 1},
    {"--fonts", Mode::Fonts, 0, 0},
};

// Leaves *scale alone on failure. The whole text must be a number: "2x" stops at the x and is
// refused. A value too large for long comes back from strtol as LONG_MAX and fails the upper
// limit.
bool parseScale(const std::string& text, int* scale) {
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < 1 || value > 8) return false;
    *scale = static_cast<int>(value);
    return true;
}

}  // namespace

// Reads from left to right and stops at the first error, so "--help --bogus" shows the help while
// "--bogus --help" is a usage error. *out is written only on success; until then the result is
// built in a local copy.
bool parseCommandLine(const std::vector<std::string>& args, CommandLine* out, std::string* error) {
    CommandLine cl;
    const ModeFlag* modeFlag = nullptr;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Holds i by reference and moves it onto the value, so the loop's own increment then
        // passes over it. The value is taken as it stands, even if it begins with a dash.
        auto needValue = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                *error = std::string(arg) + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            cl.mode = Mode::Help;
            *out = cl;
            return true;
        }
        if (arg == "--version") {
            cl.mode = Mode::Version;
            *out = cl;
            return true;
        }
        if (arg == "--square-pixels") {
            cl.squarePixels = true;
            continue;
        }
        if (arg == "--scale") {
            const std::string* v = needValue("a number");
            if (!v) return false;
            if (!parseScale(*v, &cl.scale)) {
                *error = "--scale needs a whole number from 1 to 8";
                return false;
            }
            continue;
        }
        if (arg == "--font-path") {
            const std::string* v = needValue("a folder");
            if (!v) return false;
            cl.fontPath = *v;
            continue;
        }
        if (arg == "--editor-view") {
            cl.editorView = true;
            continue;
        }
        if (arg == "--shot") {
            const std::string* v = needValue("a PNG file name");
            if (!v) return false;
            cl.shotPath = *v;
            continue;
        }
        bool matched = false;
        // arg stays bound to the flag even after needValue has moved i, so the remaining rows are
        // still compared with the flag and not with the events file.
        for (const ModeFlag& flag : kModeFlags) {
            if (arg != flag.flag) continue;
            // The same flag given twice is refused too, not just two different ones.
            if (modeFlag) {
                *error = "only one of --render, --list, --convert, --table, --replay, --record, --fonts";
                return false;
            }
            modeFlag = &flag;
            cl.mode = flag.mode;
            // The name right after the flag is the events file: "--replay E A.RIP" gives
            // eventsPath "E" and leaves A.RIP as the one permitted file.
            if (flag.mode == Mode::Replay || flag.mode == Mode::Record) {
                const std::string* v = needValue("an events file");
                if (!v) return false;
                cl.eventsPath = *v;
            }
            matched = true;
        }
        if (matched) continue;
        // A lone "-" has length 1 and so counts as a file name.
        if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
            *error = "unknown option " + arg;
            return false;
        }
        cl.files.push_back(arg);
    }
    size_t minFiles = modeFlag ? modeFlag->minFiles : 0;
    size_t maxFiles = modeFlag ? modeFlag->maxFiles : 1;
    if (cl.files.size() < minFiles || cl.files.size() > maxFiles) {
        *error = "wrong number of file arguments";
        return false;
    }
    // This and the next check wait until the loop is done, since --shot may stand before --replay
    // on the command line.
    if (!cl.shotPath.empty() && cl.mode != Mode::Replay) {
        *error = "--shot goes with --replay";
        return false;
    }
    if (cl.editorView && cl.mode != Mode::Render) {
        *error = "--editor-view goes with --render";
        return false;
    }
    *out = cl;
    return true;
}

// Needs the font folder to be chosen already, which runCommandLine does before its switch.
int runFonts() {
    for (int font = 1; font <= 10; ++font) {
        const bgi::fonts::FaceOrigin& origin = bgi::fonts::faceOrigin(font);
        std::printf("%2d %-4s %-15s %s\n", font, bgi::fonts::fontFileName(font), bgi::fonts::fontDescription(font),
                    origin.builtIn ? "built in" : origin.path.c_str());
    }
    return finishStandardOutput();
}

int runCommandLine(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    CommandLine cl;
    std::string error;
    if (!parseCommandLine(args, &cl, &error)) {
        std::fprintf(stderr, "quorva: %s\n%s", error.c_str(), usageText());
        return 2;
    }
    if (cl.fontPath) {
        // Only a folder given by option is checked here; one from the settings goes straight to
        // useFontFolder.
        if (std::string refusal = bgi::fonts::fontFolderRefusal(*cl.fontPath); !refusal.empty())
            return failWith(*cl.fontPath, refusal);
    }
    if (cl.mode != Mode::Help && cl.mode != Mode::Version)
        bgi::fonts::useFontFolder(cl.fontPath.value_or(settings::fontFolder()));
    // The parser has matched the file count to the mode, so files[0] and files[1] exist wherever a
    // case reads them.
    switch (cl.mode) {
        case Mode::Fonts:
            return runFonts();
        case Mode::Help:
            std::fputs(usageText(), stdout);
            return finishStandardOutput();
        case Mode::Version:
            std::printf("Quorva %s\n", QUORVA_VERSION);
            return finishStandardOutput();
        case Mode::Render:
            return runRender(cl.files[0], cl.files[1], cl.editorView ? View::Editor : View::Caller);
        case Mode::List:
            return runList(cl.files[0]);
        case Mode::Convert:
            return runConvert(cl.files[0], cl.files[1]);
        case Mode::Table:
            return runTable(cl.files[0], cl.files[1]);
        case Mode::Editor:
        case Mode::Replay:
        case Mode::Record:
            return runEditor(cl);
    }
    return 2;
}

}  // namespace app
