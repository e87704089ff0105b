/*
 * Draws a cubic curve as a chain of straight lines by weighting four control points with Bernstein
 * polynomials. At each step drawBezier gets four weights from bernstein, whose coefficient comes
 * from binomial and, below that, factorial. The pixel reached becomes the start of the next line.
 */
#include "render/bezier.h"

#include "platform/bgi/graphics.h"

namespace render {

int16_t factorial(int16_t n) {
    // Fits int16_t up to 7! = 5040; the cubic curve needs no more than 3! = 6.
    int16_t result = 1;
    for (int16_t k = 2; k <= n; ++k) result = static_cast<int16_t>(result * k);
    return result;
}

int16_t binomial(int16_t n, int16_t k) {
    return static_cast<int16_t>(factorial(n) / (factorial(k) * factorial(static_cast<int16_t>(n - k))));
}

float bernstein(int16_t j, int16_t n, float t) {
    // Every product is rounded to single precision, as the curve's points depend on it.
    volatile float value = static_cast<float>(binomial(n, j));
    // The factors t come before the factors 1 - t, and another order could round differently. For
    // j = 1, n = 3, t = 0.5 the value goes 3, 1.5, 0.75, 0.375.
    for (int16_t k = 0; k < j; ++k) value = value * t;
    const float oneMinusT = 1.0f - t;
    for (int16_t k = 0; k < n - j; ++k) value = value * oneMinusT;
    return value;
}

void drawBezier(int16_t segments, float x1, float y1, float x2, float y2, float x3, float y3,
                float x4, float y4) {
    if (segments <= 0) return;
    // The control points lose their fractions before the weighting, not only the results after it.
    const float xs[4] = {static_cast<float>(static_cast<int>(x1)), static_cast<float>(static_cast<int>(x2)),
                         static_cast<float>(static_cast<int>(x3)), static_cast<float>(static_cast<int>(x4))};
    const float ys[4] = {static_cast<float>(static_cast<int>(y1)), static_cast<float>(static_cast<int>(y2)),
                         static_cast<float>(static_cast<int>(y3)), static_cast<float>(static_cast<int>(y4))};
    int previousX = 0, previousY = 0;
    // Visits segments + 1 points; the first one only sets where the first line starts.
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        volatile float x = 0.0f, y = 0.0f;
        for (int16_t j = 0; j < 4; ++j) {
            const float basis = bernstein(j, 3, t);
            volatile float termX = xs[j] * basis;
            volatile float termY = ys[j] * basis;
            x = x + termX;
            y = y + termY;
        }
        const int px = static_cast<int>(x), py = static_cast<int>(y);
        if (i > 0) bgi::line(previousX, previousY, px, py);
        previousX = px;
        previousY = py;
    }
}

}  // namespace render
