#!/usr/bin/env python3
"""The print dialog's orientation pictures: a sheet with a letter A, upright
(901, portrait) and lying (900, landscape), 4-bit BMPs. Run from kovrel/."""
import struct

GLYPH = ["..##..", ".#..#.", "#....#", "######", "#....#", "#....#"]


def sheet(w, h):
    px = [[15] * 48 for _ in range(48)]  # white background
    x0, y0 = (48 - w) // 2, (48 - h) // 2
    for y in range(h):
        for x in range(w):
            edge = x in (0, w - 1) or y in (0, h - 1)
            px[y0 + y][x0 + x] = 0 if edge else 7
    gx, gy = x0 + (w - 12) // 2, y0 + (h - 12) // 2
    for r, row in enumerate(GLYPH):
        for c, ch in enumerate(row):
            if ch == "#":
                for dy in range(2):
                    for dx in range(2):
                        px[gy + 2 * r + dy][gx + 2 * c + dx] = 0
    return px


def write(path, px):
    palette = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
               (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
               (255, 0, 255), (0, 255, 255), (255, 255, 255)]
    h, w = len(px), len(px[0])
    stride = (w // 2 + 3) // 4 * 4
    bits = b""
    for row in reversed(px):
        line = bytes((row[i] << 4) | row[i + 1] for i in range(0, w, 2))
        bits += line + b"\0" * (stride - len(line))
    pal = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    off = 14 + 40 + len(pal)
    head = struct.pack("<2sIHHI", b"BM", off + len(bits), 0, 0, off)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 4, 0, len(bits), 2835, 2835, 16, 16)
    with open(path, "wb") as f:
        f.write(head + info + pal + bits)


write("res/print901.bmp", sheet(30, 42))
write("res/print900.bmp", sheet(42, 30))
