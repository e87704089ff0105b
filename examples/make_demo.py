#!/usr/bin/env python3
"""Writes demo.rip, the scene `make run` opens: buttons, stroked fonts, fills,
polygons, a Bezier curve and a text window with colour codes."""

import os

DIGITS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"


def m2(value):
    return DIGITS[value // 36] + DIGITS[value % 36]


def m4(value):
    return "".join(DIGITS[(value // 36 ** k) % 36] for k in (3, 2, 1, 0))


def text(value):
    return value.replace("\\", "\\\\").replace("|", "\\|").replace("!", "\\!")


def nums(*values):
    return "".join(m2(v) for v in values)


commands = []


def cmd(code, params=""):
    commands.append(code + params)


def button_style(flags, orientation=2, bevel=4, label=15, shadow=0, bright=15, dark=8,
                 surface=7, flags2=0, key=14, corner=7):
    cmd("1B", nums(0, 0, orientation) + m4(flags) +
        nums(bevel, label, shadow, bright, dark, surface, 0, flags2, key, corner) + "000000")


def button(x0, y0, x1, y1, hot_key, label, host=""):
    cmd("1U", nums(x0, y0, x1, y1, ord(hot_key)) + "00" + text("<>" + label + "<>" + host))


# Background: a dark blue field with a light frame.
cmd("*")
cmd("S", nums(1, 1))
cmd("B", nums(0, 0, 639, 349))
cmd("c", m2(9))
cmd("R", nums(2, 2, 637, 347))
cmd("R", nums(4, 4, 635, 345))

# Title with a shadow.
cmd("Y", nums(1, 0, 4) + "00")
cmd("c", m2(0))
cmd("@", nums(18, 8) + "Quorva")
cmd("c", m2(14))
cmd("@", nums(16, 6) + "Quorva")
cmd("Y", nums(2, 0, 4) + "00")
cmd("c", m2(11))
cmd("@", nums(150, 30) + text("RIPscrip scenes, drawn again"))

# The stroked fonts.
# Font number, name, size and place (the sizes keep the samples about one height).
fonts = [(1, "Triplex", 1, 20, 56), (2, "Small", 4, 20, 80), (3, "Sans Serif", 1, 20, 96),
         (4, "Gothic", 1, 20, 120), (5, "Script", 1, 20, 144), (6, "Simplex", 1, 170, 56),
         (7, "Triplex Script", 1, 170, 80), (8, "Complex", 1, 170, 102),
         (9, "European", 1, 170, 124), (10, "Bold", 1, 250, 150)]
for k, (font, name, size, x, y) in enumerate(fonts):
    cmd("Y", nums(font, 0, size) + "00")
    cmd("c", m2(15 if k % 2 == 0 else 10))
    cmd("@", nums(x, y) + text(name))

# Patterned fills: ten swatches.
for k, pattern in enumerate(range(2, 12)):
    x = 20 + k * 30
    cmd("S", nums(pattern, 2 + k % 6 + (8 if k % 2 else 0)))
    cmd("B", nums(x, 196, x + 24, 220))
    cmd("c", m2(7))
    cmd("R", nums(x, 196, x + 24, 220))
# A user pattern of our own: diamonds.
rows = [0x18, 0x3C, 0x7E, 0xFF, 0x7E, 0x3C, 0x18, 0x00]
cmd("s", "".join(m2(r) for r in rows) + m2(13))
cmd("B", nums(320, 196, 360, 220))

# A flood fill: a circle filled with cross hatching up to its border.
cmd("c", m2(15))
cmd("C", nums(410, 208, 24))
cmd("S", nums(8, 12))
cmd("F", nums(410, 208, 15))

# Polygons: a filled star, an outline triangle and an open zigzag.
star = [(500, 170), (508, 188), (528, 188), (512, 200), (518, 220), (500, 208), (482, 220),
        (488, 200), (472, 188), (492, 188)]
cmd("S", nums(1, 14))
cmd("c", m2(6))
cmd("p", m2(len(star)) + nums(*[v for p in star for v in p]))
cmd("c", m2(10))
cmd("P", m2(3) + nums(550, 220, 590, 220, 570, 175))
cmd("c", m2(13))
zig = [(600, 175), (610, 190), (600, 205), (610, 220), (600, 235)]
cmd("l", m2(len(zig)) + nums(*[v for p in zig for v in p]))

# A Bezier curve with its control points marked.
control = [(330, 330), (360, 236), (470, 330), (500, 240)]
cmd("c", m2(8))
cmd("=", m2(1) + m4(0) + m2(1))
cmd("L", nums(*control[0], *control[1]))
cmd("L", nums(*control[2], *control[3]))
cmd("=", m2(0) + m4(0) + m2(3))
cmd("c", m2(11))
cmd("Z", nums(*[v for p in control for v in p]) + m2(24))
cmd("=", m2(0) + m4(0) + m2(1))

# Buttons in several styles.
CHISEL, RECESS, SHADOW, BEVEL, MOUSE, UNDERLINE, SUNKEN = 8, 16, 32, 512, 1024, 2048, 32768
cmd("Y", nums(0, 0, 1) + "00")
button_style(CHISEL | BEVEL | 256)
button(20, 236, 100, 258, "O", "Open")
button_style(RECESS | SUNKEN, surface=3, label=15, dark=0, bright=11)
button(130, 236, 210, 258, "S", "Save")
button_style(MOUSE | UNDERLINE | BEVEL, bevel=3, surface=7, label=1, flags2=2, key=4)
button(20, 280, 100, 300, "L", "List")
button_style(BEVEL | SHADOW | CHISEL, orientation=4, bevel=3, surface=4, label=14, shadow=0,
             bright=12, dark=0, corner=12)
button(130, 276, 210, 296, "Q", "Quit")
cmd("Y", nums(2, 0, 4) + "00")

# A text window with colour codes in the lines of plain text that follow.
cmd("S", nums(1, 0))
cmd("B", nums(336, 60, 620, 160))
cmd("c", m2(7))
cmd("R", nums(334, 58, 622, 162))
cmd("Y", nums(0, 0, 1) + "00")
cmd("w", nums(43, 9, 77, 19) + "00")
cmd("g", nums(2, 2))

TEXT_LINES = [
    "@0E@Welcome@07@ to the @0B@text window@07@.",
    "Colour codes: @0C@red @0A@green @09@blue",
    "@07@Mail: sysop@board @0F@(an @ stays)",
    "@0D@@CLS@@NOPAUSE@codes vanish@07@",
    "@0E@Press F10 to draw it again.",
]

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "demo.rip"), "wb") as out:
    line = "!"
    for c in commands:
        piece = "|" + c
        if len(line) + len(piece) > 75 and line != "!":
            out.write((line + "\r\n").encode("cp437"))
            line = "!"
        line += piece
    out.write((line + "\r\n").encode("cp437"))
    for t in TEXT_LINES:
        out.write((t + "\r\n").encode("cp437"))
