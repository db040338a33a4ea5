#!/usr/bin/python3
"""Loads each design file with pcb-rnd (--gui batch), saves it as a lihata board
and compares the saved parts (designator, position, side, rotation), netlist,
wires and vias with the design (its y runs down from the outline's top).
Exit 77 when pcb-rnd or its DSN reader is not installed."""
import math
import os
import re
import shutil
import subprocess
import sys

UNITS = {'mm': 1000.0, 'um': 1.0, 'mil': 25.4, 'nm': 0.001, '': 1000.0}


def um(text):
    m = re.fullmatch(r'\s*(-?[0-9.eE+-]+?)\s*(mm|um|mil|nm)?\s*', text)
    return float(m.group(1)) * UNITS[m.group(2) or '']


def design(path):
    text = open(path, encoding='cp1251').read()
    places = {m[0]: (int(m[1]), int(m[2]), m[3], int(m[4]))
              for m in re.findall(r'\(place (\S+) (-?\d+) (-?\d+) (front|back) (-?\d+)\)', text)}
    nets = {}
    network = text[text.index('(network'):text.index('(wiring')]
    for m in re.finditer(r'\(net (\S+)\s+\(pins ([^)]*)\)', network):
        nets[m.group(1)] = sorted(m.group(2).split())
    wires, vias = set(), set()
    for m in re.finditer(r'\(wire \(path (\S+) (\d+) ([-\d\s]+)\)', text):
        p = [int(v) for v in m.group(3).split()]
        pts = list(zip(p[0::2], p[1::2]))
        for a, b in zip(pts, pts[1:]):
            wires.add((m.group(1), int(m.group(2)), a, b))
    for m in re.finditer(r'\(via \d+ (-?\d+) (-?\d+)\)', text):
        vias.add((int(m.group(1)), int(m.group(2))))
    return places, nets, wires, vias


def block_end(text, start):
    depth = 0
    for i in range(text.index('{', start), len(text)):
        depth += {'{': 1, '}': -1}.get(text[i], 0)
        if depth == 0:
            return i + 1
    return len(text)


def board(path):
    text = open(path, encoding='utf-8', errors='replace').read()
    height = um(re.search(r'ha:size \{[^}]*?y = ([^\n]+)', text).group(1))
    places, rest, at = {}, '', 0
    for m in re.finditer(r'ha:subc\.\d+ \{', text):
        if m.start() < at:
            continue
        end = block_end(text, m.start())
        rest += text[at:m.start()]
        at = end
        body = text[m.start():end]
        ref = re.search(r'refdes=(\S+)', body).group(1)
        roles = {}
        for r in re.finditer(r'x1=([^;]+); y1=([^;]+); x2=([^;]+); y2=([^;]+);[^}]*?subc-role=(\w+)', body):
            x1, y1, x2, y2 = (um(v) for v in r.groups()[:4])
            roles[r.group(5)] = (x1, y1, x2 - x1, y2 - y1)
        ox, oy, _, _ = roles['origin']
        _, _, xdx, xdy = roles['x']
        _, _, ydx, ydy = roles['y']
        side = 'front' if xdx * ydy - xdy * ydx > 0 else 'back'
        angle = math.degrees(math.atan2(-xdy, xdx)) % 360
        places[ref] = (round(ox), round(height - oy), side, round(angle) % 360)
    rest += text[at:]
    nets = {}
    netlist = text[text.index('li:input {'):block_end(text, text.index('li:input {'))]
    for m in re.finditer(r'ha:(\S+) \{\s*li:conn \{([^}]*)\}', netlist):
        nets[m.group(1)] = sorted(v.strip() for v in m.group(2).split(';') if v.strip())
    wires = set()
    for m in re.finditer(r'ha:(\w+) \{\s*lid=\d+', rest):
        layer = rest[m.start():block_end(rest, m.start())]
        for l in re.finditer(r'ha:line\.\d+ \{\s*x1=([^;]+); y1=([^;]+); x2=([^;]+); y2=([^;]+); thickness=([^;]+);',
                             layer):
            x1, y1, x2, y2, w = (um(v) for v in l.groups())
            wires.add((m.group(1), round(w), (round(x1), round(height - y1)), (round(x2), round(height - y2))))
    vias = {(round(um(m.group(1))), round(height - um(m.group(2))))
            for m in re.finditer(r'padstack_ref\.\d+ \{\s*proto=\d+; x=([^;]+); y=([^;]+);', rest)}
    return places, nets, wires, vias


def check(dsn, work):
    name = os.path.splitext(os.path.basename(dsn))[0]
    out = os.path.join(work, name + '.lht')
    if os.path.exists(out):
        os.remove(out)
    run = subprocess.run(['pcb-rnd', '--gui', 'batch', dsn], input='SaveTo(LayoutAs, %s, lihata)\n' % out,
                         capture_output=True, text=True, timeout=120)
    log = run.stdout + run.stderr
    problems = ['pcb-rnd: ' + l for l in log.splitlines() if l.startswith('E:')]
    # A file it cannot load still exits 0, and even saves: its log tells.
    if problems or not os.path.exists(out):
        return problems + ['no board saved'] * (not os.path.exists(out))
    want, got = design(dsn), board(out)
    routing = set(re.findall(r'\(layer (\S+) \(type', open(dsn, encoding='cp1251').read()))
    got = (got[0], got[1], {w for w in got[2] if w[0] in routing}, got[3])
    places = {k: (x, y, s, (r % 360) if s == 'front' else (180 - r) % 360) for k, (x, y, s, r) in want[0].items()}
    for what, w, g in (('parts', places, got[0]), ('nets', want[1], got[1]), ('wires', want[2], got[2]),
                       ('vias', want[3], got[3])):
        if w != g:
            problems.append('%s differ:\n  design %s\n  board  %s' % (what, sorted(w.items()) if isinstance(w, dict)
                                                                      else sorted(w), sorted(g.items())
                                                                      if isinstance(g, dict) else sorted(g)))
    return problems


def main():
    if not shutil.which('pcb-rnd') or not os.path.exists('/usr/lib/pcb-rnd/plugins/io_dsn.so'):
        print('pcb-rnd with pcb-rnd-io-alien is not installed (scripts/setup.sh installs them)')
        return 77
    work, files = sys.argv[1], sys.argv[2:]
    os.makedirs(work, exist_ok=True)
    failed = 0
    for dsn in files:
        problems = check(dsn, work)
        print('%s: %s' % (dsn, 'ok' if not problems else '\n'.join(problems)))
        failed += bool(problems)
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
