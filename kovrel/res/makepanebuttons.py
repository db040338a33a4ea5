#!/usr/bin/env python3
"""Writes the 24x24 bitmaps of the bottom bar's pane buttons: 211 the guide pane,
212 the project pane. Run from this folder; the outputs are committed."""
from makeres import canvas, rect, write_bitmap

FACE = (0xC0, 0xC0, 0xC0)


def guide_bitmap():
    """A page with a blue question mark."""
    img = canvas(24, 24, FACE)
    rect(img, 5, 2, 18, 21, (0x40, 0x40, 0x40))
    rect(img, 6, 3, 17, 20, (0xFF, 0xFF, 0xFF))
    blue = (0x20, 0x40, 0xC0)
    rect(img, 9, 6, 14, 7, blue)
    rect(img, 13, 8, 14, 11, blue)
    rect(img, 9, 8, 10, 9, blue)
    rect(img, 11, 11, 13, 12, blue)
    rect(img, 11, 13, 12, 15, blue)
    rect(img, 11, 17, 12, 18, blue)
    return img


def project_bitmap():
    """A folder tree: a root and two documents below it."""
    img = canvas(24, 24, FACE)
    dark, folder, line = (0xA0, 0x78, 0x10), (0xF0, 0xC8, 0x40), (0x40, 0x40, 0x40)
    rect(img, 2, 3, 6, 4, dark)
    rect(img, 2, 5, 11, 10, folder)
    rect(img, 2, 10, 11, 10, dark)
    rect(img, 5, 11, 5, 19, line)
    for y in (14, 19):
        rect(img, 6, y, 9, y, line)
        rect(img, 10, y - 3, 17, y + 1, line)
        rect(img, 11, y - 2, 16, y, (0xFF, 0xFF, 0xE8))
    return img


if __name__ == '__main__':
    write_bitmap('guidepane.bmp', guide_bitmap())
    write_bitmap('projectpane.bmp', project_bitmap())
