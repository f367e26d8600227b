#!/usr/bin/env python3
"""Compares two tour folders picture by picture, pixel for pixel.

Usage: compare_tour.py BEFORE_DIR AFTER_DIR
Prints every picture whose pixels differ with the box that holds the differences, and exits 1
when any differ. Reads PNG with the standard library only, so it runs on a bare machine.
"""
import os
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + ": not a PNG")
    pos, idat = 8, []
    width = height = channels = 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or interlace:
                raise ValueError(path + ": only 8-bit non-interlaced PNG")
            channels = {0: 1, 2: 3, 4: 2, 6: 4}[colour]
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, channels, rows


def difference_box(a, b):
    wa, ha, ca, ra = a
    wb, hb, cb, rb = b
    if (wa, ha, ca) != (wb, hb, cb):
        return "size or format differs"
    box = None
    for y in range(ha):
        if ra[y] == rb[y]:
            continue
        xs = [i // ca for i in range(len(ra[y])) if ra[y][i] != rb[y][i]]
        x0, x1 = min(xs), max(xs)
        box = [x0, y, x1, y] if box is None else [min(box[0], x0), box[1], max(box[2], x1), y]
    return None if box is None else "differs in x %d..%d, y %d..%d" % (box[0], box[2], box[1], box[3])


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    before, after = sys.argv[1:]
    differing = 0
    for folder, _, files in sorted(os.walk(before)):
        for name in sorted(files):
            if not name.endswith(".png"):
                continue
            old = os.path.join(folder, name)
            new = os.path.join(after, os.path.relpath(old, before))
            if not os.path.exists(new):
                print(os.path.relpath(old, before) + ": missing after")
                differing += 1
                continue
            with open(old, "rb") as f, open(new, "rb") as g:
                if f.read() == g.read():
                    continue
            verdict = difference_box(read_png(old), read_png(new))
            if verdict:
                print(os.path.relpath(old, before) + ": " + verdict)
                differing += 1
    print("%d picture(s) differ" % differing)
    sys.exit(1 if differing else 0)


if __name__ == "__main__":
    main()
