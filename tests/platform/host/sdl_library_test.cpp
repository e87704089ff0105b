// The window library is opened at run time: what happens when it is missing or
// is not the library it claims to be.
#include <gtest/gtest.h>

#include <string>

#include "platform/host/sdl_library.h"

namespace {

struct Case {
    const char* what;
    const char* soname;
    const char* reasonPart;
};

TEST(SdlLibrary, RefusesWhatIsNotTheWindowLibrary) {
    static const Case kCases[] = {
        {"missing file", "libquorva-no-such-library.so.0", "cannot be loaded (Debian package libsdl2-2.0-0)"},
        {"another library", "libz.so.1", "has no SDL_"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        sdl::Library library;
        std::string error;
        EXPECT_FALSE(sdl::openLibrary(c.soname, &library, &error));
        EXPECT_NE(error.find(c.soname), std::string::npos) << error;
        EXPECT_NE(error.find(c.reasonPart), std::string::npos) << error;
        EXPECT_EQ(library.CreateWindow, nullptr);
    }
}

TEST(SdlLibrary, ResolvesEveryFunctionOfTheRealLibrary) {
    sdl::Library library;
    std::string error;
    ASSERT_TRUE(sdl::openLibrary(sdl::kSoname, &library, &error)) << error;
#define QUORVA_SDL_CHECK(name) EXPECT_NE(library.name, nullptr) << #name;
    QUORVA_SDL_FUNCTIONS(QUORVA_SDL_CHECK)
#undef QUORVA_SDL_CHECK
}

}  // namespace
