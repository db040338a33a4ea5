#!/usr/bin/env bash
# Reads the pages the print mode and text window tests wrote with ImageMagick: their sizes, their
# count, and the 20 pixel columns that neighbouring pages share.
set -u
dir=$1
fail=0
size() { identify -format '%wx%h' "$1" 2>/dev/null; }
expect() {  # what, got, wanted
  if [ "$2" != "$3" ]; then echo "$1: got '$2', wanted '$3'"; fail=1; fi
}
expect "fit page" "$(size "$dir/fit/page-1.bmp")" 2480x3508
expect "fit second page" "$(ls "$dir/fit" | grep -c '^page-')" 1
expect "wide pages" "$(ls "$dir/wide" | grep -c '^page-')" 3
for n in 1 2 3; do expect "wide page $n" "$(size "$dir/wide/page-$n.bmp")" 2480x3508; done
for n in 1 2; do
  m=$((n + 1))
  convert "$dir/wide/page-$n.bmp" -crop 20x3508+2460+0 +repage "$dir/right-$n.png"
  convert "$dir/wide/page-$m.bmp" -crop 20x3508+0+0 +repage "$dir/left-$m.png"
  diff=$(compare -metric AE "$dir/right-$n.png" "$dir/left-$m.png" null: 2>&1)
  expect "overlap $n-$m" "$diff" 0
done
# The text document's pages 2 to 3: two whole A4 pages.
expect "document pages" "$(ls "$dir/docrange" | grep -c '^page-')" 2
for n in 1 2; do expect "document page $n" "$(size "$dir/docrange/page-$n.bmp")" 2480x3508; done
# The overlap is not blank, so agreeing proves something.
ink=$(convert "$dir/wide/page-1.bmp" -crop 20x3508+2460+0 -negate -format '%[fx:mean>0]' info:)
expect "ink in the overlap" "$ink" 1
exit $fail
