// The editor's start-up: graphics, mouse, screen, buffers, table, the scene to
// begin with; then the main loop.
#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

#include "app/app_state.h"
#include "app/command_line.h"
#include "app/crash_recovery.h"
#include "app/loading.h"
#include "app/main_loop.h"
#include "app/scene_preview.h"
#include "app/status_strip.h"
#include "app/unsaved_changes.h"
#include "buttons/button_designer.h"
#include "lister/command_dialogs.h"
#include "platform/bgi/graphics.h"
#include "platform/dos/safe_write.h"
#include "platform/host/host.h"
#include "platform/host/input_recording.h"
#include "platform/host/replay.h"
#include "render/drawing_state.h"
#include "scene/journal.h"
#include "scene/scene_table.h"
#include "scene/table_lock.h"
#include "toolkit/file_preview.h"
#include "toolkit/screen_objects.h"
#include "tools/tool_settings.h"

namespace app {

namespace {

constexpr const char* kErrorLogName = "QUORVA.ERR";
constexpr int kTableLibraryFiles = 20;
constexpr int kScreenKind640x350 = 2;
constexpr int kScreenKind640x200 = 3;
// A temporary left alone this long belongs to no run still writing it.
constexpr int kQuietSecondsOfALeftTemporary = 60;

// The files the editor writes in its folder: scenes and their backups, the
// scene table, the settings, screenshots and button designs.
bool ownTarget(std::string_view name) {
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return false;
    std::string extension(name.substr(dot + 1));
    for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const char* own : {"RIP", "BAK", "DBF", "DBT", "DAT", "PNG", "BUT"})
        if (extension == own) return true;
    return false;
}

bool registerDriverAndFonts() {
    if (bgi::registerfarbgidriver(&bgi::EGAVGA_driver_far) < 0) return false;
    const void* fonts[] = {&bgi::triplex_font_far, &bgi::small_font_far,
                           &bgi::sansserif_font_far, &bgi::gothic_font_far,
                           &bgi::script_font_far,  &bgi::simplex_font_far,
                           &bgi::tscr_font_far,    &bgi::lcom_font_far,
                           &bgi::euro_font_far,    &bgi::bold_font_far};
    for (const void* font : fonts) {
        if (bgi::registerfarbgifont(font) < 0) return false;
    }
    return true;
}

// Sets the graphics mode for the detected adapter; returns the mouse screen kind,
// or 0 when the adapter is neither VGA nor EGA.
int enterGraphicsMode() {
    int driver = bgi::DETECT, mode = 0;
    bgi::detectgraph(&driver, &mode);
    int useDriver = bgi::EGA, useMode = bgi::EGAHI, kind = kScreenKind640x350;
    if (driver == 0) {
        useMode = bgi::EGALO;
        kind = kScreenKind640x200;
    } else if (driver != bgi::VGA && driver != bgi::EGA) {
        std::printf("\n\nUnable to proceed.\n");
        std::printf("Requires VGA or EGA adapter\n");
        std::printf("   with appropriate monitor.\n\n");
        return 0;
    }
    bgi::initgraph(&useDriver, &useMode, "");
    return kind;
}

// Starts the host backend and the replay or the recording. Returns false with a
// message when the events file cannot be used.
bool startHost(const CommandLine& cl, std::string* error) {
    host::WindowOptions options;
    options.scale = cl.scale;
    options.squarePixels = cl.squarePixels;
    host::Backend backend = cl.mode == Mode::Replay ? host::Backend::Headless : host::Backend::Window;
    if (!host::start(backend, options, error)) return false;
    if (cl.mode == Mode::Replay) return replay::start(cl.eventsPath, cl.shotPath, error);
    if (cl.mode == Mode::Record) return input_recording::start(cl.eventsPath, error);
    return true;
}

}  // namespace

int runEditor(const CommandLine& cl) {
    std::string error;
    // A second editor in the same folder would destroy the first one's scene table.
    if (!scene::lockTableFolder(&error)) {
        std::fprintf(stderr, "quorva: %s\n", error.c_str());
        return 1;
    }
    if (!startHost(cl, &error)) {
        std::fprintf(stderr, "quorva: %s\n", error.c_str());
        return cl.mode == Mode::Replay ? 2 : 1;
    }

    // Held by this editor now: what an earlier run here left half-written goes.
    safe_write::removeLeftTemporaries(scene::tableFolder(), ownTarget, kQuietSecondsOfALeftTemporary);
    scene::setErrorLog(kErrorLogName);
    if (!registerDriverAndFonts()) return 1;
    int mouseKind = enterGraphicsMode();
    if (mouseKind == 0) return 0;

    toolkit::Mouse& mouse = toolkit::mouse();
    if (!mouse.init(mouseKind)) {
        std::printf("\n%s\n", "Mouse not located, Mouse is required!");
        return 1;
    }
    toolkit::currentMouse = &mouse;

    toolkit::GraphicsScreen& screen = toolkit::screen();
    screen.setMode(2, 0, 0, bgi::getmaxx(), bgi::getmaxy());
    if (!screen.allocateSaveArea()) {
        std::fprintf(stderr, "quorva: no memory for the screen save area\n");
        return 2;
    }

    tools::resetToolSettings();
    lister::setButtonStyleDialog(buttons::buttonStyleDialog);
    toolkit::setScenePictureMaker(renderScenePicture);
    scene::startTableLibrary(kTableLibraryFiles);
    scene::setTableChanges(&scene::journal::changes());  // every change can be undone

    noteSceneSaved();
    if (offerRecovery() == Recovery::Recovered) {
        // The recovered scene stays; a file named on the command line would replace it.
        noteSceneUnsaved();
    } else if (cl.files.size() == 1) {
        std::string name = cl.files[0];
        loadRipByName(name);
    } else {
        startEmptyScene();
    }
    settleSavedScene();

    mouse.show();
    mouse.setReadout(-1);
    render::saveGraphicsState();
    startStatusStrip();
    int code = runMainLoop();
    input_recording::stop();
    host::stop();
    return code;
}

}  // namespace app
