/*
 * Describes the designer's controls as one constant table and derives drawing, hit-testing and
 * style changes from it. A click goes through controlAt to a table row; for the box kinds the
 * caller hands that row to toggleBox, and drawControls then paints everything again from the
 * style. No state is kept here: the caller's style is the only thing changed, and it decides how
 * each box, swatch and label looks. The frame must be drawn before the controls, since they are
 * painted on top of it.
 */
#include "buttons/designer_controls.h"

#include <iterator>
#include <string>

#include "toolkit/painter.h"
#include "toolkit/screen_objects.h"
#include "toolkit/small_panels.h"

namespace buttons {

namespace {

using render::ButtonStyle;
using K = ControlKind;
using L = LabelColour;

// These are palette colours for painting, not flag values. Numbers in fields are also written in
// kLabelOff.
constexpr int kLabelOff = 0;
constexpr int kLabelOn = 1;
constexpr int kTitleColour = 15;
constexpr int kBoxFill = 1;

// Bits of flags and flags2, as the controls use them.
constexpr FlagBit flag(render::ButtonFlag bit) { return {FlagWord::Flags, static_cast<uint16_t>(bit)}; }
// A bit carries its word with it because flags and flags2 can use the same mask for different
// things; the mask alone does not say which one is meant.
constexpr FlagBit flag2(render::ButtonFlag2 bit) { return {FlagWord::Flags2, static_cast<uint16_t>(bit)}; }
constexpr FlagBit kClipboard = flag(render::kClipboard), kInvert = flag(render::kInvert), kReset = flag(render::kReset),
    kChisel = flag(render::kChisel), kRecess = flag(render::kRecess), kDropshadow = flag(render::kDropShadow),
    kAutoclip = flag(render::kAutoClip), kUserIcon = flag(render::kUserIcon), kPlain = flag(render::kPlain),
    kBevel = flag(render::kBevel), kMouseArea = flag(render::kMouseArea), kUnderline = flag(render::kUnderline),
    kHotIcon = flag(render::kHotIcon), kAdjText = flag(render::kAdjustText), kRadioGroup = flag(render::kRadioGroup),
    kSunken = flag(render::kSunken);
constexpr FlagBit kCheckBox = flag2(render::kCheckBox), kHighlight = flag2(render::kHighlight),
    kExplode = flag2(render::kExplode), kLeftJustify = flag2(render::kLeftJustify),
    kRightJustify = flag2(render::kRightJustify);

// toggleBox and applyDefaultStyle walk this list to keep the types exclusive, so a new type has to
// be added here or it could stay on beside another.
constexpr FlagBit kButtonTypes[] = {kUserIcon, kClipboard, kPlain};
// The bits that depend on Mouse Area and are cleared with it. Highlight and Explode live in
// flags2, the other three in flags.
constexpr FlagBit kMouseOptions[] = {kInvert, kReset, kUnderline, kHighlight, kExplode};

constexpr bgi::Rect rect(int x0, int y0, int x1, int y1) {
    return {static_cast<int16_t>(x0), static_cast<int16_t>(y0), static_cast<int16_t>(x1), static_cast<int16_t>(y1)};
}

// The label normally changes colour with the bit. The justify boxes pass Black instead, so only
// their box shows the state.
constexpr DesignerControl box(K kind, std::string_view label, Cell cell, bgi::Rect hit, FlagBit bit,
                              L colour = L::FollowsBit) {
    return {.kind = kind, .label = label, .labelCell = cell, .hit = hit, .labelColour = colour, .bit = bit};
}
// An orientation box has no flag bit: its mask stays 0, and boxOn and toggleBox work with value
// instead.
constexpr DesignerControl orientation(std::string_view label, Cell cell, bgi::Rect hit, int16_t value) {
    return {.kind = K::Orientation, .label = label, .labelCell = cell, .hit = hit, .value = value};
}
// The member pointer lets one piece of code read and write whichever colour the row names. The
// title is kept apart from the label because labels are padded with spaces.
constexpr DesignerControl swatch(std::string_view label, Cell cell, bgi::Rect hit,
                                 int16_t ButtonStyle::*field, std::string_view title, L colour = L::Black) {
    return {.kind = K::Swatch, .label = label, .labelCell = cell, .hit = hit, .labelColour = colour,
            .field = field, .title = title};
}
// Here width is the number of characters in the field, such as 2 for Group# and 3 for Width.
constexpr DesignerControl number(std::string_view label, Cell cell, Cell fieldCell, int16_t width,
                                 bgi::Rect hit, int16_t ButtonStyle::*field) {
    return {.kind = K::Number, .label = label, .labelCell = cell, .hit = hit, .field = field,
            .fieldCell = fieldCell, .width = width};
}
// A button over one row of cells, from its label's column to lastCol.
constexpr DesignerControl button(std::string_view label, Cell cell, int16_t lastCol, bgi::Rect hit,
                                 Command command) {
    // For a command, width holds the panel's last column rather than a size: Ok starts in column 5
    // and has width 15, so its panel covers columns 5 to 15.
    return {.kind = K::Command, .label = label, .labelCell = cell, .hit = hit, .width = lastCol, .command = command};
}

// Labels are placed in text cells as row and column, hit rectangles in pixels, and neither is
// computed from the other; to move a control, change both. Leading spaces belong to the drawn
// label and line up its right end: "    Plain" is nine characters long, like "User Icon".
constexpr DesignerControl kControls[] = {
    box(K::TypeBox, "User Icon", {5, 5}, rect(112, 28, 136, 44), kUserIcon),
    box(K::TypeBox, "Clipboard", {8, 5}, rect(112, 52, 136, 68), kClipboard),
    box(K::TypeBox, "    Plain", {11, 5}, rect(112, 76, 136, 92), kPlain),
    box(K::MouseArea, "Mouse Area", {17, 5}, rect(120, 124, 144, 140), kMouseArea),
    box(K::MouseOption, "    Invert", {20, 5}, rect(120, 148, 144, 164), kInvert),
    box(K::MouseOption, "     Reset", {23, 5}, rect(120, 172, 144, 188), kReset),
    box(K::MouseOption, " Underline", {26, 5}, rect(120, 196, 144, 212), kUnderline),
    box(K::MouseOption, " Highlight", {29, 5}, rect(120, 220, 144, 236), kHighlight),
    box(K::MouseOption, "   Explode", {32, 5}, rect(120, 244, 144, 260), kExplode),
    swatch(" Bright", {5, 30}, rect(296, 28, 320, 44), &ButtonStyle::bright, "Bright"),
    swatch("   Dark", {8, 30}, rect(296, 52, 320, 68), &ButtonStyle::dark, "Dark"),
    swatch("Surface", {11, 30}, rect(296, 76, 320, 92), &ButtonStyle::surface, "Surface"),
    swatch("    Key", {14, 30}, rect(296, 100, 320, 116), &ButtonStyle::keyColour, "Key"),
    swatch("Corners", {17, 30}, rect(296, 124, 320, 140), &ButtonStyle::cornerColour, "Corners"),
    box(K::BitBox, "Chisel", {23, 30}, rect(288, 172, 312, 188), kChisel),
    box(K::BitBox, "Recess", {26, 30}, rect(288, 196, 312, 212), kRecess),
    box(K::BitBox, "Sunken", {29, 30}, rect(288, 220, 312, 236), kSunken),
    box(K::BitBox, " Bevel", {32, 30}, rect(288, 244, 312, 260), kBevel),
    orientation("Top", {5, 59}, rect(442, 28, 514, 42), 0),
    orientation("Left", {7, 49}, rect(362, 44, 434, 58), 1),
    orientation("Center", {7, 58}, rect(442, 44, 514, 58), 2),
    orientation("Right", {7, 68}, rect(522, 44, 594, 58), 3),
    orientation("Bottom", {9, 58}, rect(442, 60, 514, 74), 4),
    box(K::BitBox, "  Adj Text", {13, 45}, rect(440, 92, 464, 108), kAdjText),
    box(K::BitBox, "L. Justify", {16, 45}, rect(440, 116, 464, 132), kLeftJustify, L::Black),
    box(K::BitBox, "R. Justify", {19, 45}, rect(440, 140, 464, 156), kRightJustify, L::Black),
    box(K::BitBox, "Dropshadow", {13, 63}, rect(584, 92, 608, 108), kDropshadow),
    swatch("Foreground", {16, 63}, rect(584, 116, 608, 132), &ButtonStyle::foreground, "Foreground",
           L::FollowsDropshadow),
    swatch("Background", {19, 63}, rect(584, 140, 608, 156), &ButtonStyle::background, "Background",
           L::FollowsDropshadow),
    number("   Group#", {25, 45}, {25, 56}, 2, rect(436, 188, 456, 202), &ButtonStyle::group),
    box(K::BitBox, "Radio Grp", {28, 45}, rect(440, 212, 464, 228), kRadioGroup),
    box(K::BitBox, "Check Box", {31, 45}, rect(440, 236, 464, 252), kCheckBox),
    box(K::BitBox, "Hot Icon", {25, 63}, rect(576, 188, 600, 204), kHotIcon),
    box(K::BitBox, "Autoclip", {28, 63}, rect(576, 212, 600, 228), kAutoclip),
    number("Bevel Size", {36, 34}, {36, 45}, 2, rect(348, 276, 368, 290), &ButtonStyle::bevelSize),
    number("Width", {36, 50}, {36, 56}, 3, rect(436, 276, 464, 290), &ButtonStyle::width),
    number("Height", {36, 65}, {36, 72}, 3, rect(564, 276, 592, 290), &ButtonStyle::height),
    button("    Ok", {40, 5}, 15, rect(24, 304, 120, 320), Command::Ok),
    button("  Cancel", {40, 20}, 30, rect(144, 304, 240, 320), Command::Cancel),
    button("   Load", {40, 35}, 45, rect(264, 304, 360, 320), Command::Load),
    button("   Save", {40, 50}, 60, rect(384, 304, 480, 320), Command::Save),
    button("  Default", {40, 65}, 75, rect(504, 304, 600, 320), Command::Default),
    button("   Move", {36, 5}, 15, rect(24, 272, 120, 288), Command::Move),
    button("   Copy", {36, 20}, 30, rect(144, 272, 240, 288), Command::Copy),
};
// Stops the build when a row is added or lost without this count being changed too.
static_assert(std::size(kControls) == 44);

struct SectionTitle {
    Cell cell;
    std::string_view text;
};

constexpr SectionTitle kSectionTitles[] = {
    {{3, 7}, "Button Type"},  {{15, 6}, "Mouse Options"},         {{3, 32}, "Colors"},
    {{21, 32}, "Effects"},    {{3, 53}, "Label Orientation"},     {{11, 51}, "Label Display Options"},
    {{23, 47}, "Templates"},  {{23, 68}, "Misc"},                 {{34, 50}, "\"Plain Button\" Dimensions"},
};

// Looking at command alone is enough, since rows of other kinds leave it at None. Drawing and
// hit-testing both ask here, so a button that is not shown cannot be clicked.
bool onlyInRecordMode(const DesignerControl& c) {
    return c.command == Command::Move || c.command == Command::Copy;
}

// Exactly one orientation box can match: with orientation 2 only Center is filled. Asking bitOn
// for these rows would give false each time, their mask being 0.
bool boxOn(const ButtonStyle& style, const DesignerControl& c) {
    return c.kind == K::Orientation ? style.orientation == c.value : bitOn(style, c.bit);
}

int labelColour(const ButtonStyle& style, const DesignerControl& c) {
    switch (c.labelColour) {
        case L::FollowsBit: return bitOn(style, c.bit) ? kLabelOn : kLabelOff;
        // Foreground and Background have no bit of their own; their labels light up with
        // Dropshadow, so a click on that box changes three labels.
        case L::FollowsDropshadow: return bitOn(style, kDropshadow) ? kLabelOn : kLabelOff;
        case L::Black: break;
    }
    return kLabelOff;
}

void drawControl(const ButtonStyle& style, const DesignerControl& c) {
    toolkit::Painter& p = toolkit::painter();
    const bgi::Rect& r = c.hit;
    switch (c.kind) {
        case K::Swatch:
            // For a swatch the hit rectangle is also the painted box, filled with the colour the
            // style holds now.
            toolkit::colourBox(r.x0, r.y0, r.x1, r.y1, style.*(c.field));
            break;
        case K::Number:
            p.drawField(c.fieldCell.row, c.fieldCell.col, kLabelOff, c.width, std::to_string(style.*(c.field)));
            break;
        case K::Command:
            p.cellPanel(c.labelCell.row, c.labelCell.col, c.labelCell.row, c.width, {.bevel = true, .frame = true});
            break;
        // All the box kinds end here, orientation included; only the fill tells on from off.
        default:
            toolkit::selectionBox(r.x0, r.y0, r.x1, r.y1, boxOn(style, c) ? kBoxFill : 0);
            break;
    }
    // The label comes last because a command's panel starts at the label's own cell and would
    // paint over text written before it.
    p.textAt(c.labelCell.row, c.labelCell.col, labelColour(style, c), std::string(c.label));
}

}  // namespace

std::span<const DesignerControl> designerControls() { return kControls; }

// A flags2 value with bit 15 set widens to a negative number, but the mask has only 16 bits, so
// the extra sign bits do not affect the answer.
bool bitOn(const ButtonStyle& style, FlagBit bit) {
    const int32_t word = bit.word == FlagWord::Flags ? style.flags : style.flags2;
    return (word & bit.mask) != 0;
}

void setBit(ButtonStyle& style, FlagBit bit, bool on) {
    if (bit.word == FlagWord::Flags) {
        // The mask is widened before it is inverted, so the upper half of flags survives: a mask
        // of 0x0010 inverts to 0xFFFFFFEF, which clears bit 4 and keeps bits 16 to 31.
        style.flags = on ? style.flags | bit.mask : style.flags & ~static_cast<int32_t>(bit.mask);
    } else {
        const int mask = bit.mask;
        // The sum is done in int and narrowed back, because flags2 is a 16-bit field.
        style.flags2 = static_cast<int16_t>(on ? style.flags2 | mask : style.flags2 & ~mask);
    }
}

// Everything is painted on each call, since one click can alter several controls: a type box
// empties the others, and Mouse Area can empty five options.
void drawControls(const ButtonStyle& style, bool recordMode) {
    toolkit::Painter& p = toolkit::painter();
    for (const SectionTitle& t : kSectionTitles) p.textAt(t.cell.row, t.cell.col, kTitleColour, std::string(t.text));
    for (const DesignerControl& c : kControls)
        if (recordMode || !onlyInRecordMode(c)) drawControl(style, c);
}

// The first row that matches wins. Edge pixels do not count: User Icon begins at x 112, so 113 is
// the first column that hits. The pointer refers to the constant table, so it stays valid and must
// not be freed.
const DesignerControl* controlAt(int x, int y, bool recordMode) {
    for (const DesignerControl& c : kControls) {
        if (!recordMode && onlyInRecordMode(c)) continue;
        if (toolkit::strictlyInside(c.hit, x, y)) return &c;
    }
    return nullptr;
}

void toggleBox(ButtonStyle& style, const DesignerControl& c) {
    const bool wasOn = bitOn(style, c.bit);
    switch (c.kind) {
        case K::TypeBox:
            // Clearing all three and then setting the clicked one means that a click on the type
            // already on leaves it on, so a click cannot end with no type.
            for (FlagBit type : kButtonTypes) setBit(style, type, false);
            setBit(style, c.bit, true);
            break;
        case K::BitBox:
            setBit(style, c.bit, !wasOn);
            break;
        case K::MouseArea:
            setBit(style, kMouseArea, !wasOn);
            // Options mean nothing to the designer without Mouse Area, so they go off with it.
            // Switching it on again does not bring them back.
            if (wasOn)
                for (FlagBit option : kMouseOptions) setBit(style, option, false);
            break;
        case K::MouseOption:
            setBit(style, c.bit, !wasOn);
            // Keeps the same rule from the other side: an option switched on needs Mouse Area.
            // Switching off the last option leaves Mouse Area on.
            if (!wasOn) setBit(style, kMouseArea, true);
            break;
        case K::Orientation:
            style.orientation = c.value;
            break;
        default:
            break;
    }
}

void applyDefaultStyle(ButtonStyle& style) {
    // Comparing masks alone is enough here because the three types all live in flags.
    for (FlagBit type : kButtonTypes) setBit(style, type, type.mask == kPlain.mask);
    if (bitOn(style, kMouseArea)) {
        setBit(style, kMouseArea, false);
        for (FlagBit option : kMouseOptions) setBit(style, option, false);
    }
    // Bits missing from this list and from the steps around it are left alone, so a new flag keeps
    // its state under Default unless it is added here.
    for (FlagBit off : {kChisel, kRecess, kSunken, kAdjText, kLeftJustify, kRightJustify, kDropshadow, kHotIcon,
                        kAutoclip})
        setBit(style, off, false);
    setBit(style, kBevel, true);
    style.bright = 15;
    style.dark = 8;
    style.surface = 7;
    style.keyColour = 15;
    style.cornerColour = 7;
    style.foreground = 15;
    style.background = 0;
    style.bevelSize = 3;
    style.width = 0;
    style.height = 0;
    style.group = 0;
    // 2 is the value of the Center box in kControls.
    style.orientation = 2;
}

}  // namespace buttons
