// What the script lister keeps between its list and the dialogs it opens.
#pragma once

#include <cstdint>

namespace lister {

struct ListerState {
    // First visible line of the record list; -1 after the list was closed.
    int32_t listTop = -1;
    // A dialog changed the table during this visit: redraw when the lister ends.
    bool sceneChanged = false;
    // A table operation failed: the lister ends after the dialog.
    bool closing = false;
    // The last dialog stored its record.
    bool stored = false;
};

ListerState& listerState();

}  // namespace lister
