#!/usr/bin/env python3
"""Writes the program's binary resources: the icon, the link cursor and the
browser bitmaps. Run from this folder; the outputs are committed."""
import struct


def canvas(w, h, colour):
    return [[colour for _ in range(w)] for _ in range(h)]


def rect(img, x0, y0, x1, y1, colour):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            img[y][x] = colour


def board_icon(size):
    """A green board with a chip, copper traces and pads."""
    s = size / 32
    sc = lambda v: int(round(v * s))
    img = canvas(size, size, None)
    rect(img, sc(1), sc(1), size - 1 - sc(1), size - 1 - sc(1), (0x1E, 0x6E, 0x2E))
    for y in (sc(7), sc(16), sc(25)):
        rect(img, sc(3), y, size - 1 - sc(3), y + max(1, sc(1)), (0xD8, 0x9A, 0x3A))
    rect(img, sc(10), sc(9), sc(21), sc(22), (0x20, 0x20, 0x20))
    for y in range(sc(10), sc(22), max(2, sc(3))):
        rect(img, sc(8), y, sc(9), y + max(0, sc(1) - 1), (0xE0, 0xE0, 0xE0))
        rect(img, sc(22), y, sc(23), y + max(0, sc(1) - 1), (0xE0, 0xE0, 0xE0))
    rect(img, sc(12), sc(11), sc(13), sc(12), (0xF0, 0xF0, 0xF0))
    return img


def icon_image(img):
    """One BITMAPINFOHEADER image of an icon: 32-bit colour and its AND mask."""
    h = len(img)
    w = len(img[0])
    header = struct.pack('<IiiHHIIiiII', 40, w, h * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    xor = b''
    for row in reversed(img):
        for p in row:
            xor += bytes((0, 0, 0, 0)) if p is None else bytes((p[2], p[1], p[0], 255))
    stride = ((w + 31) // 32) * 4
    mask = b''
    for row in reversed(img):
        bits = bytearray(stride)
        for x, p in enumerate(row):
            if p is None:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(bits)
    return header + xor + mask


def write_icon(path, images):
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    data = b''
    for img in images:
        body = icon_image(img)
        w = len(img[0])
        out += struct.pack('<BBBBHHII', w % 256, w % 256, 0, 0, 1, 32, len(body), offset + len(data))
        data += body
    open(path, 'wb').write(out + data)


HAND = [
    "      ##          ",
    "     #..#         ",
    "     #..#         ",
    "     #..#         ",
    "     #..###       ",
    "     #..#..###    ",
    "     #..#..#..##  ",
    " ### #..#..#..#.# ",
    " #..##........#.# ",
    " #...#..........# ",
    "  #.............# ",
    "  #.............# ",
    "   #............# ",
    "   #...........#  ",
    "    #..........#  ",
    "    #.........#   ",
    "     #........#   ",
    "     ##########   ",
]


def write_cursor(path):
    """A 32x32 monochrome hand; the hot spot is the tip of the finger."""
    w = h = 32
    stride = 4
    xor = bytearray(stride * h)
    andm = bytearray(b'\xff' * (stride * h))
    for y, line in enumerate(HAND):
        for x, ch in enumerate(line):
            if ch == ' ':
                continue
            row = h - 1 - y
            andm[row * stride + x // 8] &= ~(0x80 >> (x % 8)) & 0xFF
            if ch == '.':
                xor[row * stride + x // 8] |= 0x80 >> (x % 8)
    header = struct.pack('<IiiHHIIiiII', 40, w, h * 2, 1, 1, 0, 0, 0, 0, 2, 0)
    palette = bytes((0, 0, 0, 0, 255, 255, 255, 0))
    body = header + palette + bytes(xor) + bytes(andm)
    out = struct.pack('<HHH', 0, 2, 1) + struct.pack('<BBBBHHII', w, h, 2, 0, 7, 0, len(body), 22)
    open(path, 'wb').write(out + body)


def write_bitmap(path, img):
    """A 16x16 bitmap of 256 colours (the colours it uses first in its palette)."""
    h = len(img)
    w = len(img[0])
    colours = []
    for row in img:
        for p in row:
            if p not in colours:
                colours.append(p)
    palette = b''.join(bytes((c[2], c[1], c[0], 0)) for c in colours) + bytes(4 * (256 - len(colours)))
    stride = (w + 3) & ~3
    pixels = b''
    for row in reversed(img):
        pixels += bytes(colours.index(p) for p in row) + bytes(stride - w)
    header = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 8, 0, len(pixels), 2835, 2835, 256, 0)
    offset = 14 + 40 + 1024
    open(path, 'wb').write(struct.pack('<HIHHI', 0x4D42, offset + len(pixels), 0, 0, offset) + header + palette +
                           pixels)


def folder_bitmap():
    img = canvas(16, 16, (255, 255, 255))
    rect(img, 1, 3, 6, 4, (0xC0, 0x90, 0x20))
    rect(img, 1, 5, 14, 13, (0xF0, 0xC8, 0x40))
    rect(img, 1, 13, 14, 13, (0xC0, 0x90, 0x20))
    return img


def document_bitmap():
    img = canvas(16, 16, (255, 255, 255))
    rect(img, 3, 1, 12, 14, (0x40, 0x40, 0x40))
    rect(img, 4, 2, 11, 13, (0xFF, 0xFF, 0xE8))
    for y in (4, 7, 10):
        rect(img, 5, y, 10, y, (0x30, 0x60, 0xC0))
    return img


def project_bitmap():
    img = canvas(16, 16, (255, 255, 255))
    rect(img, 1, 1, 14, 14, (0x1E, 0x6E, 0x2E))
    rect(img, 3, 5, 12, 5, (0xD8, 0x9A, 0x3A))
    rect(img, 3, 10, 12, 10, (0xD8, 0x9A, 0x3A))
    rect(img, 6, 3, 9, 12, (0x20, 0x20, 0x20))
    return img


if __name__ == '__main__':
    write_icon('kovrel.ico', [board_icon(32), board_icon(16)])
    write_cursor('link.cur')
    write_bitmap('root.bmp', folder_bitmap())
    write_bitmap('object.bmp', document_bitmap())
    write_bitmap('project.bmp', project_bitmap())
