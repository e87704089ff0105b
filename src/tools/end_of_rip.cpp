// End of RIP: stores the command that tells a terminal no more RIPscrip follows.
#include "platform/bgi/graphics.h"
#include "platform/host/host.h"
#include "toolkit/key_wait.h"
#include "toolkit/screen_objects.h"
#include "tools/append_command.h"
#include "tools/style_dialogs.h"

namespace tools {

namespace {
constexpr unsigned kNoticeShownMs = 500;
}

void endOfRip() {
    appendCommand(scene::CommandKind::EndRip, {});
    toolkit::Painter& p = toolkit::painter();
    toolkit::screen().saveScreen();
    p.cellPanel(20, 25, 20, 53, {.bevel = true, .frame = true});
    p.textAt(20, 28, bgi::BLACK, "End Rip Command Entered");
    toolkit::waitOrKeyOrClick(kNoticeShownMs);
    toolkit::screen().restoreScreen();
}

}  // namespace tools
