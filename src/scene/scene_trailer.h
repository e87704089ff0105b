// The bytes of a .RIP file from its Ctrl-Z to its end (the SAUCE metadata record
// that art archives append). They are no command, so they live beside the table,
// kept with the scene and written back after it, byte for byte, by every save.
#pragma once

#include <string>

namespace scene {

const std::string& trailer();
void setTrailer(std::string bytes);
// New File and every load start without one.
void clearTrailer();

}  // namespace scene
