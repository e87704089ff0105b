#include "tools/fill_question.h"

#include <array>

#include "toolkit/question_box.h"

namespace tools {

namespace {

constexpr std::array<toolkit::AnswerButton, 3> kButtons{{
    {24, 30, 25, "Yes", kFillYes},
    {35, 40, 36, "No", kFillNo},
    {45, 54, 46, "Cancel", kFillCancel},
}};

constexpr toolkit::Question kFillQuestion{18, 19, 24, 59, 19, 24, "Do you want to fill this item?", 22, kButtons};

}  // namespace

FillAnswer askFill() { return static_cast<FillAnswer>(toolkit::askQuestion(kFillQuestion)); }

}  // namespace tools
