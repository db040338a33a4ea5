#!/usr/bin/python3
"""Reads the DXF files the program writes with outside readers.

    dxfcheck.py [--pdf WORKDIR] FILE.dxf|FOLDER ...

Each file is read back by ezdxf (Debian's own python3 carries the module),
without an encoding argument, and audited: no error may remain, and what
ezdxf sees (entity counts of the model space and of every block, line ends,
texts, layer and block names) must be what the file says. With --pdf, LibreCAD
draws each file into a PDF in WORKDIR and pdftoppm renders its first page,
which must show drawn pixels. Exit 77 when ezdxf is missing.
"""
import os
import shutil
import subprocess
import sys

try:
    import ezdxf
except ImportError:
    print("dxfcheck: no ezdxf in this python")
    sys.exit(77)


def pairs(path):
    raw = open(path, "rb").read()
    assert b"\n" not in raw.replace(b"\r\n", b""), "a line does not end in CR LF"
    lines = raw.split(b"\r\n")
    if lines and lines[-1] == b"":
        lines.pop()
    assert len(lines) % 2 == 0, "odd number of lines"
    return [(int(lines[i]), lines[i + 1].decode("cp1251")) for i in range(0, len(lines), 2)]


def entities(groups):
    """[(kind, {code: [values]})] of a run of entities."""
    out = []
    for code, value in groups:
        if code == 0:
            out.append((value, {}))
        elif out:
            out[-1][1].setdefault(code, []).append(value)
    return out


def read_raw(path):
    g = pairs(path)
    sections, name, body = {}, None, []
    for i, (code, value) in enumerate(g):
        if code == 0 and value == "SECTION":
            name, body = g[i + 1][1], []
        elif code == 0 and value == "ENDSEC":
            sections[name] = body
            name = None
        elif name is not None and not (code == 2 and g[i - 1] == (0, "SECTION")):
            body.append((code, value))
    assert g[-1] == (0, "EOF"), "no EOF"
    layers = [e[1][2][0] for e in entities(sections.get("TABLES", [])) if e[0] == "LAYER"]
    blocks, current = {}, None
    for kind, fields in entities(sections.get("BLOCKS", [])):
        if kind == "BLOCK":
            current = fields[2][0]
            blocks[current] = []
        elif kind == "ENDBLK":
            current = None
        else:
            blocks[current].append((kind, fields))
    return layers, blocks, entities(sections.get("ENTITIES", []))


def counts(items):
    c = {}
    for kind in items:
        c[kind] = c.get(kind, 0) + 1
    return c


def compare(where, raw, seen):
    want = counts(k for k, _ in raw)
    got = counts(e.dxftype() for e in seen)
    assert want == got, f"{where}: counts {got}, written {want}"
    for (kind, fields), e in zip(raw, seen):
        if kind == "LINE":
            start = (float(fields[10][0]), float(fields[20][0]))
            end = (float(fields[11][0]), float(fields[21][0]))
            got_line = ((e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y))
            assert all(abs(a - b) < 1e-9 for p, q in zip((start, end), got_line) for a, b in zip(p, q)), \
                f"{where}: line {start}-{end} read as {got_line}"
        elif kind == "TEXT":
            assert e.dxf.text == fields[1][0], f"{where}: text {fields[1][0]!r} read as {e.dxf.text!r}"
        elif kind == "INSERT":
            assert e.dxf.name == fields[2][0], f"{where}: insert of {fields[2][0]!r} read as {e.dxf.name!r}"


def check(path):
    layers, blocks, model = read_raw(path)
    doc = ezdxf.readfile(path)
    # What ezdxf read, before the audit repairs anything.
    compare("model space", model, list(doc.modelspace()))
    for name in layers:
        assert name in doc.layers, f"layer {name!r} not read"
    for name, raw in blocks.items():
        assert name in doc.blocks, f"block {name!r} not read"
        compare(f"block {name!r}", raw, list(doc.blocks.get(name)))
    auditor = doc.audit()
    assert not auditor.errors, f"audit errors: {[e.message for e in auditor.errors]}"
    texts = [fields[1][0] for kind, fields in model if kind == "TEXT"]
    return f"{len(model)} entities, {len(blocks)} blocks, {len(layers)} layers, texts {texts[:3]}"


def render(path, workdir):
    os.makedirs(workdir, exist_ok=True)
    base = os.path.splitext(os.path.basename(path))[0]
    copy = os.path.join(workdir, base + ".dxf")
    shutil.copyfile(path, copy)
    pdf = os.path.join(workdir, base + ".pdf")
    if os.path.exists(pdf):
        os.remove(pdf)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    # dxf2pdf exits 0 even when it wrote nothing: the PDF itself is the answer.
    subprocess.run(["librecad", "dxf2pdf", "-a", copy], env=env, cwd=workdir,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
    assert os.path.exists(pdf), "LibreCAD wrote no PDF"
    stem = os.path.join(workdir, base)
    subprocess.run(["pdftoppm", "-r", "40", "-f", "1", "-l", "1", "-png", pdf, stem], check=True)
    subprocess.run(["pdftoppm", "-r", "40", "-f", "1", "-l", "1", pdf, stem], check=True)
    ppm = [f for f in os.listdir(workdir) if f.startswith(base + "-") and f.endswith(".ppm")]
    assert ppm, "pdftoppm rendered no page"
    data = open(os.path.join(workdir, ppm[0]), "rb").read()
    # P6 header: magic, width, height, maximum, then the pixels.
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    pixels = data[at + 1:]
    drawn = sum(1 for i in range(0, len(pixels) - 2, 3) if pixels[i:i + 3] != b"\xff\xff\xff")
    assert drawn > 0, "the rendered page is blank"
    return f"page drawn ({drawn} pixels), {stem}-1.png"


def main(argv):
    workdir = None
    if argv[:1] == ["--pdf"]:
        workdir, argv = argv[1], argv[2:]
    files = []
    for a in argv:
        if os.path.isdir(a):
            files += sorted(os.path.join(a, f) for f in os.listdir(a) if f.lower().endswith(".dxf"))
        else:
            files.append(a)
    if not files:
        print("dxfcheck: no files")
        return 1
    draw = workdir is not None and shutil.which("librecad") and shutil.which("pdftoppm")
    failed = 0
    for f in files:
        try:
            print(f"{f}: {check(f)}")
            if draw:
                print(f"{f}: {render(f, workdir)}")
        except Exception as e:  # one report per file
            failed += 1
            print(f"{f}: FAILED: {e}")
    if workdir is not None and not draw:
        print("dxfcheck: librecad or pdftoppm missing, nothing drawn")
        return 77 if not failed else 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
