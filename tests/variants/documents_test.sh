#!/bin/sh
# The PDF documents end to end. The students' sheets: a page per variant,
# the identifier the teacher wrote shown as written, and every QR code read
# back (pdftoppm renders the pages, zbarimg reads them) to the very link of
# its variant. The compact key: a class on few pages, numbered, with every
# variant's figures.
#
#   documents_test.sh <earthing-variants> <fixtures folder>
set -u
program=$1
fixtures=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAILED: $*" >&2; failed=1; }
unset DISPLAY WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$work"

"$program" make 6 --seed 7 --page-url 'https://example.org/lab/earthing.html?group=3&x=1' \
    -o "$work/class.csv" --sheets "$work/sheets.pdf" 2>"$work/err" || fail "make --sheets: status $?"
pages=$(pdfinfo "$work/sheets.pdf" | sed -n 's/^Pages: *//p')
[ "$pages" = 6 ] || fail "$pages pages for 6 variants"
pdftoppm -r 110 -png "$work/sheets.pdf" "$work/page"
# The links make wrote, the last field of each row after the header.
tail -n +2 "$work/class.csv" | tr -d '\r' | sed 's/.*;//' >"$work/links"
k=0
for page in $(ls "$work"/page-*.png | sort); do
    k=$((k + 1))
    read_back=$(zbarimg -q --raw "$page" 2>/dev/null)
    expected=$(sed -n "${k}p" "$work/links")
    [ -n "$expected" ] && [ "$read_back" = "$expected" ] ||
        fail "page $k: the QR code reads «$read_back», not «$expected»"
done
[ "$k" = 6 ] || fail "$k pages rendered"

# answers --sheets for a class the teacher wrote: the identifier as written.
printf 'Вариант;L;L1;D;D1;F;Q;Q1;I;R;K1;K2\n"Петров & <Ко> ""1""";2,7;5;0,07;0,07;0,8;210;180;40;4;1,7;1,4\n' \
    >"$work/own.csv"
"$program" answers "$work/own.csv" --sheets "$work/own.pdf" >/dev/null 2>&1 ||
    fail "answers --sheets: status $?"
pdftotext "$work/own.pdf" - | grep -qF 'Вариант Петров & <Ко> "1"' ||
    fail "the identifier is not shown as written"
# The parameters named as the report's table names them: the exercise's
# slip in F's hint («Глуьина») is the panel's alone.
pdftotext "$work/own.pdf" - | grep -qF 'Глубина размещения полос' ||
    fail "the parameters' names are not the report's"
! pdftotext "$work/own.pdf" - | grep -qF 'Глуьина' ||
    fail "the sheet copies the hint's slip"
pdftoppm -r 110 -png "$work/own.pdf" "$work/own"
zbarimg -q --raw "$work"/own-*.png >/dev/null 2>&1 && fail "a QR code without --page-url"

# The compact key: 36 variants on two landscape pages, each numbered, each
# variant's optima and volumes as the CSV key has them.
"$program" make 36 --seed 12 -o "$work/big.csv" 2>/dev/null || fail "make 36: status $?"
"$program" answers "$work/big.csv" -o "$work/key.csv" --pdf "$work/key.pdf" 2>/dev/null ||
    fail "answers --pdf: status $?"
pdftotext -layout "$work/key.pdf" "$work/key.txt"
[ "$(pdfinfo "$work/key.pdf" | sed -n 's/^Pages: *//p')" = 2 ] || fail "the key of 36 is not 2 pages"
grep -q "страница 1 из 2" "$work/key.txt" && grep -q "страница 2 из 2" "$work/key.txt" ||
    fail "the key's pages are not numbered"
"$program" answers "$work/big.csv" --json 2>/dev/null |
    grep -o '"\(optimum\|V\)": [0-9.]*' | sed 's/.*: //; s/\./,/' >"$work/figures"
[ "$(wc -l <"$work/figures")" -eq 216 ] || fail "$(wc -l <"$work/figures") figures, not 216"
while read -r figure; do
    grep -qF -- "$figure" "$work/key.txt" || echo "$figure"
done <"$work/figures" >"$work/missing"
[ -s "$work/missing" ] && fail "not in the key: $(head -3 "$work/missing" | tr '\n' ' ')"

# The key with charts: each variant on pages of its own, each page naming
# the variant and its number among them; the charts on white, not the
# window's grey (silver, 192 in grey, would fill a third of a page).
head -4 "$work/big.csv" >"$work/three.csv"
"$program" answers "$work/three.csv" --pdf "$work/charts.pdf" --charts >/dev/null 2>&1 ||
    fail "answers --pdf --charts: status $?"
pages=$(pdfinfo "$work/charts.pdf" | sed -n 's/^Pages: *//p')
pdftotext "$work/charts.pdf" "$work/charts.txt"
for v in 1 2 3; do
    n=$(grep -c "^Вариант $v · страница [0-9]* из " "$work/charts.txt")
    [ "$n" -ge 1 ] && grep -q "^Вариант $v · страница $n из $n$" "$work/charts.txt" ||
        fail "the pages of variant $v are not marked 1 to $n"
    marked=$((${marked:-0} + n))
done
[ "$marked" = "$pages" ] || fail "$marked of $pages pages marked"
pdftoppm -r 30 -f 2 -l 2 -gray "$work/charts.pdf" "$work/chart"
grey=$(od -An -tu1 -v "$work"/chart-*.pgm | tr -s ' ' '\n' | grep -c '^192$')
[ "$grey" -lt 800 ] || fail "$grey pixels of the window's grey on a page of charts"

[ "$failed" -eq 0 ] && echo "documents: all checks passed"
exit "$failed"
