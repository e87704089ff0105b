// libSDL2 opened at run time, the first time a window or a sound needs it, so
// batch modes and replay never load the window library and its dependencies.
#pragma once

#include <SDL2/SDL.h>

#include <string>

namespace sdl {

// Every SDL function the program calls, one row each.
#define QUORVA_SDL_FUNCTIONS(X) \
    X(CloseAudioDevice)         \
    X(CreateRenderer)           \
    X(CreateTexture)            \
    X(CreateWindow)             \
    X(Delay)                    \
    X(DestroyRenderer)          \
    X(DestroyTexture)           \
    X(DestroyWindow)            \
    X(GetCurrentVideoDriver)    \
    X(GetError)                 \
    X(GetKeyboardFocus)         \
    X(GetModState)              \
    X(GetMouseFocus)            \
    X(GetRendererOutputSize)    \
    X(GetWindowSize)            \
    X(HideWindow)               \
    X(InitSubSystem)            \
    X(OpenAudioDevice)          \
    X(PauseAudioDevice)         \
    X(PollEvent)                \
    X(PushEvent)                \
    X(QuitSubSystem)            \
    X(RenderClear)              \
    X(RenderCopy)               \
    X(RenderPresent)            \
    X(SetError)                 \
    X(SetHint)                  \
    X(SetRenderDrawColor)       \
    X(SetWindowTitle)           \
    X(ShowCursor)               \
    X(ShowWindow)               \
    X(StopTextInput)            \
    X(UpdateTexture)            \
    X(WarpMouseInWindow)        \
    X(getenv)

struct Library {
#define QUORVA_SDL_POINTER(name) decltype(&SDL_##name) name = nullptr;
    QUORVA_SDL_FUNCTIONS(QUORVA_SDL_POINTER)
#undef QUORVA_SDL_POINTER
};

// The soname the program opens; the dynamic loader's usual search finds it.
inline constexpr const char* kSoname = "libSDL2-2.0.so.0";

// Opens `soname` and resolves every function into `library`; false with the
// reason in `error` when the file is missing or lacks a function.
bool openLibrary(const char* soname, Library* library, std::string* error);

// Opens the library once and resolves every function. Null when it cannot be
// had; `error` then says what is missing and which package brings it.
const Library* load(std::string* error);
// The library once load() succeeded; null before.
const Library* loaded();

}  // namespace sdl
