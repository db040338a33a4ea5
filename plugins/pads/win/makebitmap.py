#!/usr/bin/env python3
"""Writes bitmap 20 of the pad wizard (its picture in the object browser): the
plug-in's file, a page with a folded corner and a round pad with its hole.
Run from this folder; the output is committed."""
import struct

WHITE, INK, PAPER, COPPER, HOLE = (255, 255, 255), (0x40, 0x40, 0x40), (0xFF, 0xFF, 0xE8), (0xC8, 0x80, 0x20), (0x20, 0x20, 0x20)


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
    img = [[WHITE] * 24 for _ in range(24)]
    for y in range(2, 22):
        for x in range(4, 20):
            if x - 14 > y - 2:  # the folded corner
                continue
            img[y][x] = INK if x in (4, 19) or y in (2, 21) or x - 14 == y - 2 else PAPER
    for y in range(24):
        for x in range(24):
            d = (x - 11.5) ** 2 + (y - 13.5) ** 2
            if d <= 2.5 ** 2:
                img[y][x] = HOLE
            elif d <= 5.5 ** 2:
                img[y][x] = COPPER
    return img


if __name__ == '__main__':
    write_bitmap('pads.bmp', picture())
