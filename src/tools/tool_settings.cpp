/*
 * Defines the shared tool settings; a starting number changed here must change in
 * resetToolSettings too.
 */
#include "tools/tool_settings.h"

namespace tools {

int16_t borderColour = 1;
int16_t bezierSegments = 50;
IconPasteChoices iconPasteChoices;

void resetToolSettings() {
    borderColour = 1;
    bezierSegments = 50;
    iconPasteChoices = {};
}

}  // namespace tools
