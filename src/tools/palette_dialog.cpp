// The palette dialog: the sixteen palette slots beside the 64 EGA colours; a
// slot clicked, then a colour, changes the screen at once.
#include <array>
#include <string>
#include <vector>

#include "platform/bgi/ega_adapter.h"
#include "platform/bgi/graphics.h"
#include "render/drawing_state.h"
#include "toolkit/screen_objects.h"
#include "toolkit/small_panels.h"
#include "tools/append_command.h"
#include "tools/style_dialogs.h"
#include "tools/style_support.h"

namespace tools {

namespace {


// The layout puts eight to a row, which makes two rows of slots and eight rows of colour chips.
// The last chip row starts at 152 + 7 * 20 = 292.
constexpr int kSlots = 16;
constexpr int kEgaColours = 64;
constexpr int kPerRow = 8;
constexpr int kLeft = 104;
constexpr int kSlotTop = 64, kSlotWidth = 32, kSlotHeight = 24, kSlotPitchY = 36;
constexpr int kChipTop = 152, kChipWidth = 32, kChipHeight = 16, kChipPitchY = 20;
constexpr int kPitchX = 40;
constexpr int kButtonCol = 60;

// A hit's number tells its group: 0 to 15 are slots, 16 to 79 colour chips, 80 is Ok and 81
// Cancel.
enum Target { kFirstSlot = 0, kFirstChip = kSlots, kOk = kFirstChip + kEgaColours, kCancel, kTargetCount };

using Palette = std::array<int, kSlots>;

Palette currentPalette() {
    bgi::palettetype p;
    bgi::getpalette(&p);
    Palette values{};
    // Keeps the low six bits, which brings each entry into 0 to 63 so it can be compared with a
    // chip number; the entries are signed chars and could otherwise come out negative.
    for (int k = 0; k < kSlots; ++k) values[k] = p.colors[k] & 0x3F;
    return values;
}

void setPalette(const Palette& values) {
    bgi::palettetype p;
    // setallpalette reads the number of entries from size, so it has to be set along with the
    // colours.
    p.size = kSlots;
    for (int k = 0; k < kSlots; ++k) p.colors[k] = static_cast<signed char>(values[k]);
    bgi::setallpalette(&p);
}

// Slot 10 is the third of the second row: x = 104 + 2 * 40 = 184 and y = 64 + 36 = 100.
bgi::Rect slotRect(int slot) {
    const int x = kLeft + (slot % kPerRow) * kPitchX, y = kSlotTop + (slot / kPerRow) * kSlotPitchY;
    return toolkit::pixelRect(x, y, x + kSlotWidth, y + kSlotHeight);
}

bgi::Rect chipRect(int value) {
    const int x = kLeft + (value % kPerRow) * kPitchX, y = kChipTop + (value / kPerRow) * kChipPitchY;
    return toolkit::pixelRect(x, y, x + kChipWidth, y + kChipHeight);
}

// The squared distance between two colours. It is used for comparing, so the square root can be
// left out.
int distance(ega::Rgb a, int r, int g, int b) {
    const int dr = a.r - r, dg = a.g - g, db = a.b - b;
    return dr * dr + dg * dg + db * db;
}

// A screen of sixteen colours cannot show the 64 at once: each chip is the
// checkerboard of the two slots whose mix comes nearest to its colour (one
// slot alone when it holds the colour itself).
std::array<int, 2> nearestMix(int value, const Palette& palette) {
    // Tries all 136 pairs with a <= b, including a slot paired with itself, and compares the
    // average of the two colours with the wanted one.
    const ega::Rgb want = ega::rgbOfEgaValue(value);
    std::array<int, 2> best{0, 0};
    int bestDistance = -1;
    for (int a = 0; a < kSlots; ++a)
        for (int b = a; b < kSlots; ++b) {
            const ega::Rgb ca = ega::rgbOfEgaValue(palette[a]), cb = ega::rgbOfEgaValue(palette[b]);
            // Doubling leaves room for a tie-break of 1 against real pairs. An exact match scores
            // 0 with a single slot and 1 with a mix of two, so the plain colour wins; between
            // equal scores the pair found first stays.
            const int d = distance(want, (ca.r + cb.r) / 2, (ca.g + cb.g) / 2, (ca.b + cb.b) / 2) * 2 + (a != b);
            if (bestDistance < 0 || d < bestDistance) {
                bestDistance = d;
                best = {a, b};
            }
        }
    return best;
}

void drawChip(int value, const Palette& palette, bool selected) {
    const bgi::Rect r = chipRect(value);
    const std::array<int, 2> mix = nearestMix(value, palette);
    // Fills the inside and leaves the edge to the frame below. Neighbouring pixels differ in the
    // parity of x + y, which alternates the two slots; when both are the same slot the chip comes
    // out plain. The numbers drawn are slots, not EGA values.
    for (int y = r.y0 + 1; y < r.y1; ++y)
        for (int x = r.x0 + 1; x < r.x1; ++x) bgi::putpixel(x, y, mix[(x + y) & 1]);
    bgi::setcolor(selected ? bgi::WHITE : bgi::BLACK);
    bgi::rectangle(r.x0, r.y0, r.x1, r.y1);
}

// Redrawn whole after each click, because changing one slot can change the best mix for many
// chips. A slot of -1 means that none is selected yet.
std::array<bgi::Rect, kTargetCount> drawDialog(const Palette& palette, int slot) {
    toolkit::Painter& p = toolkit::painter();
    std::array<bgi::Rect, kTargetCount> targets;
    p.cellPanel(6, 11, 41, 73, {.bevel = true});
    p.textAt(7, 35, bgi::BLUE, "Color Palette");
    for (int k = 0; k < kSlots; ++k) {
        const bgi::Rect r = slotRect(k);
        p.panel(r.x0 - 3, r.y0 - 3, r.x1 + 3, r.y1 + 3, {.edge = true, .frame = k == slot, .raised = k == slot});
        // Filled with the slot number itself, so the box shows whatever colour the slot holds on
        // the screen now.
        toolkit::fillSolid(r.x0, r.y0, r.x1, r.y1, k);
        targets[kFirstSlot + k] = r;
    }
    for (int v = 0; v < kEgaColours; ++v) {
        // The test for slot >= 0 comes first and keeps palette[-1] from being read before a slot
        // has been chosen.
        drawChip(v, palette, slot >= 0 && palette[slot] == v);
        targets[kFirstChip + v] = chipRect(v);
    }
    const std::string status = slot < 0 ? "Click a slot," : "Slot " + std::to_string(slot);
    const std::string value = slot < 0 ? "then a colour" : "= " + std::to_string(palette[slot]);
    p.textAt(18, 56, bgi::BLACK, status);
    p.textAt(20, 56, bgi::BLACK, value);
    targets[kOk] = toolkit::cellButton(27, kButtonCol, kButtonCol + 7, kButtonCol + 3, bgi::BLACK, "Ok");
    targets[kCancel] = toolkit::cellButton(32, kButtonCol, kButtonCol + 7, kButtonCol + 1, bgi::BLACK, "Cancel");
    return targets;
}

// a for one changed slot, Q for more, then in force as a redraw sets it.
void storePalette(const Palette& before, const Palette& after) {
    // Compares the two end states, so a slot changed and then set back counts as unchanged, and
    // with no difference left nothing is stored.
    std::vector<int> changed;
    for (int k = 0; k < kSlots; ++k)
        if (before[k] != after[k]) changed.push_back(k);
    if (changed.empty()) return;
    const scene::CommandKind kind =
        changed.size() == 1 ? scene::CommandKind::OnePalette : scene::CommandKind::SetPalette;
    // If slot 3 alone went to colour 20, the numbers are 3 and 20; with two or more changes all
    // sixteen values go in, the unchanged ones too.
    if (kind == scene::CommandKind::OnePalette)
        appendAndDraw(kind, {changed[0], after[changed[0]]});
    else
        appendAndDraw(kind, std::span<const int>(after.data(), after.size()));
}

}  // namespace

void paletteDialog() {
    // Kept untouched through the loop: it is what Cancel returns to and what storePalette compares
    // against.
    const Palette entry = currentPalette();
    Palette palette = entry;
    int slot = -1;
    render::saveGraphicsState();
    toolkit::screen().saveScreen();
    int chosen = 0;
    for (;;) {
        chosen = waitForChoice(drawDialog(palette, slot));
        if (chosen < 0 || chosen == kOk || chosen == kCancel) break;
        if (chosen < kFirstChip) {
            slot = chosen - kFirstSlot;
        } else if (slot >= 0) {
            // Chip 79 stands for colour 79 - 16 = 63. A colour clicked before any slot matches
            // neither branch and is ignored.
            palette[slot] = chosen - kFirstChip;
            bgi::setpalette(slot, palette[slot]);
        }
        // The button must come up before the next turn, or the same press could be taken as
        // another click.
        toolkit::mouse().waitRelease();
    }
    render::restoreGraphicsState();
    toolkit::screen().restoreScreen();
    // Taken back first: what is stored is put in force as a redraw would.
    setPalette(entry);
    // After Cancel or a negative answer the entry palette just set is the final state; after Ok,
    // storePalette applies the differences on top of it.
    if (chosen == kOk) storePalette(entry, palette);
    toolkit::mouse().waitRelease();
}

}  // namespace tools
