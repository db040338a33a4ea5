#!/usr/bin/env python3
"""Writes the select mode's cursors sel80.cur ... sel86.cur and sel97.cur:
32x32 monochrome pictures drawn from strokes. Run from this folder; the
outputs are committed."""
from makeres import write_cursor

ARROW = [
    "#",
    "##",
    "#.#",
    "#..#",
    "#...#",
    "#....#",
    "#.....#",
    "#......#",
    "#.......#",
    "#........#",
    "#.....#####",
    "#..#..#",
    "#.# #..#",
    "##  #..#",
    "#    #..#",
    "     #..#",
    "      ##",
]


def canvas():
    return [[' '] * 32 for _ in range(32)]


def put(img, x, y, ch):
    if 0 <= x < 32 and 0 <= y < 32:
        img[y][x] = ch


def picture(img, rows, x0, y0):
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch != ' ':
                put(img, x0 + x, y0 + y, ch)


def bar(img, x0, y0, x1, y1):
    """A black stroke with a white edge, so it shows on any background."""
    for y in range(y0 - 1, y1 + 2):
        for x in range(x0 - 1, x1 + 2):
            if img[y][x] == ' ':
                put(img, x, y, '.')
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            put(img, x, y, '#')


def plus(img, cx, cy, r):
    bar(img, cx - r, cy, cx + r, cy)
    bar(img, cx, cy - r, cx, cy + r)


def cross_hair(img, cx, cy):
    bar(img, cx - 9, cy, cx - 3, cy)
    bar(img, cx + 3, cy, cx + 9, cy)
    bar(img, cx, cy - 9, cx, cy - 3)
    bar(img, cx, cy + 3, cx, cy + 9)


def four_way(img, cx, cy, r):
    plus(img, cx, cy, r)
    for k in range(1, max(2, r // 3) + 1):
        for dx, dy in ((-r + k, -k), (-r + k, k), (r - k, -k), (r - k, k)):
            put(img, cx + dx, cy + dy, '#')
        for dx, dy in ((-k, -r + k), (k, -r + k), (-k, r - k), (k, r - k)):
            put(img, cx + dx, cy + dy, '#')


def square(img, x0, y0, x1, y1, dotted=False):
    for x in range(x0, x1 + 1):
        for y in (y0, y1):
            put(img, x, y, '#' if not dotted or (x + y) % 2 == 0 else '.')
    for y in range(y0, y1 + 1):
        for x in (x0, x1):
            put(img, x, y, '#' if not dotted or (x + y) % 2 == 0 else '.')


def page(img, x0, y0):
    for y in range(y0, y0 + 10):
        for x in range(x0, x0 + 8):
            put(img, x, y, '.')
    square(img, x0, y0, x0 + 7, y0 + 9)
    for y in (y0 + 3, y0 + 5, y0 + 7):
        for x in range(x0 + 2, x0 + 6):
            put(img, x, y, '#')


def cursors():
    out = {}
    img = canvas()
    picture(img, ARROW, 0, 0)
    out[80] = (img, 0, 0)
    img = canvas()
    picture(img, ARROW, 0, 0)
    four_way(img, 21, 21, 7)
    out[81] = (img, 0, 0)
    img = canvas()
    picture(img, ARROW, 0, 0)
    plus(img, 21, 21, 5)
    out[82] = (img, 0, 0)
    img = canvas()
    picture(img, ARROW, 0, 0)
    square(img, 15, 15, 25, 25)
    out[83] = (img, 0, 0)
    img = canvas()
    cross_hair(img, 10, 10)
    plus(img, 24, 24, 4)
    out[84] = (img, 10, 10)
    img = canvas()
    four_way(img, 15, 15, 12)
    out[85] = (img, 15, 15)
    img = canvas()
    cross_hair(img, 10, 10)
    square(img, 17, 17, 29, 27, dotted=True)
    out[86] = (img, 10, 10)
    img = canvas()
    cross_hair(img, 10, 10)
    page(img, 20, 19)
    out[97] = (img, 10, 10)
    return out


if __name__ == '__main__':
    for number, (img, hx, hy) in cursors().items():
        write_cursor('sel%d.cur' % number, img, hx, hy)
