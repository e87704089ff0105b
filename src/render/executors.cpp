#include "render/executors.h"

#include <algorithm>
#include <cstdlib>

#include "app/drawing_state.h"
#include "platform/graphics.h"
#include "render/bezier.h"
#include "render/button.h"
#include "render/icons.h"
#include "render/record_fields.h"
#include "render/render_state.h"
#include "render/text_data.h"
#include "render/text_window.h"

namespace render {

namespace {

void executeArc() { bgi::arc(mega2(1), mega2(2), mega2(3), mega2(4), mega2(5)); }
void executeBar() { bgi::bar(mega2(1), mega2(2), mega2(3), mega2(4)); }
void executeCircle() { bgi::circle(mega2(1), mega2(2), mega2(3)); }
void executeEraseView() { bgi::clearviewport(); }
void executeFill() { bgi::floodfill(mega2(1), mega2(2), mega2(3)); }

void executeHome() {
    textWindow().cursorX = 0;
    textWindow().cursorY = 0;
}

void executePieSlice() { bgi::pieslice(mega2(1), mega2(2), mega2(3), mega2(4), mega2(5)); }
void executeLine() { bgi::line(mega2(1), mega2(2), mega2(3), mega2(4)); }

void executeOval() {
    bgi::ellipse(mega2(1), mega2(2), mega2(3), mega2(4), mega2(5), mega2(6));
}

void executePolygon() {
    std::vector<int> points = pointList(mega2(1));
    if (points.empty()) return;
    // Repeat the first point so the outline closes.
    points.push_back(points[0]);
    points.push_back(points[1]);
    bgi::drawpoly(static_cast<int>(points.size() / 2), points.data());
}

void executePolyline() {
    const std::vector<int> points = pointList(mega2(1));
    if (points.empty()) return;
    bgi::drawpoly(static_cast<int>(points.size() / 2), points.data());
}

void executeFillPolygon() {
    const std::vector<int> points = pointList(mega2(1));
    if (points.empty()) return;
    bgi::fillpoly(static_cast<int>(points.size() / 2), points.data());
}

void executeSetPalette() {
    bgi::palettetype palette;
    palette.size = 16;
    for (int k = 0; k < 16; ++k) palette.colors[k] = static_cast<signed char>(mega2(k + 1));
    bgi::setallpalette(&palette);
}

void executeRectangle() { bgi::rectangle(mega2(1), mega2(2), mega2(3), mega2(4)); }
void executeFillStyle() { bgi::setfillstyle(mega2(1), mega2(2)); }

void executeText() {
    RenderState& state = renderState();
    const char* text = longText().c_str();
    bgi::outtextxy(state.textPos.x, state.textPos.y, text);
    state.textPos.x = static_cast<int16_t>(state.textPos.x + bgi::textwidth(text));
}

void executeOvalArc() { executeOval(); }

void executeWriteMode() {
    const int16_t mode = mega2(1);
    bgi::setwritemode(mode);
    renderState().writeMode = mode;
}

void executePixel() { bgi::putpixel(mega2(1), mega2(2), renderState().drawColor); }

void executeFontStyle() {
    FontStyle& style = renderState().fontStyle;
    style.font = mega2(1);
    style.direction = mega2(2);
    style.size = mega2(3);
    bgi::settextstyle(style.font, style.direction, style.size);
}

void executeBezier() {
    drawBezier(mega2(9), mega2(1), mega2(2), mega2(3), mega2(4), mega2(5), mega2(6), mega2(7),
               mega2(8));
}

void executeOnePalette() { bgi::setpalette(mega2(1), mega2(2)); }

void executeColor() {
    const int16_t colour = mega2(1);
    bgi::setcolor(colour);
    renderState().drawColor = colour;
}

void executeGotoxy() {
    textWindow().cursorX = mega2(1);
    textWindow().cursorY = mega2(2);
}

void executeOvalPieSlice() {
    bgi::sector(mega2(1), mega2(2), mega2(3), mega2(4), mega2(5), mega2(6));
}

void executeMove() { bgi::moveto(mega2(1), mega2(2)); }
void executeFilledOval() { bgi::fillellipse(mega2(1), mega2(2), mega2(3), mega2(4)); }

void executeFillPattern() {
    char rows[8];
    for (int k = 0; k < 8; ++k) rows[k] = static_cast<char>(mega2(k + 1) & 0xFF);
    bgi::setfillpattern(rows, mega2(9));
}

void executeViewport() {
    // Recorded only: the rest of the renderer draws in full-screen coordinates.
    RenderState& state = renderState();
    state.viewport = {mega2(1), mega2(2), mega2(3), mega2(4)};
    state.viewportGiven = true;
}

void executeLineStyle() {
    bgi::setlinestyle(mega2(1), static_cast<unsigned>(mega4(2)) & 0xFFFF, mega2(3));
}

void executeTextXY() {
    RenderState& state = renderState();
    const int16_t x = mega2(1), y = mega2(2);
    const std::string text = withBbsName(longText());
    bgi::outtextxy(x, y, text.c_str());
    state.textPos = {static_cast<int16_t>(x + bgi::textwidth(text.c_str())), y};
}

void executeNoMore() { renderState().ripActive = false; }

void executeButtonStyle() {
    app::ButtonStyle& style = app::currentButtonStyle;
    style.width = mega2(1);
    style.height = mega2(2);
    style.orientation = mega2(3);
    style.flags = static_cast<int32_t>(mega4(4));
    style.bevelSize = mega2(5);
    style.foreground = mega2(6);
    style.background = mega2(7);
    style.bright = mega2(8);
    style.dark = mega2(9);
    style.surface = mega2(10);
    style.group = mega2(11);
    style.flags2 = mega2(12);
    style.keyColor = mega2(13);
    style.cornerColor = mega2(14);
}

void executeGetImage() { captureToClipboard(mega2(1), mega2(2), mega2(3), mega2(4)); }

void executePutImage() {
    bgi::putimage(mega2(1), mega2(2), clipboardImage(), mega2(3), kClipboardImageBytes);
}

void drawNothing() {}

struct Executor {
    const char* code;  // one or two characters
    void (*run)();
};

// Commands that are read and kept but draw nothing are listed too, so the table
// shows every command the renderer knows.
constexpr Executor kExecutors[] = {
    {"A", executeArc},        {"B", executeBar},          {"C", executeCircle},
    {"E", executeEraseView},  {"F", executeFill},         {"H", executeHome},
    {"I", executePieSlice},   {"L", executeLine},         {"O", executeOval},
    {"P", executePolygon},    {"Q", executeSetPalette},   {"R", executeRectangle},
    {"S", executeFillStyle},  {"T", executeText},         {"V", executeOvalArc},
    {"W", executeWriteMode},  {"X", executePixel},        {"Y", executeFontStyle},
    {"Z", executeBezier},     {"a", executeOnePalette},   {"c", executeColor},
    {"e", eraseWindow},       {"g", executeGotoxy},       {"i", executeOvalPieSlice},
    {"l", executePolyline},   {"m", executeMove},         {"o", executeFilledOval},
    {"p", executeFillPolygon}, {"s", executeFillPattern}, {"v", executeViewport},
    {"w", executeTextWindow}, {"=", executeLineStyle},    {"@", executeTextXY},
    {"#", executeNoMore},     {"*", resetWindows},        {">", drawNothing},
    {"TX", nullptr},  // text data: handled with the record's text
    {"1B", executeButtonStyle}, {"1C", executeGetImage},  {"1I", executeLoadIcon},
    {"1P", executePutImage},  {"1U", executeButton},      {"1\x1B", drawNothing},
    {"1D", drawNothing},      {"1E", drawNothing},        {"1F", drawNothing},
    {"1G", drawNothing},      {"1K", drawNothing},        {"1M", drawNothing},
    {"1R", drawNothing},      {"1T", drawNothing},        {"1W", drawNothing},
    {"1t", drawNothing},      {"9\x1B", drawNothing},
};

// The command's code: the first character, and the second for codes that start
// with 1, 9 or T (the table pads one-letter codes with a blank).
std::string commandCode(const std::string& fcode) {
    if (fcode.empty()) return {};
    const char first = fcode[0];
    if ((first == '1' || first == '9' || first == 'T') && fcode.size() > 1 && fcode[1] != ' ')
        return fcode.substr(0, 2);
    return fcode.substr(0, 1);
}

}  // namespace

void executeCommand(const std::string& fcode) {
    const std::string code = commandCode(fcode);
    if (code == "TX") {
        showTextData(longText());
        return;
    }
    for (const Executor& executor : kExecutors) {
        if (code == executor.code && executor.run) {
            executor.run();
            return;
        }
    }
}

void executeButton() {
    const app::ButtonStyle& style = app::currentButtonStyle;
    const int16_t left = mega2(1), top = mega2(2);
    int16_t right = mega2(3), bottom = mega2(4);
    if (style.width != 0) right = static_cast<int16_t>(left + style.width);
    if (style.height != 0) bottom = static_cast<int16_t>(top + style.height);
    drawButton(left, top, right, bottom, mega2(5), decimalDigit(6), longText());
}

}  // namespace render
