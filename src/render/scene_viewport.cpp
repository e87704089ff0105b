/*
 * Switches the BGI between the scene's viewport, kept in the render state, and the whole screen.
 * The two guard classes do this for a scope.
 */
#include "render/scene_viewport.h"

#include "platform/bgi/graphics.h"
#include "toolkit/pointer_waits.h"

namespace render {

bgi::Rect wholeScreen() {
    return {0, 0, bgi::getmaxx(), bgi::getmaxy()};
}

void setSceneViewport(const bgi::Rect& r) {
    bgi::setviewport(r.x0, r.y0, r.x1, r.y1, 1);
    bgi::viewporttype taken;
    // Read back because the BGI may have refused the rectangle.
    bgi::getviewsettings(&taken);
    recordSceneViewport({taken.left, taken.top, taken.right, taken.bottom});
}

void recordSceneViewport(const bgi::Rect& rectangle) {
    renderState().viewport = rectangle;
    // The tools' readout shows the points a command of the scene gives.
    toolkit::setReadoutOrigin(rectangle.x0, rectangle.y0);
}

void useWholeScreen() {
    const bgi::Rect screen = wholeScreen();
    bgi::setviewport(screen.x0, screen.y0, screen.x1, screen.y1, 1);
}

Point16 sceneOrigin() {
    const bgi::Rect& r = renderState().viewport;
    return {static_cast<int16_t>(r.x0), static_cast<int16_t>(r.y0)};
}

InSceneViewport::InSceneViewport() {
    const bgi::Rect& r = renderState().viewport;
    bgi::setviewport(r.x0, r.y0, r.x1, r.y1, 1);
}

// Goes to the whole screen, not to the earlier viewport, so a nested guard of this class would end
// the outer one's effect early.
InSceneViewport::~InSceneViewport() { useWholeScreen(); }

OnWholeScreen::OnWholeScreen() {
    // Saved before the switch, clip flag included, so this guard can nest inside the other.
    bgi::viewporttype before;
    bgi::getviewsettings(&before);
    left_ = before.left, top_ = before.top, right_ = before.right, bottom_ = before.bottom;
    clip_ = before.clip;
    useWholeScreen();
}

OnWholeScreen::~OnWholeScreen() { bgi::setviewport(left_, top_, right_, bottom_, clip_); }

}  // namespace render
