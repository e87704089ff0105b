// A question in a bevelled panel with a row of answer buttons, answered by a
// left click on one of them.
#pragma once

#include <span>

namespace toolkit {

// One answer button: the text cells its face covers on the button row, where
// its label starts, and the answer a click on it gives.
struct AnswerButton {
    int firstCol, lastCol, labelCol;
    const char* label;
    int answer;
};

// Text cells of the panel, the question's place and the row of buttons.
struct Question {
    int firstRow, firstCol, lastRow, lastCol;
    int textRow, textCol;
    const char* text;
    int buttonRow;
    std::span<const AnswerButton> buttons;
};

// Draws the question over the screen (not saved; the caller restores it) and
// waits for a left click on one of its buttons; other clicks and the right
// button are ignored. Returns that button's answer.
int askQuestion(const Question& question);

}  // namespace toolkit
