// The two console services of the string helpers; kept apart so that code using
// only the string routines does not pull in the keyboard.
#include <cstdio>

#include "platform/keyboard.h"
#include "toolkit/strings.h"

namespace toolkit {

uint16_t waitKey() {
    while (!bios::kbhit()) {
    }
    return static_cast<uint16_t>(bios::bioskey(0));
}

void beep(char ch) {
    std::fputc(ch, stdout);
    std::fflush(stdout);
}

}  // namespace toolkit
