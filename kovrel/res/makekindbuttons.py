#!/usr/bin/env python3
"""Writes the pictures of the board, sheet, part and symbol tool rows
(kind<command>.bmp, 24 x 24). Run from this folder; the outputs are committed."""
from makeres import BLUE, BROWN, FACE, GREEN, INK, PAPER, RED, canvas, frame, line, rect, write_bitmap

COPPER = (0xC0, 0x60, 0x20)


def ring(img, cx, cy, r, colour):
    for y in range(24):
        for x in range(24):
            d = (x - cx) ** 2 + (y - cy) ** 2
            if r * r - r <= d <= r * r + r:
                img[y][x] = colour


def disc(img, cx, cy, r, colour):
    for y in range(24):
        for x in range(24):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                img[y][x] = colour


def chip(img, x0, y0, x1, y1):
    frame(img, x0, y0, x1, y1, (0x40, 0x40, 0x40))
    for x in range(x0 + 2, x1 - 1, 3):
        rect(img, x, y0 - 2, x, y0 - 1, INK)
        rect(img, x, y1 + 1, x, y1 + 2, INK)


def pictures():
    out = {}
    img = canvas(24, 24, FACE)  # 216 show nets: two pads and a dashed line
    disc(img, 4, 18, 2, COPPER)
    disc(img, 19, 5, 2, COPPER)
    for i in range(0, 12, 3):
        line(img, 6 + i, 16 - i, 7 + i, 15 - i, INK)
    out[216] = img
    img = canvas(24, 24, FACE)  # 203 linear dimension
    line(img, 3, 6, 3, 18, INK)
    line(img, 20, 6, 20, 18, INK)
    line(img, 3, 12, 20, 12, BLUE)
    line(img, 4, 11, 5, 10, BLUE)
    line(img, 4, 13, 5, 14, BLUE)
    line(img, 18, 10, 19, 11, BLUE)
    line(img, 18, 14, 19, 13, BLUE)
    out[203] = img
    img = canvas(24, 24, FACE)  # 204 diameter dimension
    ring(img, 12, 12, 8, INK)
    line(img, 6, 18, 18, 6, BLUE)
    out[204] = img
    img = canvas(24, 24, FACE)  # 207 insert a package
    chip(img, 4, 7, 19, 16)
    line(img, 11, 1, 11, 5, GREEN, 2)
    out[207] = img
    img = canvas(24, 24, FACE)  # 173 move a package
    chip(img, 6, 8, 17, 15)
    line(img, 1, 12, 4, 12, RED)
    line(img, 19, 12, 22, 12, RED)
    out[173] = img
    img = canvas(24, 24, FACE)  # 199 edit traces
    line(img, 2, 18, 10, 18, COPPER, 2)
    line(img, 10, 18, 18, 10, COPPER, 2)
    line(img, 14, 4, 21, 11, RED)
    out[199] = img
    img = canvas(24, 24, FACE)  # 202 trace
    line(img, 2, 18, 10, 18, COPPER, 2)
    line(img, 10, 18, 18, 10, COPPER, 2)
    line(img, 18, 10, 21, 10, COPPER, 2)
    out[202] = img
    img = canvas(24, 24, FACE)  # 201 copper polygon
    rect(img, 4, 5, 19, 18, COPPER)
    rect(img, 10, 10, 13, 13, FACE)
    out[201] = img
    img = canvas(24, 24, FACE)  # 206 via
    disc(img, 12, 12, 7, COPPER)
    disc(img, 12, 12, 3, PAPER)
    out[206] = img
    img = canvas(24, 24, FACE)  # 148 insert a component
    frame(img, 7, 5, 16, 18, PAPER)
    line(img, 2, 9, 6, 9, INK)
    line(img, 17, 14, 21, 14, INK)
    out[148] = img
    img = canvas(24, 24, FACE)  # 149 wire
    line(img, 2, 6, 14, 6, GREEN)
    line(img, 14, 6, 14, 18, GREEN)
    line(img, 14, 18, 21, 18, GREEN)
    disc(img, 14, 6, 1, GREEN)
    out[149] = img
    img = canvas(24, 24, FACE)  # 152 bus
    line(img, 2, 8, 20, 8, BLUE, 3)
    line(img, 20, 8, 20, 19, BLUE)
    line(img, 21, 8, 21, 19, BLUE)
    out[152] = img
    img = canvas(24, 24, FACE)  # 150 disconnect a pin
    line(img, 2, 12, 8, 12, GREEN)
    line(img, 14, 12, 21, 12, INK)
    line(img, 9, 7, 13, 17, RED)
    out[150] = img
    img = canvas(24, 24, FACE)  # 157 net name
    line(img, 2, 17, 21, 17, GREEN)
    line(img, 5, 5, 5, 13, INK)
    line(img, 5, 5, 9, 13, INK)
    line(img, 9, 5, 9, 13, INK)
    line(img, 12, 5, 12, 13, INK)
    line(img, 12, 5, 16, 13, INK)
    line(img, 16, 5, 16, 13, INK)
    out[157] = img
    img = canvas(24, 24, FACE)  # 169 package pin
    disc(img, 12, 12, 6, COPPER)
    disc(img, 12, 12, 2, PAPER)
    out[169] = img
    img = canvas(24, 24, FACE)  # 145 symbol pin
    line(img, 3, 12, 14, 12, INK)
    rect(img, 15, 6, 16, 18, BLUE)
    out[145] = img
    img = canvas(24, 24, FACE)  # 146 designator: "D?"
    line(img, 5, 6, 5, 17, INK)
    line(img, 5, 6, 9, 6, INK)
    line(img, 5, 17, 9, 17, INK)
    line(img, 10, 7, 10, 16, INK)
    line(img, 14, 7, 18, 7, BLUE)
    line(img, 18, 7, 18, 11, BLUE)
    line(img, 16, 11, 18, 11, BLUE)
    line(img, 16, 11, 16, 13, BLUE)
    rect(img, 16, 16, 16, 17, BLUE)
    out[146] = img
    img = canvas(24, 24, FACE)  # 147 origin: cross hairs
    line(img, 12, 3, 12, 20, RED)
    line(img, 3, 12, 20, 12, RED)
    ring(img, 12, 12, 4, INK)
    out[147] = img
    return out


if __name__ == '__main__':
    for command, img in pictures().items():
        write_bitmap('kind%d.bmp' % command, img)
