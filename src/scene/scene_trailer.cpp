/*
 * Keeps one process-wide byte string, empty at first, which is replaced whole, emptied or read by
 * reference.
 */
#include "scene/scene_trailer.h"

#include <utility>

namespace scene {

namespace {
std::string& trailerBytes() {
    static std::string bytes;
    return bytes;
}
}  // namespace

const std::string& trailer() { return trailerBytes(); }
void setTrailer(std::string bytes) { trailerBytes() = std::move(bytes); }
void clearTrailer() { trailerBytes().clear(); }

}  // namespace scene
