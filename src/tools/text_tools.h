// The text tools: lines of graphics text typed at a clicked point (`@` commands)
// or at the current text position (`T` commands).
#pragma once

namespace tools {

// Where the lines of a typing run go.
enum class TextPlacement {
    AtPoint,         // each line an `@` at its own position, lines one text height apart
    AtTextPosition,  // each line a `T`, drawn where the text before it ended
};

// Types lines at (x, y) in the current font and colour, one stored command per
// Enter, until Escape (which takes away only the line being typed).
void enterText(TextPlacement placement, int x, int y);

void textAtPoint();            // t
void textAtCurrentPosition();  // Ctrl-T

}  // namespace tools
