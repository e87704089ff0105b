#include "tools/tool_settings.h"

namespace tools {

int16_t borderColor = 1;
int16_t bezierSegments = 50;
IconPasteChoices iconPasteChoices;

void resetToolSettings() {
    borderColor = 1;
    bezierSegments = 50;
    iconPasteChoices = {};
}

}  // namespace tools
