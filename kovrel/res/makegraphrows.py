#!/usr/bin/env python3
"""Writes the pictures of the graphic windows' view and drawing rows (gr<command>.bmp,
24 x 24 on the button face). Run from this folder; the outputs are committed."""
import math

from makeres import BLUE, BROWN, FACE, GREEN, GREY, INK, PAPER, RED, YELLOW, canvas, frame, line, rect, write_bitmap

DARK = (0x40, 0x40, 0x40)
LIGHT = (0xE0, 0xE0, 0xE0)


def magnifier(img, plus):
    """A lens with a handle; plus or minus inside (None: nothing)."""
    for a in range(0, 360, 4):
        x = 10 + 6 * math.cos(math.radians(a))
        y = 10 + 6 * math.sin(math.radians(a))
        img[int(round(y))][int(round(x))] = INK
        img[int(round(y))][int(round(x)) + 1] = INK
    line(img, 15, 15, 20, 20, BROWN, 2)
    if plus is not None:
        rect(img, 7, 10, 13, 10, BLUE)
        if plus:
            rect(img, 10, 7, 10, 13, BLUE)


def circle(img, cx, cy, r, colour, start=0, stop=360):
    for a in range(start, stop, 3):
        x = cx + r * math.cos(math.radians(a))
        y = cy - r * math.sin(math.radians(a))
        img[int(round(y))][int(round(x))] = colour


def letter_a(img, x0, y0, colour):
    shape = ["  ##  ", " #  # ", "#    #", "######", "#    #", "#    #"]
    for y, row in enumerate(shape):
        for x, ch in enumerate(row):
            if ch == '#':
                rect(img, x0 + 2 * x, y0 + 2 * y, x0 + 2 * x + 1, y0 + 2 * y + 1, colour)


def row_bitmaps():
    out = {}
    img = canvas(24, 24, FACE)  # 135 fit into the window: four corner arrows
    frame(img, 6, 6, 17, 17, PAPER)
    for (x, y, dx, dy) in ((2, 2, 1, 1), (21, 2, -1, 1), (2, 21, 1, -1), (21, 21, -1, -1)):
        line(img, x, y, x + 3 * dx, y + 3 * dy, BLUE)
        rect(img, min(x, x + 2 * dx), y, max(x, x + 2 * dx), y, BLUE)
        rect(img, x, min(y, y + 2 * dy), x, max(y, y + 2 * dy), BLUE)
    out[135] = img
    img = canvas(24, 24, FACE)  # 171 zoom to an area: a dashed frame and a lens
    for x in range(2, 20, 3):
        rect(img, x, 2, x + 1, 2, INK)
        rect(img, x, 14, x + 1, 14, INK)
    for y in range(2, 15, 3):
        rect(img, 2, y, 2, y + 1, INK)
        rect(img, 20, y, 20, y + 1, INK)
    magnifier(img, None)
    out[171] = img
    img = canvas(24, 24, FACE)  # 136 zoom in
    magnifier(img, True)
    out[136] = img
    img = canvas(24, 24, FACE)  # 137 zoom out
    magnifier(img, False)
    out[137] = img
    img = canvas(24, 24, FACE)  # 160 redraw: a circular arrow
    circle(img, 11, 12, 7, GREEN, 40, 360)
    circle(img, 11, 12, 6, GREEN, 40, 360)
    line(img, 16, 4, 17, 8, GREEN)
    line(img, 13, 8, 17, 8, GREEN)
    out[160] = img
    img = canvas(24, 24, FACE)  # 154 layers: three stacked sheets
    for i, colour in enumerate((RED, GREEN, BLUE)):
        frame(img, 3 + 3 * i, 3 + 5 * i, 14 + 3 * i, 10 + 5 * i, colour)
    out[154] = img
    img = canvas(24, 24, FACE)  # 214 fonts: a letter A
    letter_a(img, 6, 5, INK)
    rect(img, 3, 19, 20, 19, GREY)
    out[214] = img
    img = canvas(24, 24, FACE)  # 138 grid: dots
    frame(img, 2, 2, 21, 21, PAPER)
    for y in range(5, 20, 4):
        for x in range(5, 20, 4):
            img[y][x] = INK
    out[138] = img
    img = canvas(24, 24, FACE)  # 208 ruler
    rect(img, 2, 9, 21, 15, YELLOW)
    rect(img, 2, 9, 21, 9, BROWN)
    rect(img, 2, 15, 21, 15, BROWN)
    for x in range(3, 21, 3):
        rect(img, x, 10, x, 12 if x % 6 else 13, INK)
    out[208] = img
    img = canvas(24, 24, FACE)  # 106 edit mode: an arrow pointer
    arrow = ["#", "##", "#.#", "#..#", "#...#", "#....#", "#.....#", "#......#", "#.......#",
             "#....####", "#.#..#", "##.#..#", "#  #..#", "    #..#", "    #..#", "     ##"]
    for y, row in enumerate(arrow):
        for x, ch in enumerate(row):
            if ch != ' ':
                img[3 + y][7 + x] = INK if ch == '#' else PAPER
    out[106] = img
    img = canvas(24, 24, FACE)  # 107 line
    line(img, 3, 19, 20, 4, INK, 2)
    out[107] = img
    img = canvas(24, 24, FACE)  # 217 region: a filled polygon
    outline = [(3, 18), (8, 4), (15, 9), (20, 5), (19, 19)]
    for y in range(4, 20):
        xs = []
        for i in range(len(outline)):
            (x0, y0), (x1, y1) = outline[i], outline[(i + 1) % len(outline)]
            if (y0 <= y < y1) or (y1 <= y < y0):
                xs.append(x0 + (y - y0) * (x1 - x0) / (y1 - y0))
        xs.sort()
        for a, b in zip(xs[0::2], xs[1::2]):
            rect(img, int(math.ceil(a)), y, int(b), y, GREEN)
    for i in range(len(outline)):
        (x0, y0), (x1, y1) = outline[i], outline[(i + 1) % len(outline)]
        line(img, x0, y0, x1, y1, INK)
    out[217] = img
    img = canvas(24, 24, FACE)  # 109 rectangle
    frame(img, 3, 5, 20, 18, FACE)
    out[109] = img
    img = canvas(24, 24, FACE)  # 192 filled rectangle
    frame(img, 3, 5, 20, 18, BLUE)
    out[192] = img
    img = canvas(24, 24, FACE)  # 108 arc
    circle(img, 12, 17, 9, INK, 0, 181)
    circle(img, 12, 17, 8, INK, 0, 181)
    out[108] = img
    img = canvas(24, 24, FACE)  # 110 circle
    circle(img, 11, 11, 8, INK)
    circle(img, 11, 11, 7, INK)
    out[110] = img
    img = canvas(24, 24, FACE)  # 111 text: a letter A with a caret
    letter_a(img, 3, 5, BLUE)
    rect(img, 18, 4, 18, 18, INK)
    rect(img, 16, 4, 20, 4, INK)
    rect(img, 16, 18, 20, 18, INK)
    out[111] = img
    return out


if __name__ == '__main__':
    for command, img in row_bitmaps().items():
        write_bitmap('gr%d.bmp' % command, img)
