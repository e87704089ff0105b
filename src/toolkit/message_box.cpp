#include "toolkit/message_box.h"

#include "toolkit/key_wait.h"
#include "toolkit/screen_objects.h"

namespace toolkit {

void messageBox(const std::string& text) {
    const int half = static_cast<int>(text.size()) / 2;
    screen().saveScreen();
    painter().cellPanel(20, 37 - half, 20, half + 41, {.bevel = true});
    painter().textAt(20, 39 - half, 15, text);
    waitKeyOrNewClick();  // a click closes it as well as a key
    screen().restoreScreen();
}

}  // namespace toolkit
