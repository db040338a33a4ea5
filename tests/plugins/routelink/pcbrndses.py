#!/usr/bin/python3
"""pcb-rnd reads the stand-in autorouter's session back over the design the
scenario wrote (express.dsn and express.ses in the given folder): the layer
words become pcb-rnd's own names (from its re-export of the design) and every
wire must load. pcb-rnd's count of loaded wires is the paths' points.
Exit 77 when pcb-rnd or its DSN reader is not installed, or the scenario left no session."""
import os
import re
import shutil
import subprocess
import sys


def batch(design, actions, work):
    run = subprocess.run(['pcb-rnd', '--gui', 'batch', design], input=actions, capture_output=True, text=True,
                         errors='replace', cwd=work, timeout=120)
    return run.stdout + run.stderr


def main():
    if not shutil.which('pcb-rnd') or not os.path.exists('/usr/lib/pcb-rnd/plugins/io_dsn.so'):
        print('pcb-rnd with pcb-rnd-io-alien is not installed (scripts/setup.sh installs them)')
        return 77
    work = sys.argv[1]
    if not os.path.exists(os.path.join(work, 'express.ses')):
        print('no session of the route scenario in', work, '(it writes them)')
        return 77
    session = open(os.path.join(work, 'express.ses'), encoding='cp1251').read()
    batch('express.dsn', 'Export(dsn, --dsnfile, reexport.dsn)\n', work)
    names = dict((m[1], m[0]) for m in re.findall(r'\(layer "(\d+__(\w+))"', open(os.path.join(work, 'reexport.dsn')).read()))
    if 'LTop' not in names:
        print('pcb-rnd named no LTop layer:', names)
        return 1
    paths = re.findall(r'\(path (\w+) \d+((?: -?\d+)+)\)', session)
    if not paths:
        print('the session holds no wire')
        return 1
    renamed = re.sub(r'\(path (\w+) ', lambda m: '(path %s ' % names.get(m.group(1), m.group(1)), session)
    open(os.path.join(work, 'renamed.ses'), 'w', encoding='cp1251').write(renamed)
    log = batch('express.dsn', 'ImportSes(renamed.ses)\n', work)
    loaded = re.search(r'loaded (\d+) wires', log)
    points = sum(len(p[1].split()) // 2 for p in paths)
    problems = [l for l in log.splitlines() if l.startswith('E:') and 'polyline' in l]
    if not loaded or int(loaded.group(1)) != points or problems:
        print('expected %d wire points\n%s' % (points, log))
        return 1
    print('%d paths, %d points loaded' % (len(paths), points))
    return 0


if __name__ == '__main__':
    sys.exit(main())
