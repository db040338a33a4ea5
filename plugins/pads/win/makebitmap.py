#!/usr/bin/env python3
"""Writes bitmap 20 of the pad wizard (its picture in the object browser): the
plug-in's file, a page with a folded corner and a round pad with its hole.
Run from this folder; the output is committed."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'kovrel', 'res'))
from makeres import write_bitmap  # noqa: E402

WHITE, INK, PAPER, COPPER, HOLE = (255, 255, 255), (0x40, 0x40, 0x40), (0xFF, 0xFF, 0xE8), (0xC8, 0x80, 0x20), (0x20, 0x20, 0x20)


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
