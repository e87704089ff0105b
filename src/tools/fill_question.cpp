#include "tools/fill_question.h"

#include <array>

#include "platform/graphics.h"
#include "toolkit/pointer_waits.h"
#include "toolkit/screen_objects.h"
#include "toolkit/small_panels.h"

namespace tools {

namespace {

struct AnswerButton {
    int firstCol, lastCol, labelCol;
    const char* label;
    FillAnswer answer;
};

constexpr int kButtonRow = 22;
constexpr std::array<AnswerButton, 3> kButtons{{
    {24, 30, 25, "Yes", kFillYes},
    {35, 40, 36, "No", kFillNo},
    {45, 54, 46, "Cancel", kFillCancel},
}};

}  // namespace

FillAnswer askFill() {
    toolkit::Painter& p = toolkit::painter();
    const toolkit::PanelStyle bevelOnly{.bevel = true};
    p.cellPanel(18, 19, 24, 59, bevelOnly);
    p.textAt(19, 24, bgi::WHITE, "Do you want to fill this item?");
    std::array<toolkit::PixelRect, kButtons.size()> faces{};
    for (size_t i = 0; i < kButtons.size(); ++i) {
        const AnswerButton& b = kButtons[i];
        faces[i] = toolkit::cellButton(kButtonRow, b.firstCol, b.lastCol, b.labelCol, bgi::WHITE, b.label, bevelOnly);
    }
    toolkit::Mouse& mouse = toolkit::mouse();
    for (;;) {
        mouse.show();
        mouse.waitRelease();
        int x = 0, y = 0;
        if (toolkit::waitClick(x, y, false) != toolkit::kLeftButton) continue;
        mouse.hide();
        for (size_t i = 0; i < kButtons.size(); ++i)
            if (toolkit::strictlyInside(faces[i], x, y)) return kButtons[i].answer;
    }
}

}  // namespace tools
