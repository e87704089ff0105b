/*
 * Draws a question with its buttons, then loops until a left click lands inside one of the button
 * faces.
 */
#include "toolkit/question_box.h"

#include <vector>

#include "platform/bgi/graphics.h"
#include "toolkit/pointer_waits.h"
#include "toolkit/screen_objects.h"
#include "toolkit/small_panels.h"

namespace toolkit {

int askQuestion(const Question& question) {
    Painter& p = painter();
    const PanelStyle bevelOnly{.bevel = true};
    p.cellPanel(question.firstRow, question.firstCol, question.lastRow, question.lastCol, bevelOnly);
    p.textAt(question.textRow, question.textCol, bgi::WHITE, question.text);
    std::vector<bgi::Rect> faces;
    // Faces are stored in button order, so an index into one list also fits the other.
    for (const AnswerButton& b : question.buttons)
        faces.push_back(cellButton(question.buttonRow, b.firstCol, b.lastCol, b.labelCol, bgi::WHITE, b.label, bevelOnly));
    Mouse& m = mouse();
    for (;;) {
        m.show();
        // A press still held from an earlier click must end first, or it would count as the
        // answer.
        m.waitRelease();
        int x = 0, y = 0;
        if (waitClick(x, y, false) != kLeftButton) continue;
        m.hide();
        for (size_t i = 0; i < faces.size(); ++i)
            if (strictlyInside(faces[i], x, y)) return question.buttons[i].answer;
    }
}

}  // namespace toolkit
