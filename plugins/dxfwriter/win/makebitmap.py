#!/usr/bin/env python3
"""Writes bitmap 20 of the DXF export (its picture in the object browser):
a sheet with a drawing and an arrow out of it. Run from this folder; the output is committed."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'kovrel', 'res'))
from makeres import write_bitmap  # noqa: E402

WHITE, INK, PAPER, LINE, ARROW = (255, 255, 255), (0x40, 0x40, 0x40), (0xFF, 0xFF, 0xE8), (0x30, 0x60, 0xC0), (0xC0, 0x30, 0x30)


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
