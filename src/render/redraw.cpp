#include "render/redraw.h"

#include <cstdio>
#include <cstdlib>

#include "platform/bgi/graphics.h"
#include "platform/host/host.h"
#include "platform/host/key_codes.h"
#include "platform/dos/settings.h"
#include "render/drawing_state.h"
#include "render/executors.h"
#include "render/render_state.h"
#include "render/scene_viewport.h"
#include "render/text_data.h"
#include "render/text_window.h"
#include "scene/scene_table.h"
#include "toolkit/key_wait.h"

namespace render {

namespace {

FatalErrorReporter reporter;

// Single stepping: any key draws the next record; F10 draws all the rest.
bool stepWanted(bool stepping) {
    if (!stepping) return false;
    return toolkit::waitForKey() != keys::kF10;
}

}  // namespace

void setFatalErrorReporter(FatalErrorReporter newReporter) { reporter = std::move(newReporter); }

void endWithGraphicsError(const std::string& reason, int32_t recordNumber) {
    bgi::closegraph();
    // The record number tells the user which command of the scene to look at.
    const std::string message =
        " Graphics System Error: " + reason + " (record " + std::to_string(recordNumber) + ")";
    // The table is closed, not deleted: the scene stays on disk.
    scene::closeTable();
    if (reporter)
        reporter(message);
    else
        std::fprintf(stderr, "%s\n", message.c_str());
    std::exit(1);
}

void executeRecord(const scene::CommandRecord& record) {
    if (renderState().ripActive)
        executeCommand(record);
    else
        showTextData(record.longText);
}

void redrawScene(int16_t step) {
    // Icons and buttons look up their folders; the settings are read once per redraw.
    settings::Hold heldSettings;
    RenderState& state = renderState();
    state.ripActive = true;
    resetRipDefaults();
    bgi::cleardevice();
    bool stepping = step != 0;
    // Drawing makes no table call (a fatal graphics error closes the table but
    // ends the program), so the records are taken one after the other, the
    // table's checks made once.
    scene::loadRecords([&](int32_t n, const scene::CommandRecord& record) {
        if (stepping) stepping = stepWanted(stepping);
        bgi::graphresult();
        executeRecord(record);
        host::keepAlive();
        // grError means the BGI was handed a value it cannot use and ignored the
        // call; real scenes carry such values (a line thickness of 0), and they must
        // not end the editor. Any other error still does.
        const int error = bgi::graphresult();
        if (error != bgi::grOk && error != bgi::grError)
            endWithGraphicsError(bgi::grapherrormsg(error), n);
    });
    // The scene's viewport stays recorded for the tools; the editor draws on.
    useWholeScreen();
    if (state.textWindow.active) applyTextWindow(1);
}

}  // namespace render
