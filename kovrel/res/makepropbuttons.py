#!/usr/bin/env python3
"""Writes the 24x24 pictures of the property bars' button rows, pb2000.bmp to
pb2019.bmp: text alignment, angles, angle modes, line types and text toggles.
Run from this folder; the outputs are committed."""
from makeres import canvas, line, rect, write_bitmap

FACE = (0xC0, 0xC0, 0xC0)
INK = (0x00, 0x00, 0x00)
BLUE = (0x20, 0x40, 0xC0)
RED = (0xD0, 0x20, 0x20)


def text_block(img, x0, x1, y0):
    """Three lines of text between x0 and x1 from y0 down."""
    for k, y in enumerate((y0, y0 + 3, y0 + 6)):
        rect(img, x0, y, x1 - (2 if k == 1 else 0), y, INK)


def vertical(anchor_y, y0):
    img = canvas(24, 24, FACE)
    rect(img, 3, anchor_y, 20, anchor_y, RED)
    text_block(img, 6, 18, y0)
    return img


def horizontal(anchor_x, x0):
    img = canvas(24, 24, FACE)
    rect(img, anchor_x, 3, anchor_x, 20, RED)
    text_block(img, x0, x0 + 9, 8)
    return img


def angle(quarter):
    """An arrow from the anchor (red) turned by the quarter: right, up, left, down."""
    img = canvas(24, 24, FACE)
    d = [(1, 0), (0, -1), (-1, 0), (0, 1)][quarter]
    cx, cy = 12 - 7 * d[0], 12 - 7 * d[1]
    tx, ty = 12 + 7 * d[0], 12 + 7 * d[1]
    line(img, cx, cy, tx, ty, BLUE)
    line(img, cx + d[1], cy + d[0], tx + d[1], ty + d[0], BLUE)
    for k in range(1, 5):
        # the head: two short strokes back from the tip
        px, py = tx - k * d[0], ty - k * d[1]
        for s in (-1, 1):
            img[py + s * k * abs(d[0])][px + s * k * abs(d[1])] = BLUE
    rect(img, cx - 1, cy - 1, cx + 1, cy + 1, RED)
    return img


def angle_mode(mode):
    img = canvas(24, 24, FACE)
    if mode == 0:
        line(img, 3, 18, 12, 18, INK, 2)
        line(img, 12, 18, 12, 5, INK, 2)
        line(img, 12, 5, 20, 5, INK, 2)
    elif mode == 1:
        line(img, 3, 18, 9, 18, INK, 2)
        line(img, 9, 18, 18, 6, INK, 2)
    else:
        line(img, 3, 19, 19, 9, INK, 2)
        line(img, 3, 12, 19, 4, INK)
    return img


def line_type(kind):
    img = canvas(24, 24, FACE)
    if kind == 0:
        rect(img, 2, 11, 21, 12, INK)
    elif kind == 1:
        for x in (2, 8, 14, 20):
            rect(img, x, 11, min(x + 3, 21), 12, INK)
    else:
        for x in (2, 12):
            rect(img, x, 11, x + 5, 12, INK)
        for x in (9, 19):
            rect(img, x, 11, x, 12, INK)
    return img


GLYPHS = {
    'B': ["####.", "#...#", "####.", "#...#", "####."],
    'I': [".###.", "..#..", "..#..", "..#..", ".###."],
    'U': ["#...#", "#...#", "#...#", "#...#", ".###."],
}


def letter(ch, slant=False, underline=False):
    img = canvas(24, 24, FACE)
    for r, row in enumerate(GLYPHS[ch]):
        for c, p in enumerate(row):
            if p == '#':
                dx = (4 - r) // 2 if slant else 0
                rect(img, 7 + c * 2 + dx, 5 + r * 2, 8 + c * 2 + dx, 6 + r * 2, INK)
    if underline:
        rect(img, 5, 18, 18, 18, INK)
    return img


def mirrored():
    img = canvas(24, 24, FACE)
    rect(img, 11, 3, 12, 20, RED)
    for r, row in enumerate(["###", "#..", "##.", "#..", "###"]):
        for c, p in enumerate(row):
            if p == '#':
                rect(img, 4 + c * 2, 7 + r * 2, 5 + c * 2, 8 + r * 2, INK)
                rect(img, 18 - c * 2, 7 + r * 2, 19 - c * 2, 8 + r * 2, BLUE)
    return img


if __name__ == '__main__':
    pictures = {
        2000: vertical(17, 6), 2001: vertical(5, 8), 2002: vertical(11, 8),
        2003: horizontal(4, 6), 2004: horizontal(12, 7), 2005: horizontal(19, 9),
        2006: angle(0), 2007: angle(1), 2008: angle(2), 2009: angle(3),
        2010: angle_mode(0), 2011: angle_mode(1), 2012: angle_mode(2),
        2013: line_type(0), 2014: line_type(1), 2015: line_type(2),
        2016: letter('B'), 2017: letter('I', slant=True), 2018: letter('U', underline=True),
        2019: mirrored(),
    }
    for number, img in pictures.items():
        write_bitmap('pb%d.bmp' % number, img)
