#!/usr/bin/python3
"""Prints the CIRCLEs of a DXF file as ezdxf reads them, one a line:
"<layer> <x> <y> <radius>", after an audit that must find no error.
Exit 77 when ezdxf is missing."""
import sys

try:
    import ezdxf
except ImportError:
    print("padcircles: no ezdxf in this python")
    sys.exit(77)

doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
if auditor.has_errors:
    print("audit errors:", [str(e) for e in auditor.errors])
    sys.exit(1)
for c in doc.modelspace().query("CIRCLE"):
    x, y = c.dxf.center[0], c.dxf.center[1]
    print("%s %g %g %g" % (c.dxf.layer, x, y, c.dxf.radius))
