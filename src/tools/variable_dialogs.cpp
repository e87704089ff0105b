/*
 * Two forms that each gather typed text and one option, then append a command to the scene. Each
 * fills a SmallForm, including a check that returns an empty string when the input is acceptable,
 * and stores nothing if runSmallForm returns false. Fields and options are found again by their
 * place in the form's lists, so those lists and the enums here must change together.
 */
#include "tools/variable_dialogs.h"

#include <algorithm>
#include <cctype>

#include "scene/command_record.h"
#include "scene/store_command.h"
#include "tools/small_form.h"

namespace tools {

namespace {

using scene::CommandKind;

constexpr size_t kLongestName = 12;
constexpr int kLongestWidth = 2;  // field widths 0..99

// The order of form.fields in defineVariable; defineProblem reads the fields by the same indexes.
enum DefineField { kName, kWidth, kQuestion, kDefault };
enum SaveOption { kSaveYes, kSaveNo };
// Indexed by the chosen option, so it follows SaveOption and the Yes, No order of the buttons.
constexpr const char* kSaveFlags[] = {"001", "000"};  // flag value 1 saves the answer

// Empty text passes too, which is what lets the field width be left blank. The unsigned char keeps
// characters above 127 from reaching isdigit as negative values.
bool allDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

std::string defineProblem(const SmallForm& form) {
    if (std::string problem = variableNameProblem(form.fields[kName].text); !problem.empty()) return problem;
    if (!allDigits(form.fields[kWidth].text)) return "The field width is a number from 0 to 99!";
    // The first ? ends the question in the stored text, so one inside it would turn the rest into
    // the default answer.
    if (form.fields[kQuestion].text.find('?') != std::string::npos)
        return "The question cannot hold a ? (it starts the default)!";
    return {};
}

// Fills the shared current record before storeCommand is called; the typed text goes into
// longText, not into a numbered parameter.
void store(CommandKind kind, const std::string& parm1, const std::string& parm2, const std::string& text) {
    scene::CommandRecord& record = scene::current();
    record.fcode = std::string(scene::kindRow(kind).code);
    record.parm[1] = parm1;
    record.parm[2] = parm2;
    record.longText = text;
    scene::storeCommand(kind, scene::kAppend);
}

}  // namespace

std::string variableNameProblem(const std::string& name) {
    const bool allowed = std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '_';
    });
    if (name.empty() || name.size() > kLongestName || !allowed)
        return "A name is 1 to 12 letters, digits or _ !";
    return {};
}

// Joins the parts without checking them; defineProblem does that beforehand. AGE, 2, Your age and
// 30 give "AGE,2:Your age?30"; with width and default empty it is "AGE:Your age". The colon is
// written even when the question is empty.
std::string definitionText(const std::string& name, const std::string& width, const std::string& question,
                           const std::string& defaultAnswer) {
    std::string text = name;
    if (!width.empty()) text += "," + width;
    text += ":" + question;
    if (!defaultAnswer.empty()) text += "?" + defaultAnswer;
    return text;
}

void defineVariable() {
    SmallForm form;
    form.title = "Define Variable";
    form.firstRow = 8;
    form.lastRow = 27;
    form.fields = {{11, "Variable name", static_cast<int>(kLongestName), ""},
                   {13, "Field width", kLongestWidth, ""},
                   {15, "Question", 37, ""},
                   {17, "Default answer", 37, ""}};
    form.optionsLabelRow = 19;
    form.optionsLabel = "Save the answer";
    form.options = {{19, 31, 3, "Yes"}, {19, 37, 3, "No"}};
    // The answer is not saved unless the user picks Yes.
    form.chosen = kSaveNo;
    form.check = defineProblem;
    if (!runSmallForm(form)) return;
    const auto text = [&form](DefineField f) { return form.fields[f].text; };
    store(CommandKind::Define, kSaveFlags[form.chosen], "00",
          definitionText(text(kName), text(kWidth), text(kQuestion), text(kDefault)));
}

void queryVariable() {
    SmallForm form;
    form.title = "Query Variable";
    form.firstRow = 8;
    form.lastRow = 27;
    form.fields = {{11, "Query text", 37, ""}};
    form.optionsLabelRow = 13;
    form.optionsLabel = "Sent to the host";
    // The option's place is the query's mode.
    form.options = {{15, 15, 33, "At once"},
                    {17, 15, 33, "On a click in the graphics window"},
                    {19, 15, 33, "On a click in the text window"}};
    form.check = [](const SmallForm& f) {
        return f.fields[0].text.empty() ? std::string("The query text is empty!") : std::string();
    };
    if (!runSmallForm(form)) return;
    // The first option is stored as 0, the second as 1 and the third as 2, so reordering the
    // buttons changes the stored mode.
    store(CommandKind::Query, std::to_string(form.chosen), "000", form.fields[0].text);
}

}  // namespace tools
