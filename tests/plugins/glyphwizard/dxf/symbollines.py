#!/usr/bin/python3
"""Prints the LINEs and CIRCLEs of a DXF file as ezdxf reads them, one a line:
"LINE <x1> <y1> <x2> <y2>" or "CIRCLE <x> <y> <radius>", after an audit that
must find no error. Exit 77 when ezdxf is missing."""
import sys

try:
    import ezdxf
except ImportError:
    print("symbollines: no ezdxf in this python")
    sys.exit(77)

doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
if auditor.has_errors:
    print("audit errors:", [str(e) for e in auditor.errors])
    sys.exit(1)
for e in doc.modelspace():
    if e.dxftype() == "LINE":
        print("LINE %g %g %g %g" % (e.dxf.start[0], e.dxf.start[1], e.dxf.end[0], e.dxf.end[1]))
    elif e.dxftype() == "CIRCLE":
        print("CIRCLE %g %g %g" % (e.dxf.center[0], e.dxf.center[1], e.dxf.radius))
    else:
        print(e.dxftype())
