// Text from a file made safe for a terminal: control bytes written as escapes.
#pragma once

#include <string>
#include <string_view>

namespace printable {

// Control bytes (below 32 except tab, and 127) as "\xNN" with two lower-case hex
// digits, a backslash as "\\"; every other byte as it is. The result says the
// exact bytes yet cannot move the cursor, set a title or ring the bell.
std::string escaped(std::string_view bytes);

}  // namespace printable
