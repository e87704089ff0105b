// Modes whose subsystems are still being built. Each moves to its own file when built.
#include <cstdio>

#include "app/command_line.h"

namespace app {

namespace {
int notBuiltYet(const char* what) {
    std::fprintf(stderr, "quorva: %s is not built yet\n", what);
    return 1;
}
}  // namespace

int runEditor(const CommandLine&) { return notBuiltYet("the editor"); }

}  // namespace app
