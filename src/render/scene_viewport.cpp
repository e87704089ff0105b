#include "render/scene_viewport.h"

#include "platform/bgi/graphics.h"
#include "toolkit/pointer_waits.h"

namespace render {

Rect16 wholeScreen() {
    return {0, 0, static_cast<int16_t>(bgi::getmaxx()), static_cast<int16_t>(bgi::getmaxy())};
}

void setSceneViewport(const Rect16& r) {
    bgi::setviewport(r.left, r.top, r.right, r.bottom, 1);
    bgi::viewporttype taken;
    bgi::getviewsettings(&taken);
    recordSceneViewport({static_cast<int16_t>(taken.left), static_cast<int16_t>(taken.top),
                         static_cast<int16_t>(taken.right), static_cast<int16_t>(taken.bottom)});
}

void recordSceneViewport(const Rect16& rectangle) {
    renderState().viewport = rectangle;
    // The tools' readout shows the points a command of the scene gives.
    toolkit::setReadoutOrigin(rectangle.left, rectangle.top);
}

void useWholeScreen() {
    const Rect16 screen = wholeScreen();
    bgi::setviewport(screen.left, screen.top, screen.right, screen.bottom, 1);
}

Point16 sceneOrigin() { return {renderState().viewport.left, renderState().viewport.top}; }

InSceneViewport::InSceneViewport() {
    const Rect16& r = renderState().viewport;
    bgi::setviewport(r.left, r.top, r.right, r.bottom, 1);
}

InSceneViewport::~InSceneViewport() { useWholeScreen(); }

OnWholeScreen::OnWholeScreen() {
    bgi::viewporttype before;
    bgi::getviewsettings(&before);
    left_ = before.left, top_ = before.top, right_ = before.right, bottom_ = before.bottom;
    clip_ = before.clip;
    useWholeScreen();
}

OnWholeScreen::~OnWholeScreen() { bgi::setviewport(left_, top_, right_, bottom_, clip_); }

}  // namespace render
