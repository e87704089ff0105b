// The cubic Bezier curve of the Bezier command, drawn as a chain of lines in
// single precision, so the end points of its segments match the period program.
#pragma once

#include <cstdint>

namespace render {

int16_t factorial(int16_t n);
int16_t binomial(int16_t n, int16_t k);
float bernstein(int16_t j, int16_t n, float t);

// Draws `segments` lines with the current colour, line style and write mode.
void drawBezier(int16_t segments, float x1, float y1, float x2, float y2, float x3, float y3,
                float x4, float y4);

}  // namespace render
