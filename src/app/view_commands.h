// The zoom view and the loupe: ways of looking at the screen that change
// nothing in it.
#pragma once

namespace app {

// z: the view magnified around the pointer, or plain again.
void toggleZoomView();
// + and -: a larger or smaller zoom factor while zoomed.
void zoomIn();
void zoomOut();
// m: the loupe, shown until the key is let go.
void showLoupe();

}  // namespace app
