#include "tools/tool_settings.h"

namespace tools {

int16_t borderColour = 1;
int16_t bezierSegments = 50;
bool filledDrawing = false;
IconPasteChoices iconPasteChoices;
std::optional<PlacedIcon> lastPlacedIcon;

void resetToolSettings() {
    borderColour = 1;
    bezierSegments = 50;
    filledDrawing = false;
    iconPasteChoices = {};
    lastPlacedIcon.reset();
}

}  // namespace tools
