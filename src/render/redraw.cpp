#include "render/redraw.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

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
#include "rip/rip_reader.h"
#include "scene/scene_table.h"
#include "toolkit/activity.h"
#include "toolkit/key_wait.h"

namespace render {

namespace {

FatalErrorReporter reporter;

// Single stepping: any key draws the next record; F10 draws all the rest.
// F10 or Escape stops stepping; the rest of the scene is then drawn at once.
bool stepWanted(bool stepping) {
    if (!stepping) return false;
    const uint16_t key = toolkit::waitForKey();
    return key != keys::kF10 && key != keys::kEscape;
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

namespace {

// The start of a whole redraw: the RIP defaults on a clear screen.
void startRedraw() {
    renderState().ripActive = true;
    resetRipDefaults();
    bgi::cleardevice();
}

// Record n drawn. grError means the BGI was handed a value it cannot use and
// ignored the call; real scenes carry such values (a line thickness of 0), and
// they must not end the editor. Any other error still does.
void drawRecord(int32_t n, const scene::CommandRecord& record) {
    bgi::graphresult();
    executeRecord(record);
    host::keepAlive();
    const int error = bgi::graphresult();
    if (error != bgi::grOk && error != bgi::grError) endWithGraphicsError(bgi::grapherrormsg(error), n);
}

// The scene's viewport stays recorded for the tools; the editor draws on.
void endRedraw() {
    useWholeScreen();
    if (renderState().textWindow.active) applyTextWindow(1);
}

void redrawRecords(bool stepping, const std::function<void(int32_t)>& afterRecord) {
    // Icons and buttons look up their folders; the settings are read once per redraw.
    settings::Hold heldSettings;
    startRedraw();
    std::optional<toolkit::Activity> stepHint;
    if (stepping) stepHint.emplace("Step: key for next, Esc to stop");
    // Drawing makes no table call (a fatal graphics error closes the table but
    // ends the program), so the records are taken one after the other, the
    // table's checks made once.
    scene::loadRecords([&](int32_t n, const scene::CommandRecord& record) {
        if (stepping) stepping = stepWanted(stepping);
        drawRecord(n, record);
        if (afterRecord) afterRecord(n);
    });
    endRedraw();
}

// Each command drawn as the reader gives it.
class DrawingSink : public rip::RecordSink {
public:
    void take(scene::CommandKind, scene::CommandCells& cells, std::string_view text) override {
        drawRecord(++drawn_, scene::loadViewedRecord(scene::viewOf(cells, text)));
    }

private:
    int32_t drawn_ = 0;
};

}  // namespace

void redrawScene(int16_t step) { redrawRecords(step != 0, nullptr); }

void redrawWatching(const std::function<void(int32_t)>& afterRecord) { redrawRecords(false, afterRecord); }

void drawRipRead(dos::ReadOnceBuffer& bytes) {
    settings::Hold heldSettings;
    startRedraw();
    DrawingSink sink;
    std::string trailer;
    rip::readRipInto(bytes, sink, &trailer);
    endRedraw();
}

}  // namespace render
