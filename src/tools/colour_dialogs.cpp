// The three colour dialogs: one routine, a table row for each colour it sets.
#include <algorithm>
#include <iterator>

#include "platform/bgi/graphics.h"
#include "render/drawing_state.h"
#include "render/render_state.h"
#include "toolkit/colour_chooser.h"
#include "toolkit/screen_objects.h"
#include "tools/append_command.h"
#include "tools/style_dialogs.h"
#include "tools/style_support.h"
#include "tools/tool_settings.h"

namespace tools {

namespace {

enum class ColourTarget { Drawing = 1, Fill, Border };

// The drawing settings as they stood when the dialog opened (the saved slot).
const bgi::SavedSettings& settingsOnEntry() { return render::savedGraphicsState().settings; }

int currentDrawingColour() { return settingsOnEntry().colour(); }
int currentFillColour() { return settingsOnEntry().fillColour(); }
int currentBorderColour() { return borderColour; }

void applyDrawingColour(int colour) {
    bgi::setcolor(colour);
    // The c command sets both when a scene is drawn again; the text tools read this one.
    render::renderState().drawColour = static_cast<int16_t>(colour);
    appendCommand(scene::CommandKind::Color, {colour});
}

void applyFillColour(int colour) {
    // The user-defined pattern stays in force, recoloured.
    const bgi::SavedSettings& s = settingsOnEntry();
    if (s.fillPattern() == bgi::USER_FILL)
        bgi::setfillpattern(s.userFillPattern(), colour);
    else
        bgi::setfillstyle(s.fillPattern(), colour);
    appendCommand(scene::CommandKind::FillStyle, {s.fillPattern(), colour});
}

void applyBorderColour(int colour) { borderColour = static_cast<int16_t>(colour); }

struct ColourDialog {
    ColourTarget target;
    const char* title;
    int (*current)();
    void (*apply)(int colour);
};

constexpr ColourDialog kColourDialogs[] = {
    {ColourTarget::Drawing, "Drawing Color", currentDrawingColour, applyDrawingColour},
    {ColourTarget::Fill, "Fill Color", currentFillColour, applyFillColour},
    {ColourTarget::Border, "Border Color", currentBorderColour, applyBorderColour},
};
static_assert(std::size(kColourDialogs) == 3);

void runColourDialog(ColourTarget target) {
    const ColourDialog& dialog = *std::find_if(std::begin(kColourDialogs), std::end(kColourDialogs),
                                               [target](const ColourDialog& d) { return d.target == target; });
    render::saveGraphicsState();
    toolkit::screen().saveScreen();
    const int chosen = toolkit::chooseColour(dialog.current(), dialog.title);
    render::restoreGraphicsState();
    if (chosen >= 0) dialog.apply(chosen);
    toolkit::screen().restoreScreen();
    toolkit::mouse().waitRelease();
}

}  // namespace

void drawingColourDialog() { runColourDialog(ColourTarget::Drawing); }
void fillColourDialog() { runColourDialog(ColourTarget::Fill); }
void borderColourDialog() { runColourDialog(ColourTarget::Border); }

}  // namespace tools
