#!/usr/bin/env bash
# Remakes the GIF fixtures with ImageMagick; the .rgb twins are ImageMagick's own
# decoding of each GIF (raw 8-bit red, green, blue, rows top-down).
set -euo pipefail
cd "$(dirname "$0")"
IM=/usr/bin/convert
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# pattern name width height colours: a deterministic mix of runs and noise.
pattern() {
  python3 - "$@" <<'PY'
import sys
name, w, h, n = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
pal = [((i * 97) % 256, (i * 53 + 17) % 256, (i * 191 + 5) % 256) for i in range(n)]
seed = 12345
out = bytearray()
for y in range(h):
    for x in range(w):
        seed = (seed * 1103515245 + 12345) & 0x7fffffff
        if (y // 3) % 2 == 0 and x < w // 2:
            i = (x // 4 + y) % n          # runs of one colour
        else:
            i = (seed >> 16) % n           # noise
        if y == 0 and x < n:
            i = x                          # every colour used
        out += bytes(pal[i])
open(name, "wb").write(b"P6\n%d %d\n255\n" % (w, h) + bytes(out))
PY
}

make() {  # out width height colours [convert options]
  local out=$1 w=$2 h=$3 n=$4
  shift 4
  pattern "$tmp/$out.ppm" "$w" "$h" "$n"
  $IM "$tmp/$out.ppm" -strip "$@" "$out.gif"
  $IM "$out.gif" -depth 8 "rgb:$out.rgb"
}

make two 13 5 2
make sixteen 7 11 16 -delay 10
make plain256 17 16 256
make inter256 17 16 256 -interlace GIF
make noise256 64 64 256
make noise256i 64 64 256 -interlace GIF
make three 3 4 5
make runs 31 9 3
make dot 1 1 2
# GIF87a: the graphic control extension taken out, the version digit set back.
make old 9 6 4
python3 - <<'PY'
b = bytearray(open("old.gif", "rb").read())
at = 13 + 3 * (2 << (b[10] & 7))
assert b[at:at + 2] == b"\x21\xf9" and b[at + 7] == 0
del b[at:at + 8]
b[0:6] = b"GIF87a"
open("old.gif", "wb").write(bytes(b))
PY
# A 16-colour table whose colour resolution field says 2 bits: the table is still 48 bytes.
make colres 6 5 16
python3 - <<'PY'
b = bytearray(open("colres.gif", "rb").read())
b[10] = (b[10] & 0x8F) | (1 << 4)
open("colres.gif", "wb").write(bytes(b))
PY
