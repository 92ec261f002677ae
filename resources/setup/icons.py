#!/usr/bin/env python3
"""Draws setup's three menu icons as 48x48 PNG files (RGBA).

lumo-quorbis.png - the program group: a window holding a row of program icons
quorban.png      - the charge counter: a telephone with a unit display
varnokel.png     - the tariff calculator: a pocket calculator

In the flat 16-colour style of the desktop the programs come from.
Run once: python3 resources/setup/icons.py resources/setup
"""
import struct
import sys
import zlib

N = 48
CLEAR = (0, 0, 0, 0)
BLACK = (0, 0, 0, 255)
WHITE = (255, 255, 255, 255)
SILVER = (192, 192, 192, 255)
GRAY = (128, 128, 128, 255)
NAVY = (0, 0, 128, 255)
BLUE = (0, 0, 255, 255)
MAROON = (128, 0, 0, 255)
RED = (255, 0, 0, 255)
YELLOW = (255, 255, 0, 255)
GREEN = (0, 128, 0, 255)
LIME = (0, 255, 0, 255)
TEAL = (0, 128, 128, 255)


def blank():
    return [[CLEAR for _ in range(N)] for _ in range(N)]


def rect(img, x0, y0, x1, y1, c):
    for y in range(max(0, y0), min(N, y1 + 1)):
        for x in range(max(0, x0), min(N, x1 + 1)):
            img[y][x] = c


def frame(img, x0, y0, x1, y1, c):
    rect(img, x0, y0, x1, y0, c)
    rect(img, x0, y1, x1, y1, c)
    rect(img, x0, y0, x0, y1, c)
    rect(img, x1, y0, x1, y1, c)


def raised(img, x0, y0, x1, y1, face):
    """A 3-D box: white top and left, grey and black bottom and right."""
    rect(img, x0, y0, x1, y1, face)
    rect(img, x0, y0, x1, y0, WHITE)
    rect(img, x0, y0, x0, y1, WHITE)
    rect(img, x0 + 1, y1 - 1, x1 - 1, y1 - 1, GRAY)
    rect(img, x1 - 1, y0 + 1, x1 - 1, y1 - 1, GRAY)
    rect(img, x0, y1, x1, y1, BLACK)
    rect(img, x1, y0, x1, y1, BLACK)


def ellipse(img, cx, cy, rx, ry, c):
    for y in range(N):
        for x in range(N):
            dx, dy = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
            if dx * dx + dy * dy <= 1.0:
                img[y][x] = c


def digit(img, x, y, d, c):
    """A 3x5 seven-segment digit."""
    seg = {
        '0': "111101101101111", '1': "010110010010111", '2': "111001111100111",
        '3': "111001111001111", '4': "101101111001001", '5': "111100111001111",
        '6': "111100111101111", '7': "111001010010010", '8': "111101111101111",
        '9': "111101111001111",
    }[d]
    for i, bit in enumerate(seg):
        if bit == '1':
            rect(img, x + i % 3, y + i // 3, x + i % 3, y + i // 3, c)


def group_icon():
    img = blank()
    rect(img, 3, 5, 44, 42, BLACK)         # window frame with shadow
    rect(img, 4, 6, 43, 41, WHITE)
    rect(img, 4, 6, 43, 12, NAVY)          # caption bar
    raised(img, 5, 7, 10, 11, SILVER)      # system menu box
    rect(img, 6, 9, 9, 9, BLACK)
    raised(img, 37, 7, 42, 11, SILVER)     # minimise box
    # three program icons in the group
    for i, (body, mark) in enumerate(((MAROON, YELLOW), (SILVER, GREEN), (TEAL, WHITE))):
        x = 7 + i * 12
        raised(img, x, 17, x + 9, 26, body)
        rect(img, x + 3, 20, x + 6, 23, mark)
        rect(img, x - 1, 29, x + 10, 30, GRAY)   # the caption lines under each icon
    rect(img, 4, 34, 43, 34, SILVER)
    rect(img, 7, 37, 20, 38, GRAY)
    rect(img, 45, 7, 45, 43, GRAY)         # drop shadow
    rect(img, 5, 43, 45, 43, GRAY)
    return img


def counter_icon():
    img = blank()
    # base of the telephone
    rect(img, 6, 24, 41, 43, BLACK)
    rect(img, 7, 25, 40, 42, MAROON)
    rect(img, 10, 20, 37, 24, BLACK)
    rect(img, 11, 21, 36, 24, MAROON)
    # unit display
    rect(img, 12, 27, 35, 35, BLACK)
    rect(img, 13, 28, 34, 34, (32, 32, 32, 255))
    for i, d in enumerate("012"):
        digit(img, 16 + i * 6, 29, d, LIME)
    # keys
    for kx in (13, 19, 25, 31):
        rect(img, kx, 38, kx + 3, 40, SILVER)
    # handset across the top
    rect(img, 4, 8, 43, 13, BLACK)
    rect(img, 5, 9, 42, 12, (48, 48, 48, 255))
    ellipse(img, 7.5, 15, 5.5, 5, BLACK)
    ellipse(img, 40.5, 15, 5.5, 5, BLACK)
    rect(img, 3, 18, 12, 19, BLACK)
    rect(img, 35, 18, 44, 19, BLACK)
    rect(img, 8, 10, 39, 10, GRAY)         # shine
    return img


def calculator_icon():
    img = blank()
    rect(img, 9, 2, 39, 45, BLACK)
    raised(img, 10, 3, 38, 44, SILVER)
    # display
    rect(img, 13, 6, 35, 14, GRAY)
    rect(img, 14, 7, 35, 14, WHITE)
    rect(img, 14, 7, 34, 13, (160, 192, 160, 255))
    digit(img, 18, 8, "1", BLACK)
    rect(img, 22, 12, 22, 13, BLACK)       # decimal comma
    digit(img, 24, 8, "2", BLACK)
    digit(img, 29, 8, "4", BLACK)
    # key rows
    for row in range(5):
        for col in range(4):
            x, y = 13 + col * 6, 18 + row * 5
            face = RED if (row == 0 and col == 0) else (NAVY if col == 3 else WHITE)
            rect(img, x, y, x + 4, y + 3, BLACK)
            rect(img, x, y, x + 3, y + 2, face)
    return img


def png(img):
    raw = b"".join(b"\0" + b"".join(bytes(px) for px in row) for row in img)

    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", N, N, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    for name, draw in (("lumo-quorbis.png", group_icon), ("quorban.png", counter_icon),
                       ("varnokel.png", calculator_icon)):
        with open(f"{out}/{name}", "wb") as f:
            f.write(png(draw()))


if __name__ == "__main__":
    main()
