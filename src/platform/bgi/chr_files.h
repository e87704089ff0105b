// Stroked font files (.CHR) of the period graphics library: reading them into a
// face, writing a face as one, and the folder of the user's own font files.
#pragma once

#include <string>
#include <string_view>

#include "platform/bgi/stroke_faces.h"

namespace bgi::fonts {

// Reads a .CHR file. Gives false with the reason in `why` when the bytes are not
// a stroked font (bad signature, a header or table past the end, a character
// without its end operation, counts out of range).
bool readChrFont(std::string_view bytes, StrokeFace* face, std::string* why);

// The .CHR bytes of `face`: coordinates rounded to whole font units (the format
// holds -64 to 63). Empty when the strokes need more than the format's 64 KiB.
std::string writeChrFont(const StrokeFace& face);

// Uses the period font files found in `folder` (TRIP.CHR ... BOLD.CHR, names
// matched without regard to case); fonts whose file is missing stay built in. A
// file that is not a font is refused with one line on stderr naming it, and its
// font stays built in. The empty folder name means none: every font built in.
void useFontFolder(const std::string& folder);
// Why `folder` cannot be a folder of font files given by the user: it does not
// exist, is no folder, or holds none of the font files. Empty when it can.
std::string fontFolderRefusal(const std::string& folder);

}  // namespace bgi::fonts
