// Finding records by where they draw: Edit Region lists the records that drew
// inside a dragged rectangle, Edit Fields opens the record of a clicked mouse
// field. Both open the lister's edit dialogs.
#pragma once

namespace lister {

void editRegion();  // Ctrl-E
void editFields();  // Alt-E

}  // namespace lister
