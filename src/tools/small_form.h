// A small form of the dialogs that ask for text: a title, labelled entry
// fields, one group of options, a line for a refusal and Ok / Cancel. Clicking
// a field edits it in place; Ok asks the form's check first, and a refusal is
// shown on the form, which stays open.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tools {

struct FormField {
    int row;
    const char* label;
    int width;  // characters the entry takes and holds
    std::string text;
};

// One option of the form's group: its place and label.
struct FormOption {
    int row, col, width;
    const char* label;
};

struct SmallForm {
    const char* title = "";
    int firstRow = 0, lastRow = 0;  // of the panel, which spans columns 10 to 70
    std::vector<FormField> fields;
    int optionsLabelRow = 0;  // 0: no label over the options
    const char* optionsLabel = "";
    std::vector<FormOption> options;
    int chosen = 0;  // the option selected
    // Empty when the values may be stored, else the message that refuses them.
    std::function<std::string(const SmallForm&)> check;
};

// Saves the screen, runs the form, restores the screen. True on Ok with values
// the check accepted; false on Cancel or a right click.
bool runSmallForm(SmallForm& form);

}  // namespace tools
