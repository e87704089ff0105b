// The button designer run in the test process on a scripted mouse and keyboard,
// over the lister's scene of one record of every kind, in a folder of its own
// (design files and QUORVA.DAT land there).
#pragma once

#include <string>
#include <string_view>

#include "buttons/button_designer.h"
#include "buttons/designer_controls.h"
#include "lister/lister_fixture.h"
#include "support/current_folder.h"

class DesignerTest : public ListerTest {
protected:
    void SetUp() override {
        ListerTest::SetUp();
        render::currentButtonStyle = {};
        scene_ = page(0);
    }

    // The middle of the control with this label (as the table writes it).
    static Point at(std::string_view label) {
        for (const buttons::DesignerControl& c : buttons::designerControls())
            if (c.label == label) return {(c.hit.x0 + c.hit.x1) / 2, (c.hit.y0 + c.hit.y1) / 2};
        ADD_FAILURE() << "no control " << label;
        return {0, 0};
    }
    // A point of the control's face clear of its label (the orientation boxes
    // hold their labels).
    static Point face(std::string_view label) {
        for (const buttons::DesignerControl& c : buttons::designerControls())
            if (c.label == label) return {c.hit.x0 + 6, c.hit.y0 + 5};
        ADD_FAILURE() << "no control " << label;
        return {0, 0};
    }
    static void click(ScriptedPolls& script, std::string_view label) {
        const Point p = at(label);
        script.click(p[0], p[1]);
    }
    static buttons::DesignerResult runDesigner(ScriptedPolls& script,
                                               buttons::DesignerMode mode = buttons::DesignerMode::Design) {
        const buttons::DesignerResult result = buttons::runButtonDesigner(mode);
        EXPECT_TRUE(script.finished());
        return result;
    }

    // The scene as it stood before the designer opened.
    std::vector<uint8_t> scene_;
    testing_support::TempFolder work_;
    testing_support::CurrentFolder inWork_{work_.path()};
};

inline constexpr std::string_view kOk = "    Ok";
inline constexpr std::string_view kCancel = "  Cancel";
inline constexpr std::string_view kLoad = "   Load";
inline constexpr std::string_view kSave = "   Save";
inline constexpr std::string_view kDefault = "  Default";
inline constexpr std::string_view kMove = "   Move";
inline constexpr std::string_view kCopy = "   Copy";
