// The built-in stroked faces (from the generated font data) and the face in use
// for each font number.
#include "platform/stroke_faces.h"

#include "font_data.h"

namespace bgi::fonts {

namespace {

// Point coordinates are copied without scaling, so both units must agree; a mismatch stops the
// build.
static_assert(kSubunits == fontdata::kSubunits);

constexpr const char* kDescriptions[10] = {"triplex", "small",   "sans serif",     "gothic",  "script",
                                           "simplex", "triplex script", "complex", "European", "bold"};

StrokeFace faceFromData(const fontdata::StrokeFont& data) {
    StrokeFace face;
    face.name = data.bgiName;
    face.top = data.top;
    face.descender = data.descender;
    face.first = data.first;
    face.count = data.count;
    for (int c = 0; c < 256; ++c) {
        const fontdata::StrokeGlyph& g = data.glyphs[c];
        if (!g.present) continue;
        // The start index is taken before the glyph's points are added: after a first glyph of 12
        // points the next one starts at 12. Indexes count within the face, not the shared table.
        face.glyphs[size_t(c)] = {uint32_t(face.points.size()), g.pointCount, g.width};
        for (uint32_t k = 0; k < g.pointCount; ++k) {
            const fontdata::StrokePoint& p = fontdata::kStrokePoints[g.firstPoint + k];
            face.points.push_back({p.x, p.y, p.penDown != 0});
        }
    }
    return face;
}

// Built on first use. The built-in faces are kept beside the current ones, so that useBuiltInFaces
// can restore them without converting the font data again.
struct Faces {
    std::array<StrokeFace, 10> builtIn, current;
    std::array<FaceOrigin, 10> origins;
    Faces() {
        for (int f = 0; f < 10; ++f) builtIn[size_t(f)] = faceFromData(fontdata::kStrokeFonts[f]);
        current = builtIn;
    }
};

Faces& faces() {
    static Faces all;
    return all;
}

}  // namespace

// Font numbers here run from 1 to 10. Zero would wrap to a huge index, and nothing checks for it.
const StrokeFace& strokeFace(int font) { return faces().current[size_t(font - 1)]; }
const FaceOrigin& faceOrigin(int font) { return faces().origins[size_t(font - 1)]; }
const StrokeFace& builtInFace(int font) { return faces().builtIn[size_t(font - 1)]; }

void useFace(int font, StrokeFace face, const std::string& path) {
    // Overwrites the slot in place, so a reference from strokeFace then shows the new face.
    faces().current[size_t(font - 1)] = std::move(face);
    faces().origins[size_t(font - 1)] = {false, path};
}

void useBuiltInFaces() {
    Faces& all = faces();
    all.current = all.builtIn;
    all.origins = {};
}

const char* fontFileName(int font) { return fontdata::kStrokeFonts[font - 1].bgiName; }
const char* fontDescription(int font) { return kDescriptions[font - 1]; }

}  // namespace bgi::fonts
