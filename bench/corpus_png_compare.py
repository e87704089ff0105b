#!/usr/bin/env python3
"""Renders each scene that has a reference picture and reports how many pixels differ.

usage: corpus_png_compare.py QUORVA CORPUS_DIR [--worst N]

CORPUS_DIR holds rip/ (the scenes) and png/ (reference renders, NAME.png for NAME.RIP).
Each scene is rendered with `QUORVA --render` in a scratch folder whose QUORVA.DAT points
ICONPATH at CORPUS_DIR/icn; pixels are compared by their RGB colour, so the two pictures may
use different palettes. Prints one line per scene,
then the mean and the worst scenes. Needs only the standard library.
"""
import os
import struct
import subprocess
import sys
import tempfile
import zlib


def read_png(path):
    """Width, height and rows of RGB triples of an 8-bit indexed or RGB(A) PNG."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    at, idat, palette = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            idat += body
    if depth != 8 or interlace or colour_type not in (2, 3, 6):
        raise ValueError(f"{path}: only 8-bit, non-interlaced indexed or RGB pictures")
    channels = {2: 3, 3: 1, 6: 4}[colour_type]
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, corner = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                pred = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + pred) & 255
        previous = line
        if colour_type == 3:
            rows.append([palette[v] for v in line])
        else:
            rows.append([tuple(line[i:i + 3]) for i in range(0, stride, channels)])
    return width, height, rows


def differing_percent(a, b):
    wa, ha, ra = a
    wb, hb, rb = b
    if (wa, ha) != (wb, hb):
        return 100.0
    differ = sum(pa != pb for row_a, row_b in zip(ra, rb) for pa, pb in zip(row_a, row_b))
    return 100.0 * differ / (wa * ha)


def write_settings(scratch, corpus):
    """A QUORVA.DAT in the scratch folder that finds the corpus icons."""
    with open(os.path.join(scratch, "QUORVA.DAT"), "w") as f:
        f.write("ICONPATH " + os.path.abspath(os.path.join(corpus, "icn")) + "\n")


def render(program, scene, out, scratch):
    """Renders a scene to a PNG; the picture's rows, or None when the render failed."""
    run = subprocess.run([program, "--render", scene, out], cwd=scratch, capture_output=True)
    if run.returncode != 0 or not os.path.exists(out):
        return None
    return read_png(out)


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    program, corpus = os.path.abspath(argv[1]), argv[2]
    worst = int(argv[argv.index("--worst") + 1]) if "--worst" in argv else 10
    scenes = {os.path.splitext(n)[0].upper(): n for n in os.listdir(os.path.join(corpus, "rip"))}
    results = []
    with tempfile.TemporaryDirectory() as scratch:
        write_settings(scratch, corpus)
        for reference in sorted(os.listdir(os.path.join(corpus, "png"))):
            name = os.path.splitext(reference)[0]
            if name.upper() not in scenes:
                continue
            out = os.path.join(scratch, name + ".png")
            scene = os.path.abspath(os.path.join(corpus, "rip", scenes[name.upper()]))
            picture = render(program, scene, out, scratch)
            if picture is None:
                percent = 100.0
            else:
                percent = differing_percent(picture, read_png(os.path.join(corpus, "png", reference)))
            results.append((percent, name))
            print(f"{name:12} {percent:6.2f} %")
    if not results:
        print("no scene has a reference picture", file=sys.stderr)
        return 1
    print(f"mean of {len(results)} scenes: {sum(p for p, _ in results) / len(results):.2f} %")
    print(f"worst {worst}: " + ", ".join(f"{n} {p:.1f} %" for p, n in sorted(results, reverse=True)[:worst]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
