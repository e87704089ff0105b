// Arbitrary bytes through the .CHR font reader: nothing may crash or read past
// the bytes, and a face it accepts writes out and reads back the same.
//
// Run: build/fuzz/fuzz/chr_fuzz -max_len=4096 CORPUS_DIR
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/bgi/chr_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    bgi::fonts::StrokeFace face;
    std::string why;
    if (!bgi::fonts::readChrFont(std::string_view(reinterpret_cast<const char*>(data), size), &face, &why)) return 0;
    // Characters may share their strokes in a file; written apart they may not fit.
    const std::string written = bgi::fonts::writeChrFont(face);
    if (written.empty()) return 0;
    bgi::fonts::StrokeFace again;
    if (!bgi::fonts::readChrFont(written, &again, &why)) std::abort();
    // The writer keeps whole units, which the reader only ever gives.
    again.name = face.name;
    if (!(again == face)) std::abort();
    return 0;
}
