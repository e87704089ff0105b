#include "app/save_dialogs.h"

#include "platform/host/key_codes.h"
#include "platform/host/keyboard.h"
#include "rip/rip_save.h"
#include "toolkit/screen_objects.h"

namespace app {

namespace {

// The name prompt and the message box over the saved screen.
class ScreenSaveDialogs : public rip::SaveDialogs {
public:
    std::string askName(const std::string& proposed) override {
        toolkit::screen().saveScreen();
        drawBox();
        toolkit::painter().textAt(10, 31, 1, "File name to save?");
        // A name longer than the 40-character field is kept whole (it runs past
        // the box): cutting it would save somewhere else than proposed.
        std::string name = proposed;
        const bool entered = toolkit::painter().editLine(12, 20, 1, 40, true, name);
        toolkit::screen().restoreScreen();
        // Escape cancels the save, whatever name the field holds.
        return entered ? name : std::string();
    }

    bool cancelAfter(const char* message) override {
        toolkit::screen().saveScreen();
        drawBox();
        toolkit::painter().textAt(10, 28, 1, message);
        toolkit::painter().textAt(11, 18, 1, "Press <ESC> to cancel or any key to continue.");
        int key = bios::bioskey(0);
        toolkit::screen().restoreScreen();
        return key == keys::kEscape;
    }

private:
    static void drawBox() { toolkit::painter().cellPanel(9, 15, 14, 65, {.bevel = true}); }
};

}  // namespace

int saveRipFileOnScreen(const std::string& name, std::string* savedName) {
    ScreenSaveDialogs dialogs;
    return rip::saveRipFile(name, dialogs, savedName);
}

}  // namespace app
