// quorva --render FILE.RIP OUT.png: the editor's load (load box, reader, redraw) on
// the headless backend, then the screen as an indexed PNG.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/batch_support.h"
#include "app/command_line.h"
#include "app/loading.h"
#include "platform/bgi/ega_adapter.h"
#include "platform/bgi/graphics.h"
#include "platform/host/host.h"
#include "render/redraw.h"
#include "render/render_state.h"
#include "toolkit/key_wait.h"
#include "toolkit/screen_objects.h"

namespace app {

namespace {

// The reason a file cannot be read, in the system's words.
std::string unreadableReason(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::strerror(errno);
    std::fclose(file);
    return "cannot be read";
}

PrivateTable* activeTable = nullptr;

bool startGraphics(std::string* error) {
    if (!host::start(host::Backend::Headless, host::WindowOptions{}, error)) return false;
    int driver = bgi::EGA, mode = bgi::EGAHI;
    bgi::initgraph(&driver, &mode, "");
    const int result = bgi::graphresult();
    if (result != bgi::grOk) {
        *error = bgi::grapherrormsg(result);
        return false;
    }
    toolkit::screen().setMode(toolkit::kEga640x350, 0, 0, bgi::getmaxx(), bgi::getmaxy());
    toolkit::screen().allocateSaveArea();
    return true;
}

}  // namespace

int runRender(const std::string& ripPath, const std::string& pngPath, View view) {
    if (std::string refusal = outputRefusal(ripPath, pngPath); !refusal.empty()) return failWith(pngPath, refusal);
    // The scene is drawn as it is read, without a table; this one only keeps
    // whatever might ask for a table away from an editor's in the folder.
    PrivateTable table;

    std::string error;
    if (!startGraphics(&error)) return failWith(ripPath, error);
    toolkit::setAnswerWaitsAtOnce(true);
    render::renderState().authoringMarks = view == View::Editor;
    activeTable = &table;
    render::setFatalErrorReporter([ripPath](const std::string& message) {
        if (activeTable) activeTable->remove();
        std::fprintf(stderr, "quorva: %s:%s\n", ripPath.c_str(), message.c_str());
    });

    std::string failure;
    const bool loaded = drawRipUnseen(ripPath, &failure);
    render::setFatalErrorReporter(nullptr);
    activeTable = nullptr;
    table.remove();
    host::stop();
    if (!loaded) return failWith(ripPath, failure.empty() ? unreadableReason(ripPath) : failure);
    if (!ega::writePagePng(ega::visualPage(), pngPath, &error)) return failWith(pngPath, error);
    return 0;
}

}  // namespace app
