#!/usr/bin/env python3
"""Writes the cursors of the text, pin, drawing, origin, designator, ruler,
zoom, wire, bus, board area, net-list, pin disconnect, insertion, dimension and part placement modes: a cross whose centre is the hot spot,
with a mark of what the click places. Run from this folder; the outputs are
committed."""
from makeres import write_cursor

# Marks of up to 9x7 drawn right below the cross's right arm.
MARKS = {
    'text': ["#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "],
    'pinpoint': [" ### ", "#   #", "#   #", "#   #", " ### ", "  #  ", "  #  "],
    'pinnumber': [" # # ", "#####", " # # ", " # # ", "#####", " # # ", "     "],
    'pinname': ["  #  ", " # # ", "#   #", "#####", "#   #", "#   #", "     "],
    'line': ["      #", "     # ", "    #  ", "   #   ", "  #    ", " #     ", "#      "],
    'rect': ["#######", "#     #", "#     #", "#     #", "#######"],
    'circle': ["  ###  ", " #   # ", "#     #", "#     #", "#     #", " #   # ", "  ###  "],
    'arc': ["  ###  ", " #   # ", "#     #", "#     #", "#     #"],
    'region': ["   #   ", "  ###  ", "  ###  ", " ##### ", " ##### ", "#######"],
    'ruler': ["#########", "#       #", "# # # # #", "#########"],
    'ident': ["###   # ", "#  # ## ", "#  #  # ", "#  #  # ", "###  ###"],
    'org': ["  ###  ", " #   # ", "#  #  #", "# ### #", "#  #  #", " #   # ", "  ###  "],
    'zoomin': [" ###   ", "# # #  ", "#####  ", "# # #  ", " ###   ", "    ## ", "     ##"],
    'zoomout': [" ###   ", "#   #  ", "#####  ", "#   #  ", " ###   ", "    ## ", "     ##"],
    'zoomwindow': ["# # # # #", "         ", "#       #", "         ", "# # # # #"],
    'wire': ["#      ", "#      ", "#      ", "#######", "      #", "      #", "      #"],
    'ucom': ["###    ", "  #    ", "  #    ", "       ", "    #  ", "    #  ", "    ###"],
    'viaadd': ["  ###  ", " #   # ", "#  #  #", "# ### #", "#  #  #", " #   # ", "  ###  "],
    'insert': [" # # # ", "#######", "#     #", "#     #", "#######", " # # # ", "       "],
    'linesize': ["#       #", "#       #", "#########", "#       #", "#       #"],
    'circlesize': ["  ###  ", " #   ##", "#   # #", "#  #  #", "# #   #", "##   # ", "  ###  "],
    'place': ["#  #  #", " # # # ", "  ###  ", "#######", "  ###  ", " # # # ", "#  #  #"],
    'area': ["#######", "#     #", "#  #  #", "# ### #", "#  #  #", "#     #", "#######"],
    'netlist': ["#######", "#  #  #", "#######", "#  #  #", "#######", "#  #  #", "#######"],
    'bus': ["#######", "       ", "#######", "       ", "#######", "       ", "#######"],
    'viadel': ["  ###  ", " #   # ", "#     #", "# ### #", "#     #", " #   # ", "  ###  "],
}


def pattern(mark):
    """32 lines of 32: '.' white, '#' black outline, ' ' transparent."""
    img = [[' '] * 32 for _ in range(32)]
    c = 15
    for i in range(4, 27):
        if abs(i - c) > 2:
            for d in (-1, 1):
                img[c + d][i] = '#'
                img[i][c + d] = '#'
            img[c][i] = '.'
            img[i][c] = '.'
    for y, line in enumerate(MARKS[mark]):
        for x, ch in enumerate(line):
            if ch == '#':
                for dy in (-1, 0, 1):
                    for dx in (-1, 0, 1):
                        py, px = c + 4 + y + dy, c + 4 + x + dx
                        if img[py][px] == ' ':
                            img[py][px] = '#'
    for y, line in enumerate(MARKS[mark]):
        for x, ch in enumerate(line):
            if ch == '#':
                img[c + 4 + y][c + 4 + x] = '.'
    return img


if __name__ == '__main__':
    for name in MARKS:
        write_cursor(name + '.cur', pattern(name), 15, 15)
