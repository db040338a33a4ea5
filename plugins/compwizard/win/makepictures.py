#!/usr/bin/env python3
"""Writes the package wizard's pictures: template1.bmp to template7.bmp, the
templates drawn in 128 x 128 with the letters A to D at the dimensions they stand
for, and compwizard.bmp, the plug-in's picture in the object browser (24 x 24).
Run from this folder; the outputs are committed."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'kovrel', 'res'))
from makeres import BLUE, INK, PAPER, canvas, frame, line, rect, write_bitmap  # noqa: E402

COPPER = (0xC8, 0x80, 0x20)
BODY = (0xE0, 0xE0, 0xE0)
LEAD = (0x60, 0x60, 0x60)

# 5 x 7 letters.
LETTERS = {
    'A': ['01110', '10001', '10001', '11111', '10001', '10001', '10001'],
    'B': ['11110', '10001', '10001', '11110', '10001', '10001', '11110'],
    'C': ['01110', '10001', '10000', '10000', '10000', '10001', '01110'],
    'D': ['11110', '10001', '10001', '10001', '10001', '10001', '11110'],
}


def letter(img, x, y, ch):
    """The letter with its top left corner at (x, y), drawn twice as large on a clear box."""
    rect(img, x - 1, y - 1, x + 10, y + 14, PAPER)
    for r, bits in enumerate(LETTERS[ch]):
        for c, b in enumerate(bits):
            if b == '1':
                rect(img, x + 2 * c, y + 2 * r, x + 2 * c + 1, y + 2 * r + 1, BLUE)


def across(img, x0, x1, y, ch, at=None):
    """A horizontal dimension from x0 to x1 at y, its letter on the middle (or at at)."""
    line(img, x0, y, x1, y, BLUE)
    for x in (x0, x1):
        line(img, x, y - 3, x, y + 3, BLUE)
    line(img, x0, y, x0 + 3, y - 2, BLUE)
    line(img, x0, y, x0 + 3, y + 2, BLUE)
    line(img, x1, y, x1 - 3, y - 2, BLUE)
    line(img, x1, y, x1 - 3, y + 2, BLUE)
    letter(img, *(at or ((x0 + x1) // 2 - 5, y - 7)), ch)


def down(img, x, y0, y1, ch, at=None):
    """A vertical dimension from y0 to y1 at x, its letter on the middle (or at at)."""
    line(img, x, y0, x, y1, BLUE)
    for y in (y0, y1):
        line(img, x - 3, y, x + 3, y, BLUE)
    line(img, x, y0, x - 2, y0 + 3, BLUE)
    line(img, x, y0, x + 2, y0 + 3, BLUE)
    line(img, x, y1, x - 2, y1 - 3, BLUE)
    line(img, x, y1, x + 2, y1 - 3, BLUE)
    letter(img, *(at or (x - 5, (y0 + y1) // 2 - 7)), ch)


def pad(img, x, y, r=3):
    rect(img, x - r, y - r, x + r, y + r, COPPER)


def ring(img, cx, cy, r, colour, fill=None):
    for y in range(cy - r - 1, cy + r + 2):
        for x in range(cx - r - 1, cx + r + 2):
            d = (x - cx) ** 2 + (y - cy) ** 2
            if fill and d < r * r - r:
                img[y][x] = fill
            elif r * r - r <= d <= r * r + r:
                img[y][x] = colour


def two_leads(img, body_x0, body_x1):
    line(img, 14, 64, body_x0, 64, LEAD, 2)
    line(img, body_x1, 64, 114, 64, LEAD, 2)
    pad(img, 14, 64)
    pad(img, 114, 64)


def rect_two_pin():
    img = canvas(128, 128, PAPER)
    two_leads(img, 40, 88)
    frame(img, 40, 48, 88, 80, BODY)
    across(img, 14, 114, 104, 'A')
    across(img, 40, 88, 32, 'B')
    down(img, 98, 48, 80, 'C', (103, 38))
    return img


def round_two_pin():
    img = canvas(128, 128, PAPER)
    two_leads(img, 40, 88)
    ring(img, 64, 64, 24, INK, BODY)
    across(img, 14, 114, 104, 'A')
    across(img, 40, 88, 28, 'D')
    return img


def round_leads():
    img = canvas(128, 128, PAPER)
    ring(img, 64, 64, 40, INK, BODY)
    pad(img, 34, 64)
    pad(img, 94, 64)
    across(img, 34, 94, 78, 'A')
    across(img, 24, 104, 116, 'D')
    return img


def dual_row():
    img = canvas(128, 128, PAPER)
    frame(img, 36, 24, 76, 104, BODY)
    for y in range(32, 104, 16):
        line(img, 16, y, 36, y, LEAD, 2)
        line(img, 76, y, 96, y, LEAD, 2)
        pad(img, 16, y)
        pad(img, 96, y)
    across(img, 36, 76, 12, 'A')
    across(img, 16, 96, 116, 'B')
    down(img, 112, 32, 48, 'C')
    down(img, 6, 24, 104, 'D')
    return img


def single_row():
    img = canvas(128, 128, PAPER)
    frame(img, 40, 24, 72, 104, BODY)
    for y in range(36, 104, 16):
        pad(img, 56, y)
    across(img, 40, 72, 12, 'A')
    down(img, 86, 36, 52, 'C')
    down(img, 24, 24, 104, 'D')
    return img


def quad():
    img = canvas(128, 128, PAPER)
    frame(img, 34, 34, 90, 90, BODY)
    for k in range(40, 90, 12):
        line(img, 22, k, 34, k, LEAD, 2)
        line(img, 90, k, 102, k, LEAD, 2)
        line(img, k, 22, k, 34, LEAD, 2)
        line(img, k, 90, k, 102, LEAD, 2)
        for x, y in ((22, k), (102, k), (k, 22), (k, 102)):
            pad(img, x, y, 2)
    across(img, 22, 102, 116, 'A')
    across(img, 90, 102, 58, 'B', (108, 51))
    across(img, 40, 52, 10, 'C', (57, 3))
    down(img, 8, 22, 102, 'D')
    return img


def pin_array():
    img = canvas(128, 128, PAPER)
    frame(img, 16, 16, 112, 112, BODY)
    for y in range(28, 112, 18):
        for x in range(28, 112, 18):
            ring(img, x, y, 5, COPPER, COPPER)
    return img


def browser_picture():
    img = canvas(24, 24, (255, 255, 255))
    frame(img, 7, 4, 16, 19, BODY)
    for y in range(6, 19, 4):
        rect(img, 3, y, 6, y + 1, COPPER)
        rect(img, 17, y, 20, y + 1, COPPER)
    return img


def main():
    pictures = [rect_two_pin, round_two_pin, round_leads, dual_row, single_row, quad, pin_array]
    for n, draw in enumerate(pictures, 1):
        write_bitmap('template%d.bmp' % n, draw())
    write_bitmap('compwizard.bmp', browser_picture())


if __name__ == '__main__':
    main()
