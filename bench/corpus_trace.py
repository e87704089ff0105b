#!/usr/bin/env python3
"""Finds the commands of a scene that make its render differ from a reference picture.

usage: corpus_trace.py QUORVA CORPUS_DIR NAME [--top N] [--every K]

Renders prefixes of CORPUS_DIR/rip/NAME.RIP (the first k commands, for every k, or every K-th
with --every) with `QUORVA --render` and compares each with CORPUS_DIR/png/NAME.png. Prints the
first prefix whose render departs from the reference by more than it did before, and blames
every pixel that differs in the full render on the last command that changed it; the commands
that own the most differing pixels are listed with their text.
"""
import os
import sys
import tempfile

from corpus_png_compare import read_png, render, write_settings


def split_commands(data):
    """Byte offsets where each unit of the scene ends: a command of a "!" line or a text line."""
    ends, at, n = [], 0, len(data)
    while at < n:
        line_end = data.find(b"\n", at)
        line_end = n if line_end < 0 else line_end + 1
        if data[at:at + 1] != b"!":
            ends.append(line_end)
            at = line_end
            continue
        # A "!" line: commands end at an unescaped "|"; a backslash at the line's end
        # continues the line.
        i = at + 1
        while i < n:
            c = data[i:i + 1]
            if c == b"\\":
                i += 2
                continue
            if c == b"|":
                ends.append(i)
            if c == b"\n":
                break
            i += 1
        ends.append(min(i + 1, n))
        at = min(i + 1, n)
    return sorted(set(e for e in ends if e > 0))


def differing(a, b):
    return {(x, y) for y, (ra, rb) in enumerate(zip(a[2], b[2]))
            for x, (pa, pb) in enumerate(zip(ra, rb)) if pa != pb}


def main(argv):
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    program, corpus, name = os.path.abspath(argv[1]), argv[2], argv[3]
    top = int(argv[argv.index("--top") + 1]) if "--top" in argv else 8
    every = int(argv[argv.index("--every") + 1]) if "--every" in argv else 1
    rips = {os.path.splitext(n)[0].upper(): n for n in os.listdir(os.path.join(corpus, "rip"))}
    with open(os.path.join(corpus, "rip", rips[name.upper()]), "rb") as f:
        data = f.read()
    reference = read_png(os.path.join(corpus, "png", name + ".png"))
    ends = split_commands(data)
    cuts = ends[every - 1::every]
    if not cuts or cuts[-1] != ends[-1]:
        cuts.append(ends[-1])
    owner, previous, worst_step = {}, None, (0, None)
    with tempfile.TemporaryDirectory() as scratch:
        write_settings(scratch, corpus)
        for k, end in enumerate(cuts):
            scene = os.path.join(scratch, "PREFIX.RIP")
            with open(scene, "wb") as f:
                f.write(data[:end].rstrip(b"|") + b"\r\n")
            picture = render(program, scene, os.path.join(scratch, "prefix.png"), scratch)
            if picture is None:
                print(f"prefix {k + 1} failed to render")
                continue
            if previous is not None:
                for p in differing(previous, picture):
                    owner[p] = k
            previous = picture
        final = differing(previous, reference)
    total = 640 * 350
    print(f"{name}: {100.0 * len(final) / total:.2f} % differ, {len(cuts)} prefixes")
    blame = {}
    for p in final:
        blame[owner.get(p, -1)] = blame.get(owner.get(p, -1), 0) + 1
    for k, count in sorted(blame.items(), key=lambda kv: -kv[1])[:top]:
        if k < 0:
            text = "(never drawn by the scene)"
        else:
            start = cuts[k - 1] if k > 0 else 0
            text = data[start:cuts[k]].decode("latin-1").strip()[:70]
        print(f"  {100.0 * count / total:6.2f} %  command {k + 1}: {text!r}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
