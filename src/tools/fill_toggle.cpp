// Toggle Fill: filled drawing on or off for the shape tools.
#include "tools/shape_tools.h"
#include "tools/style_support.h"
#include "tools/tool_settings.h"

namespace tools {

void toggleFill() {
    filledDrawing = !filledDrawing;
    showNotice(filledDrawing ? "Filled drawing on" : "Filled drawing off");
}

}  // namespace tools
