#include "buttons/button_designer.h"

#include <optional>
#include <string>

#include "buttons/designer_files.h"
#include "buttons/designer_controls.h"
#include "lister/edit_form.h"
#include "lister/form_runner.h"
#include "lister/lister_state.h"
#include "lister/record_list.h"
#include "lister/table_changes.h"
#include "render/button_style.h"
#include "render/executors.h"
#include "scene/meganum.h"
#include "scene/store_command.h"
#include "toolkit/colour_chooser.h"
#include "toolkit/mouse.h"
#include "toolkit/painter.h"
#include "toolkit/pointer_waits.h"
#include "toolkit/screen_objects.h"
#include "tools/append_command.h"

namespace buttons {

namespace {

using render::ButtonStyle;
using K = scene::CommandKind;

// The part of the designer the colour chooser covers.
constexpr bgi::Rect kUnderChooser{225, 70, 399, 252};

void drawFrame() { toolkit::painter().cellPanel(3, 3, 42, 79, {.bevel = true}); }

// Lets the user pick the field's colour; the designer under the chooser comes back.
void chooseSwatchColour(ButtonStyle& style, const DesignerControl& control) {
    toolkit::Painter& p = toolkit::painter();
    const bgi::Rect& r = kUnderChooser;
    toolkit::ImageBuffer kept = p.newImage(r.x0, r.y0, r.x1, r.y1);
    p.getImage(r.x0, r.y0, r.x1, r.y1, kept);
    const int chosen = toolkit::chooseColour(style.*(control.field), std::string(control.title));
    if (chosen >= 0) style.*(control.field) = static_cast<int16_t>(chosen);
    if (kept) p.putImageCopy(r.x0, r.y0, kept);
    p.freeImage(kept);
}

void typeNumber(ButtonStyle& style, const DesignerControl& control) {
    std::string text = std::to_string(style.*(control.field));
    toolkit::painter().editLine(control.fieldCell.row, control.fieldCell.col, 0, control.width, true, text);
    style.*(control.field) = static_cast<int16_t>(lister::typedNumber(text));
}

// Move: the record goes where the user points in the list, holding the style
// it held when the designer opened.
DesignerResult moveStyleRecord() {
    const int32_t from = scene::currentRecord();
    const int32_t chosen = lister::chooseRecord(from - 1, lister::EmptyLine::MeansEnd);
    if (chosen < 0) return DesignerResult::Cancel;
    if (!lister::moveRecord(from, chosen + 1)) {
        lister::reportTableError();
        return DesignerResult::Cancel;
    }
    render::styleToRecord(render::currentButtonStyle, scene::current());
    if (!lister::storeEditedRecord(K::ButtonStyle, {lister::FormEnd::Move, from})) return DesignerResult::Cancel;
    return DesignerResult::Move;
}

// Copy: the record as it was loaded is appended.
DesignerResult copyStyleRecord() {
    if (!lister::appendCopy(K::ButtonStyle)) {
        lister::reportTableError();
        return DesignerResult::Cancel;
    }
    return DesignerResult::Copy;
}

// What a button of the designer does; nothing when the designer goes on. Load
// and Save may leave a message to show once the designer is drawn again.
std::optional<DesignerResult> runCommand(Command command, ButtonStyle& style, const char*& message) {
    switch (command) {
        case Command::Ok: return DesignerResult::Ok;
        case Command::Cancel: return DesignerResult::Cancel;
        case Command::Load: message = loadDesign(style); break;
        case Command::Save: message = saveDesign(style); break;
        case Command::Default: applyDefaultStyle(style); break;
        case Command::Move: return moveStyleRecord();
        case Command::Copy: return copyStyleRecord();
        case Command::None: break;
    }
    return std::nullopt;
}

// Acts on a click on the control; a result when the designer closes.
std::optional<DesignerResult> act(const DesignerControl& control, ButtonStyle& style, const char*& message) {
    switch (control.kind) {
        case ControlKind::Swatch: chooseSwatchColour(style, control); break;
        case ControlKind::Number: typeNumber(style, control); break;
        case ControlKind::Command: return runCommand(control.command, style, message);
        default: toggleBox(style, control); break;
    }
    return std::nullopt;
}

// Load and Save draw over the frame as well.
bool redrawsFrame(const DesignerControl& control) {
    return control.command == Command::Load || control.command == Command::Save;
}

DesignerResult runEvents(ButtonStyle& style, bool recordMode) {
    toolkit::Mouse& mouse = toolkit::mouse();
    for (;;) {
        int x = 0, y = 0;
        mouse.show();
        mouse.waitRelease();
        const int button = toolkit::waitClick(x, y, false);
        mouse.hide();
        if (button == toolkit::kRightButton) return DesignerResult::Cancel;
        const DesignerControl* control = controlAt(x, y, recordMode);
        if (!control) continue;
        mouse.waitRelease();
        const char* message = nullptr;
        if (std::optional<DesignerResult> result = act(*control, style, message)) return *result;
        if (redrawsFrame(*control)) drawFrame();
        drawControls(style, recordMode);
        if (message) showDesignerMessage(message);
    }
}

}  // namespace

DesignerResult runButtonDesigner(DesignerMode mode) {
    const bool recordMode = mode == DesignerMode::Record;
    ButtonStyle style = render::currentButtonStyle;
    toolkit::GraphicsScreen& screen = toolkit::screen();
    screen.saveScreen();
    render::saveGraphicsState();
    drawFrame();
    drawControls(style, recordMode);
    const DesignerResult result = runEvents(style, recordMode);
    toolkit::mouse().waitRelease();
    screen.restoreScreen();
    render::restoreGraphicsState();
    if (result == DesignerResult::Ok) render::currentButtonStyle = style;
    return result;
}

void designButtonStyle() {
    if (runButtonDesigner(DesignerMode::Design) != DesignerResult::Ok) return;
    scene::clearRecord();
    render::styleToRecord(render::currentButtonStyle, scene::current());
    tools::storeNewCommand(K::ButtonStyle);
}

void buttonStyleDialog() {
    const ButtonStyle before = render::currentButtonStyle;
    render::executeCommand(scene::current());  // the record's style becomes current
    toolkit::screen().restoreScreen();
    lister::ListerState& state = lister::listerState();
    switch (runButtonDesigner(DesignerMode::Record)) {
        case DesignerResult::Ok:
            render::styleToRecord(render::currentButtonStyle, scene::current());
            state.sceneChanged = true;
            lister::storeEditedRecord(K::ButtonStyle, {lister::FormEnd::Ok});
            break;
        case DesignerResult::Move:
        case DesignerResult::Copy:
            state.sceneChanged = true;
            break;
        case DesignerResult::Cancel:
            break;
    }
    render::currentButtonStyle = before;
    // The designer's save of the drawing settings took the lister's single slot:
    // it is made again with the style used for new buttons, which the lister
    // puts back when it ends.
    render::saveGraphicsState();
}

}  // namespace buttons
