/*
 * Turns command records into drawing calls, cursor moves and state changes. executeCommand finds
 * the kind of a record's code, executorFor picks that kind's row in kExecutors, and the function
 * there decodes the parameters and passes them to BGI or another part of the renderer. The
 * executors share the BGI settings, the current button style and the render state, so the order of
 * records matters: a colour, style or position set by one shapes those after it. Some settings are
 * held both in BGI and in the render state and have to change together.
 */
#include "render/executors.h"

#include <algorithm>
#include <cstdlib>

#include "platform/bgi/graphics.h"
#include "render/bezier.h"
#include "render/button.h"
#include "render/drawing_state.h"
#include "render/icons.h"
#include "render/record_fields.h"
#include "render/render_state.h"
#include "render/scene_viewport.h"
#include "render/text_data.h"
#include "render/text_window.h"

namespace render {

namespace {

using scene::CommandKind;


void executeArc(const CommandRecord& r) {
    // The record already has BGI's order: centre, start angle, end angle, radius.
    bgi::arc(mega2(r, 1), mega2(r, 2), mega2(r, 3), mega2(r, 4), mega2(r, 5));
}
void executeBar(const CommandRecord& r) { bgi::bar(mega2(r, 1), mega2(r, 2), mega2(r, 3), mega2(r, 4)); }
void executeCircle(const CommandRecord& r) { bgi::circle(mega2(r, 1), mega2(r, 2), mega2(r, 3)); }
void executeEraseView(const CommandRecord&) { bgi::clearviewport(); }
// The third parameter is the border colour where the fill stops; the fill itself uses the current
// fill style.
void executeFill(const CommandRecord& r) { bgi::floodfill(mega2(r, 1), mega2(r, 2), mega2(r, 3)); }

void executeHome(const CommandRecord&) {
    // Moves only the text window's stored cursor; BGI's drawing position and textPos stay where
    // they are.
    textWindow().cursorX = 0;
    textWindow().cursorY = 0;
}

void executePieSlice(const CommandRecord& r) {
    bgi::pieslice(mega2(r, 1), mega2(r, 2), mega2(r, 3), mega2(r, 4), mega2(r, 5));
}
void executeLine(const CommandRecord& r) { bgi::line(mega2(r, 1), mega2(r, 2), mega2(r, 3), mega2(r, 4)); }

void executeOval(const CommandRecord& r) {
    // Centre, start and end angle, then the horizontal and vertical radius.
    bgi::ellipse(mega2(r, 1), mega2(r, 2), mega2(r, 3), mega2(r, 4), mega2(r, 5), mega2(r, 6));
}

void executePolygon(const CommandRecord& r) {
    // The list is flat, x and y in turn. An empty one must leave early, because the closing step
    // reads its first two numbers.
    std::vector<int> points = pointList(r, mega2(r, 1));
    if (points.empty()) return;
    // Repeat the first point so the outline closes.
    points.push_back(points[0]);
    points.push_back(points[1]);
    // Three corners are 6 numbers, 8 after closing, so drawpoly gets 4 points.
    bgi::drawpoly(static_cast<int>(points.size() / 2), points.data());
}

void executePolyline(const CommandRecord& r) {
    const std::vector<int> points = pointList(r, mega2(r, 1));
    if (points.empty()) return;
    // Unlike the polygon, the chain stays open: the last point is not joined to the first.
    bgi::drawpoly(static_cast<int>(points.size() / 2), points.data());
}

void executeFillPolygon(const CommandRecord& r) {
    const std::vector<int> points = pointList(r, mega2(r, 1));
    if (points.empty()) return;
    // fillpoly closes the shape itself, so the first point is not repeated here.
    bgi::fillpoly(static_cast<int>(points.size() / 2), points.data());
}

void executeSetPalette(const CommandRecord& r) {
    bgi::palettetype palette;
    palette.size = 16;
    // Parameters count from 1 and palette entries from 0, so entry 0 comes from parm 1 and entry
    // 15 from parm 16.
    for (int k = 0; k < 16; ++k) palette.colors[k] = static_cast<signed char>(mega2(r, k + 1));
    bgi::setallpalette(&palette);
}

void executeRectangle(const CommandRecord& r) {
    bgi::rectangle(mega2(r, 1), mega2(r, 2), mega2(r, 3), mega2(r, 4));
}
void executeFillStyle(const CommandRecord& r) { bgi::setfillstyle(mega2(r, 1), mega2(r, 2)); }

void executeText(const CommandRecord& r) {
    RenderState& state = renderState();
    const char* text = r.longText.c_str();
    bgi::outtextxy(state.textPos.x, state.textPos.y, text);
    // outtextxy does not move BGI's own position, so the place for the next text is tracked here.
    // Text 24 pixels wide that starts at x = 100 leaves 124; y stays the same.
    state.textPos.x = static_cast<int16_t>(state.textPos.x + bgi::textwidth(text));
}

// An arc takes the same six parameters in the same order as the oval.
void executeOvalArc(const CommandRecord& r) { executeOval(r); }

void executeWriteMode(const CommandRecord& r) {
    const int16_t mode = mega2(r, 1);
    bgi::setwritemode(mode);
    // This copy must follow BGI's mode, so set both whenever the mode changes.
    renderState().writeMode = mode;
}

void executePixel(const CommandRecord& r) {
    // putpixel takes its colour as an argument and ignores setcolor, which is why executeColor
    // keeps a copy in drawColour.
    bgi::putpixel(mega2(r, 1), mega2(r, 2), renderState().drawColour);
}

void executeFontStyle(const CommandRecord& r) {
    // A reference, so the render state is updated in place and BGI then receives the same three
    // values.
    FontStyle& style = renderState().fontStyle;
    style.font = mega2(r, 1);
    style.direction = mega2(r, 2);
    style.size = mega2(r, 3);
    bgi::settextstyle(style.font, style.direction, style.size);
}

void executeBezier(const CommandRecord& r) {
    // The segment count is the record's ninth parameter but the function's first argument; at 0
    // nothing is drawn.
    drawBezier(mega2(r, 9), mega2(r, 1), mega2(r, 2), mega2(r, 3), mega2(r, 4), mega2(r, 5),
               mega2(r, 6), mega2(r, 7), mega2(r, 8));
}

void executeOnePalette(const CommandRecord& r) { bgi::setpalette(mega2(r, 1), mega2(r, 2)); }

void executeColor(const CommandRecord& r) {
    const int16_t colour = mega2(r, 1);
    bgi::setcolor(colour);
    // executePixel draws with this copy; without it pixels would keep the previous colour.
    renderState().drawColour = colour;
}

void executeGotoxy(const CommandRecord& r) {
    textWindow().cursorX = mega2(r, 1);
    textWindow().cursorY = mega2(r, 2);
}

void executeOvalPieSlice(const CommandRecord& r) {
    bgi::sector(mega2(r, 1), mega2(r, 2), mega2(r, 3), mega2(r, 4), mega2(r, 5), mega2(r, 6));
}

// The current position is where Text writes next.
void executeMove(const CommandRecord& r) {
    const int16_t x = mega2(r, 1), y = mega2(r, 2);
    bgi::moveto(x, y);
    // Text starts from textPos and not from BGI's position, so a move has to set both.
    renderState().textPos = {x, y};
}
void executeFilledOval(const CommandRecord& r) {
    bgi::fillellipse(mega2(r, 1), mega2(r, 2), mega2(r, 3), mega2(r, 4));
}

void executeFillPattern(const CommandRecord& r) {
    char rows[8];
    // Each parameter is one row of the 8 by 8 pattern. Two base-36 digits reach 1295, so the mask
    // keeps the low eight bits.
    for (int k = 0; k < 8; ++k) rows[k] = static_cast<char>(mega2(r, k + 1) & 0xFF);
    bgi::setfillpattern(rows, mega2(r, 9));
}

void executeViewport(const CommandRecord& r) {
    setSceneViewport({mega2(r, 1), mega2(r, 2), mega2(r, 3), mega2(r, 4)});
}

void executeLineStyle(const CommandRecord& r) {
    // The line pattern has 16 bits, more than two digits can carry, hence the four-digit
    // parameter.
    bgi::setlinestyle(mega2(r, 1), static_cast<unsigned>(mega4(r, 2)) & 0xFFFF, mega2(r, 3));
}

void executeTextXY(const CommandRecord& r) {
    RenderState& state = renderState();
    const int16_t x = mega2(r, 1), y = mega2(r, 2);
    const std::string text = withBbsName(r.longText);
    bgi::outtextxy(x, y, text.c_str());
    // Measured on the string that was drawn, after withBbsName, and not on the record's own text,
    // so that a following Text begins right behind it.
    state.textPos = {static_cast<int16_t>(x + bgi::textwidth(text.c_str())), y};
}

// Clears the flag and nothing else: no drawing and no settings are undone.
void executeNoMore(const CommandRecord&) { renderState().ripActive = false; }

// Replaces the whole style; no field of the previous one survives. Buttons that come later are
// drawn with it.
void executeButtonStyle(const CommandRecord& r) { currentButtonStyle = buttonStyleOf(r); }

void executeGetImage(const CommandRecord& r) {
    captureToClipboard(mega2(r, 1), mega2(r, 2), mega2(r, 3), mega2(r, 4));
}

void executePutImage(const CommandRecord& r) {
    // The third parameter is the put mode, such as copy or XOR; the last argument tells putimage
    // the size of the clipboard buffer.
    bgi::putimage(mega2(r, 1), mega2(r, 2), clipboardImage(), mega2(r, 3), kClipboardImageBytes);
}

void executeEraseWindow(const CommandRecord&) { eraseWindow(); }
void executeResetWindows(const CommandRecord&) { resetWindows(); }
void executeTextData(const CommandRecord& r) { showTextData(r.longText); }

// Commands that are read and kept but draw nothing.
void drawNothing(const CommandRecord&) {}

// The kind is stored beside the function so that the order of the table can be checked; the lookup
// itself goes by position alone.
struct ExecutorRow {
    CommandKind kind;
    Executor run;
};

// clang-format off
constexpr ExecutorRow kExecutors[scene::kKindCount] = {
    {CommandKind::TextWindow, executeTextWindow},
    {CommandKind::Viewport, executeViewport},
    {CommandKind::ResetWindows, executeResetWindows},
    {CommandKind::EraseWindow, executeEraseWindow},
    {CommandKind::EraseView, executeEraseView},
    {CommandKind::Gotoxy, executeGotoxy},
    {CommandKind::Home, executeHome},
    {CommandKind::EraseEol, drawNothing},
    {CommandKind::Color, executeColor},
    {CommandKind::SetPalette, executeSetPalette},
    {CommandKind::OnePalette, executeOnePalette},
    {CommandKind::WriteMode, executeWriteMode},
    {CommandKind::Move, executeMove},
    {CommandKind::Text, executeText},
    {CommandKind::TextXY, executeTextXY},
    {CommandKind::FontStyle, executeFontStyle},
    {CommandKind::Pixel, executePixel},
    {CommandKind::Line, executeLine},
    {CommandKind::Rectangle, executeRectangle},
    {CommandKind::Bar, executeBar},
    {CommandKind::Circle, executeCircle},
    {CommandKind::Oval, executeOval},
    {CommandKind::FilledOval, executeFilledOval},
    {CommandKind::Arc, executeArc},
    {CommandKind::OvalArc, executeOvalArc},
    {CommandKind::PieSlice, executePieSlice},
    {CommandKind::OvalPieSlice, executeOvalPieSlice},
    {CommandKind::Bezier, executeBezier},
    {CommandKind::Polygon, executePolygon},
    {CommandKind::FillPolygon, executeFillPolygon},
    {CommandKind::Fill, executeFill},
    {CommandKind::LineStyle, executeLineStyle},
    {CommandKind::FillStyle, executeFillStyle},
    {CommandKind::FillPattern, executeFillPattern},
    {CommandKind::Mouse, drawNothing},
    {CommandKind::KillMouseFields, drawNothing},
    {CommandKind::BeginText, drawNothing},
    {CommandKind::RegionText, drawNothing},
    {CommandKind::EndText, drawNothing},
    {CommandKind::GetImage, executeGetImage},
    {CommandKind::PutImage, executePutImage},
    {CommandKind::WriteIcon, drawNothing},
    {CommandKind::LoadIcon, executeLoadIcon},
    {CommandKind::ButtonStyle, executeButtonStyle},
    {CommandKind::Button, executeButton},
    {CommandKind::Define, drawNothing},
    {CommandKind::Query, drawNothing},
    {CommandKind::CopyRegion, drawNothing},
    {CommandKind::ReadScene, drawNothing},
    {CommandKind::FileQuery, drawNothing},
    {CommandKind::EnterBlockMode, drawNothing},
    {CommandKind::EndRip, executeNoMore},
    {CommandKind::TextData, executeTextData},
    {CommandKind::Polyline, executePolyline},
    {CommandKind::Unknown, drawNothing},
};
// clang-format on

constexpr bool executorsInKindOrder() {
    // Row i must hold the kind numbered i + kFirstKind. Two swapped rows would compile without
    // this check and run each other's executor.
    for (int i = 0; i < scene::kKindCount; ++i)
        if (scene::kindNumber(kExecutors[i].kind) != i + scene::kFirstKind) return false;
    return true;
}
static_assert(executorsInKindOrder(), "one executor per kind, in kind order");
// A missing row shortens the table and fails here too; a null entry fails the test.

}  // namespace

Executor executorFor(CommandKind kind) {
    // Kinds count from kFirstKind and rows from 0, hence the subtraction. The test must come
    // first, as nothing else bounds the index.
    return scene::isKnownKind(kind) ? kExecutors[scene::kindNumber(kind) - scene::kFirstKind].run : nullptr;
}

void executeCommand(const CommandRecord& record) {
    // The executor is called without a null test, which relies on kindOfFcode giving only kinds
    // that have a row.
    if (const std::optional<CommandKind> kind = scene::kindOfFcode(record.fcode))
        executorFor(*kind)(record);
}

void executeButton(const CommandRecord& r) {
    const ButtonStyle& style = currentButtonStyle;
    const int16_t left = mega2(r, 1), top = mega2(r, 2);
    int16_t right = mega2(r, 3), bottom = mega2(r, 4);
    // A style size other than 0 overrides the record's far corner, each direction on its own: left
    // 100 and width 50 give right 150, whatever parm 3 holds. With a size of 0 the record's corner
    // stands.
    if (style.width != 0) right = static_cast<int16_t>(left + style.width);
    if (style.height != 0) bottom = static_cast<int16_t>(top + style.height);
    // The sixth parameter is read as a decimal digit, not a MegaNum; drawButton accepts it but
    // does not use it.
    drawButton(left, top, right, bottom, mega2(r, 5), decimalDigit(r, 6), r.longText);
}

}  // namespace render
