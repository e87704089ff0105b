/*
 * Opens SDL at run time and looks up each function of the header's table by name, giving the rest
 * of the program a Library of function pointers to call through. load() runs openLibrary() once
 * and keeps its result or its error text; loaded() only reports that result and never opens
 * anything.
 */
#include "platform/host/sdl_library.h"

#include <dlfcn.h>

namespace sdl {

namespace {

bool resolve(void* handle, const char* soname, Library* library, std::string* error) {
#define QUORVA_SDL_RESOLVE(name)                                                             \
    library->name = reinterpret_cast<decltype(library->name)>(dlsym(handle, "SDL_" #name)); \
    if (!library->name) {                                                                    \
        *error = std::string("the window library ") + soname + " has no SDL_" #name;       \
        return false;                                                                        \
    }
    QUORVA_SDL_FUNCTIONS(QUORVA_SDL_RESOLVE)
#undef QUORVA_SDL_RESOLVE
    return true;
}

Library library;
bool opened = false;
std::string loadError;

}  // namespace

bool openLibrary(const char* soname, Library* library, std::string* error) {
    void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        *error = std::string("the window library ") + soname +
                 " cannot be loaded (Debian package libsdl2-2.0-0)" +
                 (why ? std::string(": ") + why : std::string());
        return false;
    }
    // On success the handle stays open, since the pointers in `library` lead into it. On failure
    // they are cleared before dlclose() would leave them dangling.
    if (resolve(handle, soname, library, error)) return true;
    *library = Library{};
    dlclose(handle);
    return false;
}

const Library* load(std::string* error) {
    // Tried once per process: a missing library stays missing.
    static const bool ok = (opened = openLibrary(kSoname, &library, &loadError));
    if (!ok && error) *error = loadError;
    return ok ? &library : nullptr;
}

const Library* loaded() { return opened ? &library : nullptr; }

}  // namespace sdl
