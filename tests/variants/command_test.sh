#!/bin/sh
# The installed command end to end: make writes a class's variants, answers
# reads them back from a file and from standard input with the same result,
# draws the key without a display, and keeps its exit statuses.
#
#   command_test.sh <earthing-variants> <fixtures folder>
set -u
program=$1
fixtures=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAILED: $*" >&2; failed=1; }

# Without a display, as on a server; Russian numbers unless LC_ALL says otherwise.
unset DISPLAY WAYLAND_DISPLAY LC_ALL LC_NUMERIC
export LANG=C.UTF-8

"$program" make 6 --seed 11 --page-url https://example.org/e/ -o "$work/class.csv" ||
    fail "make: status $?"
"$program" answers "$work/class.csv" -o "$work/key.csv" --pdf "$work/key.pdf" 2>"$work/err" ||
    fail "answers: status $?"
grep -q "разделитель полей — точка с запятой" "$work/err" || fail "the separator is not stated"
grep -q "Ссылка" "$work/err" && fail "the links column of make is noted as unread"
head -c 4 "$work/key.pdf" | grep -q "%PDF" || fail "no PDF key"
"$program" answers - <"$work/class.csv" >"$work/stdin.csv" 2>/dev/null || fail "answers -: status $?"
cmp -s "$work/key.csv" "$work/stdin.csv" || fail "a file and standard input answer differently"
"$program" answers "$fixtures/semicolon.csv" 2>/dev/null | grep -q ';3,135382;53,267372;30;' ||
    fail "the defaults' V(L) optimum is not written with a decimal comma"
# The exercise's numbers whatever the locale says, a missing locale included.
for locale in LC_ALL=C LC_ALL=en_US.UTF-8 LANG=ru_RU.UTF-8 LC_NUMERIC=de_DE.UTF-8; do
    env "$locale" "$program" answers "$fixtures/semicolon.csv" 2>/dev/null |
        grep -q ';3,135382;53,267372;30;' || fail "under $locale the answers are not the exercise's"
done

# One output that cannot be written replaces none of the others.
echo old >"$work/old.pdf"
"$program" answers "$work/class.csv" --pdf "$work/old.pdf" -o "$work/none/key.csv" 2>/dev/null &&
    fail "a key in a missing folder is reported as written"
[ "$(cat "$work/old.pdf")" = old ] || fail "a failed run replaced the PDF"

for expected in "0 answers $fixtures/semicolon.csv" "2 answers $fixtures/bad-rows.csv" \
                "1 answers $fixtures/empty.csv" "64 answers" "64 make 3"; do
    status=${expected%% *}
    # shellcheck disable=SC2086
    "$program" ${expected#* } >/dev/null 2>&1
    got=$?
    [ "$got" -eq "$status" ] || fail "'${expected#* }': status $got, not $status"
done
"$program" --help | head -1 | grep -q "^Использование:" || fail "--help is not Russian"

[ "$failed" -eq 0 ] && echo "earthing-variants: all checks passed"
exit "$failed"
