// Mouse fields: the areas of the scene a click on a terminal sends text from,
// made by the Mouse command and by buttons with Mouse Area. The tool that makes
// one, showing them all, and killing them.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/pointer_tracking.h"

namespace tools {

// A field of the scene: the record that made it and its corners.
struct MouseField {
    int32_t record = 0;
    Point first, last;
};

// The fields a terminal holds at the end of the scene, in scene order: every
// Mouse record and every button drawn while the button style had Mouse Area,
// after the last Kill Mouse Fields. Loads records into the current record.
std::vector<MouseField> sceneFields();

// Outlines each field, dashed, with its number (from 1) in its corner; drawn
// in XOR so it shows on any colour. The caller restores the screen.
void outlineFields(const std::vector<MouseField>& fields);

// The field (its index) whose rectangle holds the point, the last one drawn
// where fields overlap; -1 for none.
int fieldAt(const std::vector<MouseField>& fields, Point p);

void mouseFieldTool();  // u: a rectangle, the host text and two flags; stores 1M
void showFields();      // Alt-M: the outlines until a key or a click

// With no field in the scene, says so and returns true.
bool reportNoFields(const std::vector<MouseField>& fields);
void killFields();      // Alt-K: stores 1K

}  // namespace tools
