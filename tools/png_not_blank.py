#!/usr/bin/env python3
"""Checks that a PNG file shows something: at least two clearly different colours.

usage: png_not_blank.py FILE

Exits 0 when the picture holds two colours that differ clearly (more than a faint gradient or
compression noise), non-zero with a message otherwise. Standard library only: 8-bit RGB and RGBA
pictures, every filter type, no interlacing.
"""
import struct
import sys
import zlib

# Colours closer than this (largest channel difference) count as the same colour.
CLEAR_DIFFERENCE = 48


def fail(message):
    print(f"png_not_blank: {message}", file=sys.stderr)
    sys.exit(1)


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        fail(f"{path} is not a PNG file")
    pos, header, idat = 8, None, []
    while pos + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if len(body) != length:
            fail(f"{path} is cut short")
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
        pos += 12 + length
    if header is None or not idat:
        fail(f"{path} has no picture data")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace != 0:
        fail(f"{path}: only 8-bit RGB or RGBA without interlacing is read "
             f"(depth {depth}, colour type {colour}, interlace {interlace})")
    channels = 3 if colour == 2 else 4
    try:
        raw = zlib.decompress(b"".join(idat))
    except zlib.error as e:
        fail(f"{path}: picture data is damaged ({e})")
    return width, height, channels, unfilter(raw, width, height, channels, path)


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def unfilter(raw, width, height, bpp, path):
    stride = width * bpp
    if len(raw) < height * (stride + 1):
        fail(f"{path}: picture data is too short")
    rows, prev = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        row = bytearray(raw[start + 1:start + 1 + stride])
        if kind == 1:
            for i in range(bpp, stride):
                row[i] = (row[i] + row[i - bpp]) & 0xFF
        elif kind == 2:
            for i in range(stride):
                row[i] = (row[i] + prev[i]) & 0xFF
        elif kind == 3:
            for i in range(stride):
                left = row[i - bpp] if i >= bpp else 0
                row[i] = (row[i] + ((left + prev[i]) >> 1)) & 0xFF
        elif kind == 4:
            for i in range(stride):
                left = row[i - bpp] if i >= bpp else 0
                up_left = prev[i - bpp] if i >= bpp else 0
                row[i] = (row[i] + paeth(left, prev[i], up_left)) & 0xFF
        elif kind != 0:
            fail(f"{path}: unknown filter type {kind} in row {y}")
        rows.append(row)
        prev = row
    return rows


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        sys.exit(2)
    path = sys.argv[1]
    try:
        width, height, channels, rows = read_png(path)
    except OSError as e:
        fail(f"cannot read {path}: {e}")
    first = tuple(rows[0][0:3]) if rows and width else None
    plain = bytes(rows[0][0:channels]) * width if first is not None else b""
    # Every pixel of every row, so a single small label on a plain panel still counts; rows that
    # repeat the first pixel exactly are skipped whole.
    for row in rows:
        if row == plain:
            continue
        for x in range(0, width * channels, channels):
            colour = tuple(row[x:x + 3])
            if max(abs(a - b) for a, b in zip(colour, first)) > CLEAR_DIFFERENCE:
                print(f"{path}: {width}x{height}, shows {first} and {colour}")
                return
    fail(f"{path} ({width}x{height}) is all one colour {first}")


if __name__ == "__main__":
    main()
