#!/usr/bin/env python3
"""Writes bitmap 20 of the DXF export (its picture in the object browser):
a sheet with a drawing and an arrow out of it. Run from this folder; the output is committed."""
import struct

WHITE, INK, PAPER, LINE, ARROW = (255, 255, 255), (0x40, 0x40, 0x40), (0xFF, 0xFF, 0xE8), (0x30, 0x60, 0xC0), (0xC0, 0x30, 0x30)


def write_bitmap(path, img):
    """A bitmap of 256 colours (the colours it uses first in its palette)."""
    h, w = len(img), len(img[0])
    colours = []
    for row in img:
        for p in row:
            if p not in colours:
                colours.append(p)
    palette = b''.join(bytes((c[2], c[1], c[0], 0)) for c in colours) + bytes(4 * (256 - len(colours)))
    stride = (w + 3) & ~3
    pixels = b''.join(bytes(colours.index(p) for p in row) + bytes(stride - w) for row in reversed(img))
    header = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 8, 0, len(pixels), 2835, 2835, 256, 0)
    offset = 14 + 40 + 1024
    with open(path, 'wb') as f:
        f.write(struct.pack('<HIHHI', 0x4D42, offset + len(pixels), 0, 0, offset) + header + palette + pixels)


def picture():
    img = [[WHITE] * 16 for _ in range(16)]
    for y in range(1, 15):
        for x in range(1, 11):
            img[y][x] = INK if x in (1, 10) or y in (1, 14) else PAPER
    for k in range(3, 9):  # a rectangle and its diagonal
        img[4][k] = img[8][k] = LINE
        img[4 + (k - 3) * 4 // 5][k] = LINE
    for y in range(4, 9):
        img[y][3] = img[y][8] = LINE
    for x in range(9, 15):  # the arrow out of the sheet
        img[11][x] = ARROW
    for d in (1, 2):
        img[11 - d][14 - d] = img[11 + d][14 - d] = ARROW
    return img


if __name__ == '__main__':
    write_bitmap('dxfexport.bmp', picture())
