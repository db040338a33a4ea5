#!/usr/bin/env python3
"""Writes the program's binary resources: the icon, the link cursor, the
browser bitmaps and the pictures of the tool bar. Run from this folder; the outputs are committed."""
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


def write_cursor(path, picture=None, hx=7, hy=0):
    """A 32x32 monochrome cursor: rows of '#' black, '.' white, ' ' clear; by
    default the hand, whose hot spot is the tip of the finger."""
    w = h = 32
    stride = 4
    xor = bytearray(stride * h)
    andm = bytearray(b'\xff' * (stride * h))
    for y, line in enumerate(HAND if picture is None else picture):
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
    out = struct.pack('<HHH', 0, 2, 1) + struct.pack('<BBBBHHII', w, h, 2, 0, hx, hy, len(body), 22)
    open(path, 'wb').write(out + body)


def write_bitmap(path, img):
    """A bitmap of 256 colours (the colours it uses first in its palette)."""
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


FACE = (0xC0, 0xC0, 0xC0)
INK = (0x00, 0x00, 0x00)
PAPER = (0xFF, 0xFF, 0xFF)
YELLOW = (0xF0, 0xC8, 0x40)
BROWN = (0xA0, 0x70, 0x10)
BLUE = (0x20, 0x40, 0xB0)
RED = (0xD0, 0x20, 0x20)
GREEN = (0x20, 0xA0, 0x30)
GREY = (0x80, 0x80, 0x80)


def line(img, x0, y0, x1, y1, colour, width=1):
    n = max(abs(x1 - x0), abs(y1 - y0), 1)
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        y = y0 + (y1 - y0) * i / n
        for d in range(width):
            img[int(round(y))][int(round(x)) + d] = colour


def frame(img, x0, y0, x1, y1, fill, edge=INK):
    rect(img, x0, y0, x1, y1, edge)
    rect(img, x0 + 1, y0 + 1, x1 - 1, y1 - 1, fill)


def page(img, x0, y0, x1, y1):
    """A sheet with a folded corner and three lines of text."""
    frame(img, x0, y0, x1, y1, PAPER)
    for i in range(4):
        line(img, x1 - 4 + i, y0, x1, y0 + 4 - i, FACE)
    line(img, x1 - 4, y0, x1 - 4, y0 + 4, INK)
    line(img, x1 - 4, y0 + 4, x1, y0 + 4, INK)
    line(img, x1 - 4, y0, x1, y0 + 4, INK)


def tool_bitmaps():
    """The tool bar's pictures, 24 x 24 on the button face, by command id."""
    out = {}
    img = canvas(24, 24, FACE)  # 101 open: an open folder
    frame(img, 3, 6, 10, 9, YELLOW, BROWN)
    frame(img, 3, 8, 18, 19, YELLOW, BROWN)
    for y in range(11, 20):
        line(img, 6 + (19 - y) // 3, y, 20 - (19 - y) // 3, y, (0xF8, 0xE0, 0x80))
    line(img, 6, 11, 20, 11, BROWN)
    line(img, 13, 3, 18, 3, BLUE, 2)
    line(img, 18, 3, 18, 7, BLUE, 2)
    out[101] = img
    img = canvas(24, 24, FACE)  # 102 new project: a clean sheet
    page(img, 5, 3, 18, 20)
    out[102] = img
    img = canvas(24, 24, FACE)  # 104 exit: a door and an arrow out
    frame(img, 4, 3, 13, 20, BROWN)
    rect(img, 11, 11, 11, 12, YELLOW)
    line(img, 14, 11, 20, 11, GREEN, 1)
    line(img, 14, 12, 20, 12, GREEN, 1)
    line(img, 17, 8, 20, 11, GREEN, 1)
    line(img, 17, 15, 20, 12, GREEN, 1)
    out[104] = img
    img = canvas(24, 24, FACE)  # 116 save: a diskette
    frame(img, 3, 3, 20, 20, BLUE)
    frame(img, 6, 3, 17, 10, PAPER)
    frame(img, 7, 13, 16, 20, GREY)
    rect(img, 13, 14, 14, 18, INK)
    out[116] = img
    img = canvas(24, 24, FACE)  # 122 copy: two sheets
    page(img, 3, 3, 13, 15)
    page(img, 9, 8, 20, 20)
    out[122] = img
    img = canvas(24, 24, FACE)  # 123 cut: scissors
    line(img, 8, 3, 14, 14, INK, 2)
    line(img, 15, 3, 9, 14, INK, 2)
    for cx in (7, 16):
        frame(img, cx - 3, 14, cx + 3, 20, FACE, RED)
        rect(img, cx - 2, 15, cx + 2, 19, RED)
        rect(img, cx - 1, 16, cx + 1, 18, FACE)
    out[123] = img
    img = canvas(24, 24, FACE)  # 124 paste: a clipboard and a sheet
    frame(img, 3, 4, 15, 20, BROWN)
    frame(img, 6, 3, 11, 5, GREY)
    page(img, 9, 9, 20, 20)
    out[124] = img
    img = canvas(24, 24, FACE)  # 126 delete: a red cross
    line(img, 4, 4, 18, 18, RED, 3)
    line(img, 18, 4, 4, 18, RED, 3)
    out[126] = img
    img = canvas(24, 24, FACE)  # 131 new element: a sheet with a green plus
    page(img, 3, 3, 15, 19)
    rect(img, 15, 12, 17, 20, GREEN)
    rect(img, 12, 15, 20, 17, GREEN)
    out[131] = img
    img = canvas(24, 24, FACE)  # 133 rename: a pencil over a line of text
    rect(img, 3, 19, 20, 19, INK)
    for i in range(9):
        rect(img, 6 + i, 14 - i, 8 + i, 16 - i, YELLOW)
    line(img, 5, 17, 6, 16, INK)
    rect(img, 15, 4, 17, 6, RED)
    out[133] = img
    img = canvas(24, 24, FACE)  # 164 context help: a question mark
    question = [
        "  ######  ",
        " ######## ",
        "###    ###",
        "###    ###",
        "       ###",
        "      ### ",
        "     ###  ",
        "    ###   ",
        "    ###   ",
        "    ###   ",
        "          ",
        "          ",
        "    ###   ",
        "    ###   ",
    ]
    for y, row in enumerate(question):
        for x, ch in enumerate(row):
            if ch == '#':
                img[4 + y][7 + x] = BLUE
    out[164] = img
    return out


if __name__ == '__main__':
    for command, img in tool_bitmaps().items():
        write_bitmap('tb%d.bmp' % command, img)
    write_icon('kovrel.ico', [board_icon(32), board_icon(16)])
    write_cursor('link.cur')
    write_bitmap('root.bmp', folder_bitmap())
    write_bitmap('object.bmp', document_bitmap())
    write_bitmap('project.bmp', project_bitmap())
