/*
 * Holds the single state shared by list and dialogs.
 */
#include "lister/lister_state.h"

namespace lister {

ListerState& listerState() {
    static ListerState state;
    return state;
}

}  // namespace lister
