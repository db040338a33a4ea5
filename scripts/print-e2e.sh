#!/usr/bin/env bash
# End-to-end print check (not part of the default run): a CUPS server of its
# own on a socket under build/, with a cups-pdf queue as its default printer,
# reached by Wine through CUPS_SERVER; kovrel.exe prints a board there, and the
# PDF is read with pdfinfo and pdftoppm against the recording target's page.
# Needs: cups-daemon cups-client printer-driver-cups-pdf libcups2:i386
# poppler-utils imagemagick (the i386 library is the one 32-bit Wine loads).
# Run inside xvfb-run, as root (the cups-pdf backend runs as root).
set -uo pipefail
cd "$(dirname "$0")/.."
B=${KOV_BUILD:-build}
C=$PWD/$B/cups
pages=$PWD/$B/win32/printpages
mkdir -p "$C"/{root,spool,cache,state,tmp,log}
chmod 755 "$C" "$C"/*; chmod 1777 "$C/tmp"
cat >"$C/root/cupsd.conf" <<CONF
LogLevel warn
Listen $C/cups.sock
Browsing No
WebInterface No
DefaultAuthType None
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
CONF
cat >"$C/root/cups-files.conf" <<CONF
ServerRoot $C/root
RequestRoot $C/spool
CacheDir $C/cache
StateDir $C/state
TempDir $C/tmp
ErrorLog $C/log/error_log
AccessLog $C/log/access_log
PageLog $C/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
Sandboxing Relaxed
SystemGroup root
CONF
cupsd -f -c "$C/root/cupsd.conf" -s "$C/root/cups-files.conf" >"$C/log/cupsd.out" 2>&1 &
cupsd_pid=$!
trap 'kill $cupsd_pid 2>/dev/null; wait $cupsd_pid 2>/dev/null' EXIT
export CUPS_SERVER=$C/cups.sock
for i in $(seq 50); do [ -S "$CUPS_SERVER" ] && break; sleep 0.1; done
lpadmin -p KovPDF -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -E 2>/dev/null && lpadmin -d KovPDF || exit 1
# cups-pdf writes into the job owner's ~/PDF.
export KOV_PRINT_PDF=$HOME/PDF
mkdir -p "$KOV_PRINT_PDF"
before=$(ls -t "$KOV_PRINT_PDF"/*.pdf 2>/dev/null | head -1)
bash scripts/wine-tests.sh -R 'reportswin_(printpdf|mwselectprint)_test' || exit 1
pdf=$(ls -t "$KOV_PRINT_PDF"/*KOVREL3*.pdf 2>/dev/null | head -1)
[ -n "$pdf" ] && [ "$pdf" != "$before" ] || { echo "no PDF"; exit 1; }
fail=0
n=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
[ "$n" = 1 ] || { echo "pages: $n, wanted 1"; fail=1; }
# The printable area of the printer differs from the target's whole sheet: the
# drawings are set side by side after trimming the white and sizing alike.
pdftoppm -r 300 -gray -png -singlefile "$pdf" "$C/pdfpage"
convert "$C/pdfpage.png" -trim +repage -threshold 50% "$C/pdf-trim.png"
convert "$pages/board/page-1.bmp" -colorspace gray -trim +repage -threshold 50% "$C/target-trim.png"
size=$(identify -format '%wx%h' "$C/target-trim.png")
convert "$C/pdf-trim.png" -resize "$size!" -threshold 50% "$C/pdf-sized.png"
# Thin lines may land a pixel aside: blur both a little before comparing.
convert "$C/pdf-sized.png" -blur 0x2 "$C/pdf-blur.png"
convert "$C/target-trim.png" -blur 0x2 "$C/target-blur.png"
err=$(compare -metric RMSE "$C/pdf-blur.png" "$C/target-blur.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/')
echo "PDF $pdf: $n page(s), drawing $(identify -format '%wx%h' "$C/pdf-trim.png") against $size, RMSE $err"
awk -v e="$err" 'BEGIN { exit !(e < 0.08) }' || { echo "the pixels differ"; fail=1; }
exit $fail
