#!/usr/bin/env python3
"""Writes bitmaps 20 and 21 of the autorouter link (its pictures in the object
browser): a green board with a trace, an arrow leaving it (export) or coming to
it (import). Run from this folder; the output is committed."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'kovrel', 'res'))
from makeres import write_bitmap  # noqa: E402

WHITE, INK, BOARD, COPPER = (255, 255, 255), (0x40, 0x40, 0x40), (0x20, 0x80, 0x40), (0xC8, 0x80, 0x20)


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
