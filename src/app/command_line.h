// The program's command line: the editor, the batch modes, replay and record.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

enum class Mode { Editor, Render, List, Convert, Table, Replay, Record, Fonts, Help, Version };

struct CommandLine {
    Mode mode = Mode::Editor;
    std::vector<std::string> files;  // positional arguments of the mode
    std::string eventsPath;          // --replay / --record
    std::string shotPath;            // --shot
    std::optional<std::string> fontPath;  // --font-path, else the FONTPATH setting
    int scale = 2;
    bool squarePixels = false;
    bool editorView = false;  // --editor-view: --render keeps the editor's authoring marks
};

// Parses argv. Returns false with a message in `error` on a usage error.
bool parseCommandLine(const std::vector<std::string>& args, CommandLine* out, std::string* error);
const char* usageText();
int runCommandLine(int argc, char** argv);

// The modes (each returns the process exit code).
int runEditor(const CommandLine& cl);  // also --replay and --record
// What --render draws: what a caller's terminal shows, or what the editor shows
// after F10 (with the text window's frame and the Mouse Area markers).
enum class View { Caller, Editor };
int runRender(const std::string& ripPath, const std::string& pngPath, View view);
int runList(const std::string& ripPath);
int runConvert(const std::string& inPath, const std::string& outPath);
int runTable(const std::string& ripPath, const std::string& dir);
// Prints where each stroked font comes from.
int runFonts();

}  // namespace app
