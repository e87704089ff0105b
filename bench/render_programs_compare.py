#!/usr/bin/env python3
"""Renders every corpus scene with two builds of the program and compares the pictures.

usage: render_programs_compare.py OLD_QUORVA NEW_QUORVA CORPUS_DIR

The PNGs are compared decoded (colour of every pixel, size), not byte for byte, so a
change of compression passes and a change of any pixel does not. Also compares exit
codes and reports the new files' size against the old ones. Exits 1 when a scene
differs. Needs only the standard library.
"""
import os
import subprocess
import sys
import tempfile

from corpus_png_compare import read_png


def render(program, scene, out, scratch):
    return subprocess.run([program, "--render", scene, out], cwd=scratch, capture_output=True).returncode


def main(argv):
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    old, new = os.path.abspath(argv[1]), os.path.abspath(argv[2])
    folder = os.path.join(argv[3], "rip")
    differing, ratios, old_total, new_total = [], [], 0, 0
    with tempfile.TemporaryDirectory() as scratch:
        old_png, new_png = os.path.join(scratch, "old.png"), os.path.join(scratch, "new.png")
        for name in sorted(os.listdir(folder)):
            scene = os.path.abspath(os.path.join(folder, name))
            for png in (old_png, new_png):
                if os.path.exists(png):
                    os.remove(png)
            codes = render(old, scene, old_png, scratch), render(new, scene, new_png, scratch)
            if codes[0] != codes[1]:
                differing.append(f"{name}: exit {codes[0]} before, {codes[1]} after")
                continue
            if codes[0] != 0:
                continue
            if read_png(old_png) != read_png(new_png):
                differing.append(f"{name}: pixels differ")
            old_size, new_size = os.path.getsize(old_png), os.path.getsize(new_png)
            old_total, new_total = old_total + old_size, new_total + new_size
            ratios.append((new_size / old_size, name))
    for line in differing:
        print(line)
    ratios.sort()
    print(f"{len(ratios)} pictures compared, {len(differing)} scenes differ")
    if ratios:
        print(f"size after / before: all {new_total / old_total:.3f}, median {ratios[len(ratios) // 2][0]:.3f}, "
              f"smallest {ratios[0][0]:.3f} ({ratios[0][1]}), largest {ratios[-1][0]:.3f} ({ratios[-1][1]})")
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
