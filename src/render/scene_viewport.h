// The scene's graphics viewport. Drawing commands of the scene are placed relative
// to its corner and clipped to it; everything else the editor draws (menus,
// dialogs, rubber bands, the text window) uses the whole screen.
#pragma once

#include "render/render_state.h"

namespace render {

// The whole screen as a viewport rectangle (inclusive corners).
bgi::Rect wholeScreen();

// Sets the BGI viewport (clipping on) to the rectangle and records in the render
// state what the BGI took: a rectangle it refuses leaves the old one in force.
void setSceneViewport(const bgi::Rect& rectangle);

// Records the scene's viewport without applying it (the start of a redraw).
void recordSceneViewport(const bgi::Rect& rectangle);

// The BGI viewport back to the whole screen; the scene's stays recorded.
void useWholeScreen();

// The corner of the scene's viewport: a screen point minus it is the point a
// command of the scene gives.
Point16 sceneOrigin();

// Draws in the scene's viewport for as long as it lives; the whole screen after.
class InSceneViewport {
public:
    InSceneViewport();
    ~InSceneViewport();
    InSceneViewport(const InSceneViewport&) = delete;
    InSceneViewport& operator=(const InSceneViewport&) = delete;
};

// Draws on the whole screen for as long as it lives (the text window lies in
// screen coordinates); the viewport in force before after.
class OnWholeScreen {
public:
    OnWholeScreen();
    ~OnWholeScreen();
    OnWholeScreen(const OnWholeScreen&) = delete;
    OnWholeScreen& operator=(const OnWholeScreen&) = delete;

private:
    int left_, top_, right_, bottom_, clip_;
};

}  // namespace render
