// Extents of a shape's ink.
#include <algorithm>

#include "glyph_geometry.h"

namespace fontgen {

InkSpan inkSpan(const Shape& shape) {
    // Starts inverted so the first point replaces both ends; a shape without points leaves it
    // inverted, which empty() tests for.
    InkSpan span{1e9, -1e9};
    for (const Polyline& stroke : shape.strokes)
        for (const Point& p : stroke) span = {std::min(span.min, p.x), std::max(span.max, p.x)};
    return span;
}

// With y upwards, min is the lowest point, which hersheyPeriodGlyphs moves onto the descender line
// for the underscore.
InkSpan inkSpanY(const Shape& shape) {
    InkSpan span{1e9, -1e9};
    for (const Polyline& stroke : shape.strokes)
        for (const Point& p : stroke) span = {std::min(span.min, p.y), std::max(span.max, p.y)};
    return span;
}

}  // namespace fontgen
