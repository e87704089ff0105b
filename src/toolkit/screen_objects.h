// The program's one GraphicsScreen, Painter and Mouse. They exist before main
// runs (made in that order, destroyed in the reverse order).
#pragma once

#include "toolkit/graphics_screen.h"
#include "toolkit/mouse.h"
#include "toolkit/painter.h"

namespace toolkit {

GraphicsScreen& screen();
Painter& painter();
Mouse& mouse();

}  // namespace toolkit
