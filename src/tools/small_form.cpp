/*
 * Runs a form as a loop over a saved screen: each pass draws the whole form from the SmallForm,
 * waits for one click and acts on it. Fields and options are changed in the caller's form at once,
 * so the next pass shows them and they remain changed after Cancel. The rectangles tested against
 * a click come from the same pass that drew them.
 */
#include "tools/small_form.h"

#include <string>
#include <vector>

#include "platform/bgi/graphics.h"
#include "platform/host/host.h"
#include "toolkit/pointer_waits.h"
#include "toolkit/screen_objects.h"
#include "toolkit/small_panels.h"

namespace tools {

namespace {


constexpr int kFirstCol = 10;
constexpr int kLastCol = 70;
constexpr int kLabelCol = 13;
constexpr int kEntryCol = 31;
constexpr int kEntryColour = bgi::RED;

// Rows counted from the panel's bottom.
int buttonRow(const SmallForm& form) { return form.lastRow - 2; }
// With lastRow 20 the buttons stand in row 18 and a refusal in row 15.
int messageRow(const SmallForm& form) { return form.lastRow - 5; }

// Pixel rectangles of one drawing of the form. Their order is that of form.fields and
// form.options, so an index found here also picks the entry there.
struct FormTargets {
    std::vector<bgi::Rect> fields, options;
    bgi::Rect ok{}, cancel{};
};

FormTargets drawForm(const SmallForm& form) {
    toolkit::Painter& p = toolkit::painter();
    FormTargets targets;
    p.cellPanel(form.firstRow, kFirstCol, form.lastRow, kLastCol, {.bevel = true});
    // Centres the title on column 40: ten characters start at column 35.
    const int titleCol = (kFirstCol + kLastCol) / 2 - static_cast<int>(std::string(form.title).size()) / 2;
    p.textAt(form.firstRow + 1, titleCol, bgi::BLUE, form.title);
    for (const FormField& field : form.fields) {
        p.textAt(field.row, kLabelCol, bgi::BLACK, field.label);
        int x0, y0, x1, y1;
        p.drawFieldBox(field.row, kEntryCol, kEntryColour, field.width, field.text, x0, y0, x1, y1);
        targets.fields.push_back(toolkit::pixelRect(x0, y0, x1, y1));
    }
    if (form.optionsLabelRow > 0) p.textAt(form.optionsLabelRow, kLabelCol, bgi::BLACK, form.optionsLabel);
    for (size_t i = 0; i < form.options.size(); ++i) {
        const FormOption& o = form.options[i];
        targets.options.push_back(toolkit::choiceButton(o.row, o.col, bgi::BLACK, o.width, o.label,
                                                        static_cast<int>(i) == form.chosen));
    }
    targets.ok = toolkit::cellButton(buttonRow(form), 24, 31, 27, bgi::BLACK, "Ok");
    targets.cancel = toolkit::cellButton(buttonRow(form), 48, 55, 49, bgi::BLACK, "Cancel");
    return targets;
}

// The index of the first rectangle hit, or -1. A click exactly on a rectangle's border is a miss.
int hit(const std::vector<bgi::Rect>& rects, int x, int y) {
    for (size_t i = 0; i < rects.size(); ++i)
        if (toolkit::strictlyInside(rects[i], x, y)) return static_cast<int>(i);
    return -1;
}

}  // namespace

bool runSmallForm(SmallForm& form) {
    toolkit::GraphicsScreen& screen = toolkit::screen();
    toolkit::Painter& painter = toolkit::painter();
    toolkit::Mouse& mouse = toolkit::mouse();
    screen.saveScreen();
    std::string refusal;
    bool stored = false;
    for (;;) {
        // The press handled in the last pass, or the one that opened the form, must end first, or
        // it could count as a new click.
        mouse.waitRelease();
        const FormTargets targets = drawForm(form);
        // Has to follow drawForm, which paints the panel this row lies on.
        if (!refusal.empty()) painter.textAt(messageRow(form), kLabelCol, bgi::RED, refusal);
        int x = 0, y = 0;
        mouse.show();
        const int button = toolkit::waitClick(x, y, false);
        mouse.hide();
        if (button == toolkit::kRightButton) break;
        // A click that hits no target changes nothing: the form is drawn again with any refusal
        // still on it.
        if (const int f = hit(targets.fields, x, y); f >= 0) {
            FormField& field = form.fields[static_cast<size_t>(f)];
            painter.editLine(field.row, kEntryCol, kEntryColour, field.width, true, field.text);
            refusal.clear();
        } else if (const int o = hit(targets.options, x, y); o >= 0) {
            form.chosen = o;
            refusal.clear();
        } else if (toolkit::strictlyInside(targets.cancel, x, y)) {
            break;
        } else if (toolkit::strictlyInside(targets.ok, x, y)) {
            // A form without a check accepts whatever was entered.
            refusal = form.check ? form.check(form) : std::string();
            if (refusal.empty()) {
                stored = true;
                break;
            }
            host::beep();  // the refusal stays shown until a value changes
        }
    }
    // Every way out of the loop arrives here with the pointer already hidden.
    screen.restoreScreen();
    mouse.waitRelease();
    return stored;
}

}  // namespace tools
