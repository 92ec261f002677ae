#!/usr/bin/env python3
"""Draws the start button's two glyphs as 24-bit BMP files.

phoneup.bmp  - the receiver lifted off its cradle (shown while the counter stands still)
phonedwn.bmp - the receiver lying on its cradle (shown while a call is counted)

The button treats the colour of the bottom-left pixel as transparent, so the
background is painted in one colour that the drawing never uses.
Run once: python3 resources/glyphs.py resources
"""
import math
import struct
import sys

W = H = 24
BACK = (0, 128, 128)      # transparent colour (teal, not used in the drawing)
BODY = (0, 0, 0)
CRADLE = (128, 0, 0)
KEYS = (192, 192, 192)
HIGHLIGHT = (255, 255, 255)


def blank():
    return [[BACK for _ in range(W)] for _ in range(H)]


def put(img, x, y, c):
    if 0 <= x < W and 0 <= y < H:
        img[y][x] = c


def rect(img, x0, y0, x1, y1, c):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            put(img, x, y, c)


def handset(img, cx, cy, angle, c):
    """A receiver: a bar with an ear piece and a mouth piece, turned by angle (degrees)."""
    a = math.radians(angle)
    ca, sa = math.cos(a), math.sin(a)
    for y in range(H):
        for x in range(W):
            # into the handset's own frame
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            u = dx * ca + dy * sa
            v = -dx * sa + dy * ca
            bar = abs(u) <= 8.5 and -1.5 <= v <= 0.5
            ends = 5.0 <= abs(u) <= 9.5 and 0.5 < v <= 3.5
            if bar or ends:
                put(img, x, y, c)


def cradle(img):
    # base of the telephone with its dial keys
    rect(img, 3, 15, 20, 21, CRADLE)
    rect(img, 5, 13, 18, 14, CRADLE)
    for ky in (17, 19):
        for kx in (7, 10, 13, 16):
            put(img, kx, ky, KEYS)
    for x in range(4, 20):
        put(img, x, 15, HIGHLIGHT)


def write_bmp(path, img):
    row_bytes = (W * 3 + 3) & ~3
    data = bytearray()
    for y in range(H - 1, -1, -1):  # bottom-up rows
        row = bytearray()
        for x in range(W):
            r, g, b = img[y][x]
            row += bytes((b, g, r))
        row += b"\0" * (row_bytes - len(row))
        data += row
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 24, 0, len(data), 3780, 3780, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


def main(folder):
    up = blank()
    cradle(up)
    handset(up, 12.0, 6.0, -25.0, BODY)     # lifted and tilted
    write_bmp(folder + "/phoneup.bmp", up)

    down = blank()
    cradle(down)
    handset(down, 12.0, 10.5, 0.0, BODY)    # lying on the cradle
    write_bmp(folder + "/phonedwn.bmp", down)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".")
