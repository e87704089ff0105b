// The built-in stroked faces (from the generated font data) and the face in use
// for each font number.
#include "platform/bgi/stroke_faces.h"

#include <memory>
#include <optional>

#include "font_data.h"

namespace bgi::fonts {

namespace {

// Turns the generated stroke data into faces and picks the one each font number draws with.
// builtInFace converts a font on its first request and keeps the result; strokeFace prefers a face
// installed by useFace and otherwise falls back to builtInFace. All of them share one static Faces
// object indexed by font - 1, so font must be 1 to 10.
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
    uint32_t pointCount = 0;
    for (const fontdata::StrokeGlyph& g : data.glyphs) pointCount += g.present ? g.pointCount : 0;
    face.points.reserve(pointCount);
    for (int c = 0; c < 256; ++c) {
        const fontdata::StrokeGlyph& g = data.glyphs[c];
        if (!g.present) continue;
        // firstPoint is rebased from the shared point table to this face's own vector, so it must
        // be taken before the points are appended: after a first glyph of 5 points, the next one
        // starts at 5.
        face.glyphs[size_t(c)] = {uint32_t(face.points.size()), g.pointCount, g.width};
        for (uint32_t k = 0; k < g.pointCount; ++k) {
            const fontdata::StrokePoint& p = fontdata::kStrokePoints[g.firstPoint + k];
            // Coordinates are copied unscaled, which holds only while both kSubunits agree, as
            // asserted above.
            face.points.push_back({p.x, p.y, p.penDown != 0});
        }
    }
    return face;
}

// A face is made from the font data on its first use: most runs draw in one
// font or none.
struct Faces {
    std::array<std::unique_ptr<StrokeFace>, 10> builtIn;
    std::array<std::optional<StrokeFace>, 10> fromFiles;
    std::array<FaceOrigin, 10> origins;
};

Faces& faces() {
    static Faces all;
    return all;
}

}  // namespace

const StrokeFace& builtInFace(int font) {
    std::unique_ptr<StrokeFace>& face = faces().builtIn[size_t(font - 1)];
    if (!face) face = std::make_unique<StrokeFace>(faceFromData(fontdata::kStrokeFonts[font - 1]));
    return *face;
}

const StrokeFace& strokeFace(int font) {
    const std::optional<StrokeFace>& fromFile = faces().fromFiles[size_t(font - 1)];
    return fromFile ? *fromFile : builtInFace(font);
}

const FaceOrigin& faceOrigin(int font) { return faces().origins[size_t(font - 1)]; }

void useFace(int font, StrokeFace face, const std::string& path) {
    faces().fromFiles[size_t(font - 1)] = std::move(face);
    faces().origins[size_t(font - 1)] = {false, path};
}

void useBuiltInFaces() {
    Faces& all = faces();
    // This destroys the file faces, so references strokeFace returned to them end here; built-in
    // faces stay cached and keep their addresses.
    all.fromFiles = {};
    all.origins = {};
}

const char* fontFileName(int font) { return fontdata::kStrokeFonts[font - 1].bgiName; }
const char* fontDescription(int font) { return kDescriptions[font - 1]; }

}  // namespace bgi::fonts
