#!/usr/bin/env python3
"""Writes bitmaps 20 and 21 of the autorouter link (its pictures in the object
browser): a green board with a trace, an arrow leaving it (export) or coming to
it (import). Run from this folder; the output is committed."""
import struct

WHITE, INK, BOARD, COPPER = (255, 255, 255), (0x40, 0x40, 0x40), (0x20, 0x80, 0x40), (0xC8, 0x80, 0x20)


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


def picture(outward):
    img = [[WHITE] * 24 for _ in range(24)]
    for y in range(3, 21):
        for x in range(2, 15):
            img[y][x] = INK if x in (2, 14) or y in (3, 20) else BOARD
    for x in range(4, 13):
        img[8][x] = COPPER
    for y in range(8, 16):
        img[y][12] = COPPER
    # The arrow's shaft and head, pointing right (out) or left (in).
    for x in range(15, 23):
        img[12][x] = INK
    tip = 22 if outward else 15
    step = -1 if outward else 1
    for d in range(1, 4):
        img[12 - d][tip + step * d] = INK
        img[12 + d][tip + step * d] = INK
    return img


if __name__ == '__main__':
    write_bitmap('specexport.bmp', picture(True))
    write_bitmap('specimport.bmp', picture(False))
