#!/usr/bin/env python3
"""GUI test: the editor in a real window under Xvfb.

Starts the editor on a scene, takes a screenshot of the X screen once the window is up,
checks that the window shows the scene as `--render` draws it, then magnified by the zoom
view (z) and whole again, ends it with a real Alt-X key press and checks the exit code and
that no scene table files are left.

usage: editor_window.py QUORVA_BINARY SCENE.RIP   (run under xvfb-run)
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib


def read_indexed_png(path):
    """Returns (width, height, rows of colour numbers, palette) of an 8-bit indexed PNG."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, palette = 8, b"", []
    width = height = 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour_type = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour_type == 3, "expected 8-bit indexed"
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    rows, prev, stride = [], bytearray(width), width + 1
    for y in range(height):
        line = raw[y * stride:(y + 1) * stride]
        ftype, cur = line[0], bytearray(line[1:])
        for x in range(width):
            a = cur[x - 1] if x else 0
            b = prev[x]
            c = prev[x - 1] if x else 0
            if ftype == 1:
                cur[x] = (cur[x] + a) & 255
            elif ftype == 2:
                cur[x] = (cur[x] + b) & 255
            elif ftype == 3:
                cur[x] = (cur[x] + (a + b) // 2) & 255
            elif ftype == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                cur[x] = (cur[x] + pred) & 255
        rows.append(bytes(cur))
        prev = cur
    return width, height, rows, palette


def read_xwd(data):
    """Returns (width, height, pixel(x, y) -> (r, g, b)) of a 24- or 32-bit ZPixmap xwd dump."""
    fields = struct.unpack(">25I", data[:100])
    header_size, _, fmt, depth, width, height = fields[:6]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    red_mask, green_mask, blue_mask = fields[14], fields[15], fields[16]
    ncolors = fields[19]
    assert fmt == 2 and bits_per_pixel in (24, 32), f"expected a true-colour ZPixmap, got {fields[:12]}"
    base = header_size + ncolors * 12
    order = "<" if byte_order == 0 else ">"

    def shift(mask):
        s = 0
        while mask and not (mask >> s) & 1:
            s += 1
        return s

    rs, gs, bs = shift(red_mask), shift(green_mask), shift(blue_mask)

    def pixel(x, y):
        size = bits_per_pixel // 8
        off = base + y * bytes_per_line + x * size
        raw = data[off:off + size]
        v = int.from_bytes(raw, "little" if order == "<" else "big")
        return ((v & red_mask) >> rs, (v & green_mask) >> gs, (v & blue_mask) >> bs)

    return width, height, pixel


def run(cmd, **kw):
    return subprocess.run(cmd, check=True, capture_output=True, text=True, **kw).stdout


def main():
    binary, scene = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    work = tempfile.mkdtemp(prefix="quorva-gui-")
    try:
        check_editor_window(binary, scene, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def compare_window(window, ref_rows, ref_palette, shown=lambda x, y: (x, y)):
    """Returns (samples that differ from the reference, samples) of the window on screen;
    `shown` gives the screen pixel the window should show at a picture position."""
    geometry = run(["xdotool", "getwindowgeometry", "--shell", window])
    geo = dict(line.split("=") for line in geometry.split())
    left, top = int(geo["X"]), int(geo["Y"])
    _, _, pixel = read_xwd(subprocess.run(
        ["xwd", "-root", "-silent"], check=True, capture_output=True).stdout)
    mismatches = 0
    samples = 0
    for y in range(0, 350, 3):
        for x in range(0, 640, 3):
            samples += 1
            sx, sy = shown(x, y)
            if pixel(left + x, top + y) != ref_palette[ref_rows[sy][sx]]:
                mismatches += 1
    return mismatches, samples


def wait_for_picture(window, ref_rows, ref_palette, shown=lambda x, y: (x, y)):
    """Waits (at most 30 seconds) until the window shows the reference as `shown` maps it."""
    deadline = time.monotonic() + 30
    while True:
        mismatches, samples = compare_window(window, ref_rows, ref_palette, shown)
        # The mouse pointer covers a few samples; everything else must match.
        if mismatches < samples * 0.01 or time.monotonic() > deadline:
            break
        time.sleep(0.1)
    assert mismatches < samples * 0.01, f"{mismatches} of {samples} samples differ"


def check_editor_window(binary, scene, work):
    reference = os.path.join(work, "reference.png")
    subprocess.run([binary, "--render", scene, reference], check=True, cwd=work)
    _, _, ref_rows, ref_palette = read_indexed_png(reference)

    editor = subprocess.Popen([binary, "--scale", "1", "--square-pixels", scene], cwd=work)
    try:
        window = run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Quorva"],
                     timeout=30).split()[0]
        # The editor loads and draws the scene after its window appears: look
        # again until the window shows it, for at most 30 seconds.
        wait_for_picture(window, ref_rows, ref_palette)

        # z: the screen around the pointer at twice its size (320 x 175 pixels
        # from 160, 88 for the pointer in the middle); z again: the whole screen.
        run(["xdotool", "windowfocus", "--sync", window])
        run(["xdotool", "mousemove", "--window", window, "320", "175"])
        time.sleep(0.3)
        run(["xdotool", "key", "--clearmodifiers", "z"])
        wait_for_picture(window, ref_rows, ref_palette, lambda x, y: (160 + x // 2, 88 + y // 2))
        # +: 4x, the pointer's pixel kept in place: 160 x 88 pixels from 240, 132,
        # each screen pixel a 4 x 4 block.
        run(["xdotool", "key", "plus"])
        wait_for_picture(window, ref_rows, ref_palette, lambda x, y: (240 + x // 4, 132 + y // 4))
        run(["xdotool", "key", "--clearmodifiers", "z"])
        wait_for_picture(window, ref_rows, ref_palette)

        run(["xdotool", "key", "--clearmodifiers", "alt+x"])
        code = editor.wait(timeout=20)
    finally:
        if editor.poll() is None:
            editor.kill()
    assert code == 0, f"exit code {code}"
    left_over = [n for n in os.listdir(work) if n.upper() in ("QUORVA.DBF", "QUORVA.DBT")]
    assert not left_over, f"table files left behind: {left_over}"
    print("ok: window showed the scene, zoomed and whole, Alt-X ended the editor with exit code 0")


if __name__ == "__main__":
    main()
