#!/usr/bin/env python3
"""Writes bitmap 10 of the symbol wizard (its picture in the object browser): the
plug-in's file, a page with a folded corner and a small symbol body with pins.
Run from this folder; the output is committed."""
import os
import sys

# The program's resource script writes bitmaps of 256 colours.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'kovrel', 'res'))
from makeres import write_bitmap  # noqa: E402

WHITE, INK, PAPER, BODY, PIN = (255, 255, 255), (0x40, 0x40, 0x40), (0xFF, 0xFF, 0xE8), (0x20, 0x40, 0xC0), (0xC0, 0x20, 0x20)


def picture():
    img = [[WHITE] * 24 for _ in range(24)]
    for y in range(2, 22):
        for x in range(4, 20):
            if x - 14 > y - 2:  # the folded corner
                continue
            img[y][x] = INK if x in (4, 19) or y in (2, 21) or x - 14 == y - 2 else PAPER
    for y in range(7, 20):
        for x in range(9, 15):
            if x in (9, 14) or y in (7, 19):
                img[y][x] = BODY
    for y in (10, 13, 16):
        for x in range(6, 9):
            img[y][x] = PIN
        for x in range(15, 18):
            img[y][x] = PIN
    return img


if __name__ == '__main__':
    write_bitmap('glyphwizard.bmp', picture())
