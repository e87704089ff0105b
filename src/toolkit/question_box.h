// A question in a bevelled panel with a row of answer buttons, answered by a
// left click on one of them.
#pragma once

#include <array>
#include <span>

namespace toolkit {

// One answer button: the text cells its face covers on the button row, where
// its label starts, and the answer a click on it gives.
struct AnswerButton {
    int firstCol, lastCol, labelCol;
    const char* label;
    int answer;
};

// The editor's own Yes / No pair under a question across the middle of the
// screen (button row 22).
constexpr int kAnswerYes = 1;
constexpr int kAnswerNo = 0;
constexpr std::array<AnswerButton, 2> kYesNoButtons{{
    {29, 35, 30, "Yes", kAnswerYes},
    {43, 48, 44, "No", kAnswerNo},
}};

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
