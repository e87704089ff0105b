// End of RIP: stores the command that tells a terminal no more RIPscrip follows.
#include "tools/append_command.h"
#include "tools/style_dialogs.h"
#include "tools/style_support.h"

namespace tools {

void endOfRip() {
    appendCommand(scene::CommandKind::EndRip, {});
    showNotice(28, "End Rip Command Entered");
}

}  // namespace tools
