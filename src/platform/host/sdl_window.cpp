/*
 * Runs the SDL window: SDL events become BIOS keys and mouse driver input, and the visual page and
 * the status strip become textures on the screen. open() loads SDL, builds the window and installs
 * the warp hook; close() undoes this, also after a failed open(). In between, pumpEvents() sends
 * each waiting event through handle(), and presentIfChanged() draws when something differs from
 * the last frame. Both work on the shared `w` and do nothing while its window pointer is null.
 */
#include "platform/host/sdl_window.h"

#include <vector>

#include "platform/bgi/ega_adapter.h"
#include "platform/host/frame_composer.h"
#include "platform/host/key_codes.h"
#include "platform/host/key_table.h"
#include "platform/host/keyboard.h"
#include "platform/host/mouse_driver.h"
#include "platform/host/sdl_library.h"
#include "platform/host/status_strip.h"
#include "platform/host/window_geometry.h"
#include "platform/host/zoom_view.h"

namespace display::window {

namespace {

constexpr uint64_t kStripIntervalMs = 50;

// Set by open(); every other call runs only while a window exists.
const sdl::Library* api = nullptr;

// The presented* fields describe the last frame drawn; presentIfChanged() compares them with the
// current state to decide on a new one.
struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_Texture* stripTexture = nullptr;
    bool squarePixels = false;
    bool closeRequested = false;
    bool forcePresent = true;
    uint64_t presentedChange = 0;
    uint64_t presentedViewChange = 0;
    mousedrv::PointerState presentedPointer{-1, -1, false};
    uint64_t presentedAtMs = 0;
    uint64_t stripAskedAtMs = 0;
    std::vector<uint32_t> frame;  // made when the window opens: batch runs never need it
    std::vector<uint32_t> stripFrame;
};

Window w;

// In window coordinates, the unit of SDL's mouse events and warps. present() works from the
// renderer's output size instead, which counts pixels and can differ. The size is asked for on
// each call, so a resize needs no bookkeeping.
Rect pictureInWindow() {
    int ww = 0, wh = 0;
    api->GetWindowSize(w.window, &ww, &wh);
    return pictureRect({ww, wh}, w.squarePixels);
}

// Moves the real pointer when the program sets the driver's position, but only
// while the window has the focus, so another application's pointer is left alone.
void warpPointer(int x, int y) {
    if (!w.window) return;
    if (api->GetMouseFocus() != w.window && api->GetKeyboardFocus() != w.window) return;
    followPointer(x, y);  // a zoomed view moves to show where the pointer was put
    int px = 0, py = 0, wx = 0, wy = 0;
    // Comes after followPointer(), because the picture position depends on the part of the screen
    // the zoomed view shows.
    screenToPicture(x, y, &px, &py);
    screenToWindow(pictureInWindow(), px, py, &wx, &wy);
    api->WarpMouseInWindow(w.window, wx, wy);
}

// Packs SDL's modifiers into the BIOS shift flag byte; KMOD_CTRL and KMOD_ALT match the key on
// either side. Left Shift with Caps Lock on gives 0x02 | 0x40 = 0x42.
uint8_t shiftFlagsOf(SDL_Keymod mods) {
    uint8_t flags = 0;
    if (mods & KMOD_RSHIFT) flags |= 0x01;
    if (mods & KMOD_LSHIFT) flags |= 0x02;
    if (mods & KMOD_CTRL) flags |= 0x04;
    if (mods & KMOD_ALT) flags |= 0x08;
    if (mods & KMOD_SCROLL) flags |= 0x10;
    if (mods & KMOD_NUM) flags |= 0x20;
    if (mods & KMOD_CAPS) flags |= 0x40;
    return flags;
}

void deliverKey(uint16_t code, host::InputObserver* observer) {
    bios::pushKey(code);
    if (observer) observer->key(code);
}

void movePointerTo(int wx, int wy, host::InputObserver* observer) {
    int px = 0, py = 0, x = 0, y = 0;
    windowToScreen(pictureInWindow(), wx, wy, &px, &py);
    pictureToScreen(px, py, &x, &y);
    mousedrv::PointerState before = mousedrv::pointerState();
    mousedrv::injectMotion(x, y);
    // The view and the observer get the position the driver reports after the motion, not the one
    // asked for, and the observer hears nothing when that position stayed the same.
    followPointer(mousedrv::pointerState().x, mousedrv::pointerState().y);
    mousedrv::PointerState after = mousedrv::pointerState();
    if (observer && (after.x != before.x || after.y != before.y)) observer->motion(after.x, after.y);
}

// SDL counts left, middle, right as 1, 2, 3; the driver counts left, right, middle as 0, 1, 2.
// Other buttons give -1, which handle() drops.
int driverButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

void handle(const SDL_Event& e, host::InputObserver* observer) {
    switch (e.type) {
        case SDL_QUIT:
            w.closeRequested = true;
            // Closing the window also reaches the program as an ordinary key, besides the flag
            // that closeRequested() returns.
            deliverKey(keys::kAltX, observer);
            break;
        case SDL_KEYDOWN: {
            // Flags before the key, so that they are already up to date when the key is pushed. A
            // code of 0 means there is nothing to deliver.
            bios::setShiftFlags(shiftFlagsOf(api->GetModState()));
            uint16_t code = keys::biosCodeFor(e.key.keysym.sym, e.key.keysym.mod);
            if (code) deliverKey(code, observer);
            break;
        }
        case SDL_KEYUP:
            bios::setShiftFlags(shiftFlagsOf(api->GetModState()));
            if (e.key.keysym.sym == SDLK_m) setLoupe(false);  // the loupe shows while m is held
            break;
        case SDL_MOUSEMOTION:
            movePointerTo(e.motion.x, e.motion.y, observer);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int button = driverButton(e.button.button);
            if (button < 0) break;
            // Motion first, so the press or release takes effect where SDL saw it even if no
            // motion event came before, and the observer gets the two in that order.
            movePointerTo(e.button.x, e.button.y, observer);
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            mousedrv::injectButton(button, down);
            if (observer) observer->button(button, down);
            break;
        }
        case SDL_MOUSEWHEEL: {
            // SDL counts away from the user as positive, the driver toward.
            const int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? e.wheel.y : -e.wheel.y;
            // One notch away from the user normally has y = 1 and becomes -1. A purely horizontal
            // scroll has y = 0 and is dropped.
            if (notches == 0) break;
            mousedrv::injectWheel(notches);
            if (observer) observer->wheel(notches);
            break;
        }
        case SDL_WINDOWEVENT:
            // Neither event changes the page or the strip, so the change counters alone would not
            // bring the redraw the window needs.
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                w.forcePresent = true;
            break;
        default:
            break;
    }
}

// The strip's pixel values as RGB: colour numbers through the palette, its own
// colours fixed.
void composeStrip(const ColourTable& colours) {
    const uint8_t* pixels = strip::pixels();
    for (size_t i = 0; i < w.stripFrame.size(); ++i) {
        const uint8_t v = pixels[i];
        w.stripFrame[i] = v < 16                  ? colours[v]
                          : v == strip::kText     ? 0xFFE0E0E0u
                          : v == strip::kEdge     ? 0xFF808080u
                                                  : 0xFF303030u;
    }
}

void present(uint64_t nowMs) {
    mousedrv::PointerState pointer = mousedrv::pointerState();
    w.presentedChange = ega::changeCount();
    w.presentedViewChange = zoomChangeCount();
    w.presentedPointer = pointer;
    w.presentedAtMs = nowMs;
    w.forcePresent = false;
    const ColourTable colours = currentColours();
    composeFrame(ega::constPagePixels(ega::visualPage()), colours, pointer, w.frame.data());
    api->UpdateTexture(w.texture, nullptr, w.frame.data(), ega::kWidth * sizeof(uint32_t));
    composeStrip(colours);
    api->UpdateTexture(w.stripTexture, nullptr, w.stripFrame.data(), strip::kWidth * sizeof(uint32_t));
    int ow = 0, oh = 0;
    api->GetRendererOutputSize(w.renderer, &ow, &oh);
    Rect r = pictureRect({ow, oh}, w.squarePixels);
    SDL_Rect target{r.x, r.y, r.width, r.height};
    api->SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
    api->RenderClear(w.renderer);
    api->RenderCopy(w.renderer, w.texture, nullptr, &target);
    Rect s = stripRect({ow, oh}, w.squarePixels);
    SDL_Rect stripTarget{s.x, s.y, s.width, s.height};
    api->RenderCopy(w.renderer, w.stripTexture, nullptr, &stripTarget);
    api->RenderPresent(w.renderer);
}

// SDL falls back to an invisible driver when it cannot reach the display for a
// moment; an editor nobody can see is no use, so try again, then give up.
bool startVideo() {
    // A driver named in the environment is accepted whatever it is, so an explicit "dummy" or
    // "offscreen" still works.
    const char* chosen = api->getenv("SDL_VIDEODRIVER");
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (api->InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        std::string driver = api->GetCurrentVideoDriver() ? api->GetCurrentVideoDriver() : "";
        if ((chosen && *chosen) || (driver != "offscreen" && driver != "dummy")) return true;
        // Shut down before the next try, or SDL would keep the invisible driver and not choose
        // again. Five tries with 50 ms after each make 250 ms of waiting at most.
        api->QuitSubSystem(SDL_INIT_VIDEO);
        api->Delay(50);
    }
    // Sets the text that fail() reads with GetError(), as no SDL call has failed on this path.
    api->SetError("no display to show a window on");
    return false;
}

bool fail(const char* what, std::string* error) {
    // The message is read before close(), whose SDL calls could replace it.
    if (error) *error = std::string(what) + ": " + api->GetError();
    close();
    return false;
}

}  // namespace

bool open(const host::WindowOptions& options, std::string* error) {
    api = sdl::load(error);
    if (!api) return false;
    if (!startVideo()) return fail("cannot start the display", error);
    // Also clears an old closeRequested. The old pointers are overwritten, not destroyed, so an
    // earlier window must have gone through close() first.
    w = Window{};
    w.frame.assign(ega::kPageBytes, 0);
    w.stripFrame.assign(size_t(strip::kWidth) * strip::kHeight, 0);
    w.squarePixels = options.squarePixels;
    Size size = initialWindowSize(options.scale, options.squarePixels);
    w.window = api->CreateWindow("Quorva", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                size.width, size.height, SDL_WINDOW_RESIZABLE);
    if (!w.window) return fail("cannot open the window", error);
    w.renderer = api->CreateRenderer(w.window, -1, 0);
    if (!w.renderer) w.renderer = api->CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
    if (!w.renderer) return fail("cannot draw in the window", error);
    // Sharp pixels: the picture is an enlarged pixel grid, not a photograph.
    api->SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // SDL applies the scaling hint when a texture is created, so the hint has to be set before
    // both textures are made.
    w.texture = api->CreateTexture(w.renderer, SDL_PIXELFORMAT_ARGB8888,
                                  SDL_TEXTUREACCESS_STREAMING, ega::kWidth, ega::kHeight);
    if (!w.texture) return fail("cannot draw in the window", error);
    w.stripTexture = api->CreateTexture(w.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                        strip::kWidth, strip::kHeight);
    if (!w.stripTexture) return fail("cannot draw in the window", error);
    // The driver's arrow is the only pointer users see, hidden when the program hides it.
    api->ShowCursor(SDL_DISABLE);
    // Keys come from key events (their scan codes matter), never from text input.
    api->StopTextInput();
    mousedrv::setWarpHook(warpPointer);
    // A modifier already held or locked when the window opens sends no key event, so the flags are
    // read once here.
    bios::setShiftFlags(shiftFlagsOf(api->GetModState()));
    return true;
}

void close() {
    if (!api) return;
    mousedrv::setWarpHook(nullptr);
    // Textures go before their renderer and the renderer before its window, because destroying a
    // renderer frees its textures too. The pointers are then cleared, so later calls that test
    // them do nothing.
    if (w.stripTexture) api->DestroyTexture(w.stripTexture);
    if (w.texture) api->DestroyTexture(w.texture);
    if (w.renderer) api->DestroyRenderer(w.renderer);
    if (w.window) api->DestroyWindow(w.window);
    w.texture = nullptr;
    w.stripTexture = nullptr;
    w.renderer = nullptr;
    w.window = nullptr;
    api->QuitSubSystem(SDL_INIT_VIDEO);
}

bool pumpEvents(host::InputObserver* observer) {
    if (!w.window) return false;
    bool any = false;
    SDL_Event e;
    while (api->PollEvent(&e)) {
        any = true;
        handle(e, observer);
    }
    return any;
}

void presentIfChanged(uint64_t nowMs, uint64_t minIntervalMs) {
    if (!w.window) return;
    mousedrv::PointerState pointer = mousedrv::pointerState();
    bool pointerChanged = pointer.x != w.presentedPointer.x || pointer.y != w.presentedPointer.y ||
                          pointer.visible != w.presentedPointer.visible;
    // Must come before strip::refresh(), which reports a change only once: if it ran and this
    // check then returned, the new strip would not be drawn until something else changed.
    if (nowMs - w.presentedAtMs < minIntervalMs) return;
    // The strip's content is asked for twenty times a second at most.
    bool stripChanged = false;
    if (nowMs - w.stripAskedAtMs >= kStripIntervalMs) {
        w.stripAskedAtMs = nowMs;
        stripChanged = strip::refresh();
    }
    bool changed = w.forcePresent || pointerChanged || stripChanged || ega::changeCount() != w.presentedChange ||
                   zoomChangeCount() != w.presentedViewChange;
    if (changed) present(nowMs);
}

void setTitle(const std::string& title) {
    if (w.window) api->SetWindowTitle(w.window, title.c_str());
}

void hide() {
    if (w.window) api->HideWindow(w.window);
}

void show() {
    if (!w.window) return;
    api->ShowWindow(w.window);
    w.forcePresent = true;
}

// Stays true once a quit event came, through close() as well, until open() resets `w`.
bool closeRequested() { return w.closeRequested; }

}  // namespace display::window
