#include "toolkit/screen_objects.h"

namespace toolkit {

namespace {
// Defined together so their order of construction is the order written here.
GraphicsScreen theScreen;
Painter thePainter(&theScreen);
Mouse theMouse;
}  // namespace

GraphicsScreen& screen() { return theScreen; }
Painter& painter() { return thePainter; }
Mouse& mouse() { return theMouse; }

}  // namespace toolkit
