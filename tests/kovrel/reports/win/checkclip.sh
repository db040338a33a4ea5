#!/usr/bin/env bash
# Reads the RTF the text window left on the clipboard (dumped by its test) with
# unrtf and LibreOffice: both read it without error and find the copied text;
# the plain text ends with its zero.
set -u
dir=$1
fail=0
rtf="$dir/docclip.rtf"
html=$(unrtf --html "$rtf" 2>/dev/null) || { echo "unrtf failed"; fail=1; }
case "$html" in *R1*) ;; *) echo "unrtf: no R1"; fail=1 ;; esac
out=$(mktemp -d)
HOME="$out" timeout 120 soffice --headless --convert-to txt:Text --outdir "$out" "$rtf" >/dev/null 2>&1 ||
  { echo "LibreOffice failed"; fail=1; }
grep -q R1 "$out/docclip.txt" 2>/dev/null || { echo "LibreOffice: no R1"; fail=1; }
rm -rf "$out"
[ "$(tail -c 1 "$dir/docclip.txt" | od -An -tx1 | tr -d ' ')" = "00" ] || { echo "CF_TEXT without its zero"; fail=1; }
exit $fail
