// The polygon tool's limit: the vertices a stored polygon may have.
#pragma once

namespace tools {

// Vertices of one polygon, the closing one included: terminals keep no more.
constexpr int kMaxPolygonVertices = 512;

}  // namespace tools
