#!/bin/sh
# The documents in English (--lang en): the sheets, the compact key, the key
# with each variant's report and the question bank hold no Cyrillic letter,
# and carry the same figures as the Russian ones; check grades figures handed
# in under the English sheets' headings. Nor does anything else the command
# writes under --lang en: the class, the CSV and JSON key, the form, the
# grades, its messages and its help.
#
#   english_test.sh <earthing-variants>
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAILED: $*" >&2; failed=1; }
unset DISPLAY WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$work" LC_ALL=C.UTF-8
cyrillic() { grep -nP '\p{Cyrillic}' "$1" | head -5; }

"$program" make 4 --seed 5 -o "$work/class.csv" 2>/dev/null || fail "make: status $?"
for lang in ru en; do
    "$program" answers "$work/class.csv" --lang $lang -o "$work/key-$lang.csv" \
        --pdf "$work/key-$lang.pdf" --sheets "$work/sheets-$lang.pdf" \
        --moodle "$work/bank-$lang.xml" --page-url https://example.org/earthing.html \
        2>/dev/null || fail "answers --lang $lang: status $?"
    "$program" answers "$work/class.csv" --lang $lang --pdf "$work/charts-$lang.pdf" --charts \
        -o /dev/null 2>/dev/null || fail "answers --charts --lang $lang: status $?"
    for pdf in key sheets charts; do
        pdftotext -layout "$work/$pdf-$lang.pdf" "$work/$pdf-$lang.txt"
    done
done
for file in key-en.txt sheets-en.txt charts-en.txt bank-en.xml; do
    left=$(cyrillic "$work/$file")
    [ -z "$left" ] || fail "$file in English still has Cyrillic: $left"
done
grep -q "Answer key" "$work/key-en.txt" || fail "the key is not in English"
grep -q "Variant 1" "$work/sheets-en.txt" || fail "the sheets are not in English"
# Only words change: each document holds the same figures, the pages' marks
# apart (the text flows otherwise, onto another number of pages).
figures() {
    grep -vE '(страница|page) [0-9]+ (из|of) [0-9]+' "$1" | grep -oE '[0-9]+(,[0-9]+)?' | sort
}
for file in key sheets charts; do
    figures "$work/$file-ru.txt" >"$work/$file-ru.numbers"
    figures "$work/$file-en.txt" >"$work/$file-en.numbers"
    cmp -s "$work/$file-ru.numbers" "$work/$file-en.numbers" ||
        fail "$file: the English figures differ from the Russian"
done
grep -oE 'NUMERICAL:=[^}]*' "$work/bank-ru.xml" >"$work/bank-ru.numbers"
grep -oE 'NUMERICAL:=[^}]*' "$work/bank-en.xml" >"$work/bank-en.numbers"
cmp -s "$work/bank-ru.numbers" "$work/bank-en.numbers" || fail "the bank's answers differ"
[ -s "$work/bank-en.numbers" ] || fail "the bank has no answers"
"$program" answers "$work/class.csv" --lang de -o /dev/null 2>"$work/err" &&
    fail "--lang de accepted"

# The figures handed in under the English sheets' headings are graded.
n=$(tail -n +2 "$work/key-ru.csv" | head -1 | cut -d';' -f16)
printf 'Variant;Student;N;V(L): Lopt, m\n1;Ann;%s;0,1\n' "$n" >"$work/handed-in.csv"
"$program" check "$work/key-ru.csv" "$work/handed-in.csv" -o "$work/grades.csv" 2>/dev/null ||
    fail "check: status $?"
grep -q '^1;2;'"$n"';'"$n"';верно;0,1;[0-9,]*;неверно' "$work/grades.csv" ||
    fail "the English headings were not read: $(head -2 "$work/grades.csv")"

# The tables and the messages: the class as make writes it, what answers and
# check write of it, their standard error, the help and usage errors (a
# --lang after the error too), all under --lang en.
en() { "$program" "$@" --lang en; }
en make 3 --seed 5 --page-url https://example.org/earthing.html -o "$work/class-en.csv" \
    2>"$work/make.err" || fail "make --lang en: status $?"
en answers "$work/class-en.csv" -o "$work/key-en.csv" --form "$work/form-en.csv" \
    2>"$work/answers.err" || fail "answers --lang en: status $?"
en answers "$work/class-en.csv" --json >"$work/key-en.json" 2>"$work/json.err" ||
    fail "answers --json --lang en: status $?"
printf 'Variant;N\n1;%s\n2;x\n7;1\n' "$n" >"$work/handed-en.csv"
en check "$work/key-en.csv" "$work/handed-en.csv" -o "$work/grades-en.csv" 2>"$work/check.err"
[ $? -eq 2 ] || fail "check --lang en: the rows not read are not told"
{
    echo 'Variant;L;L1;D;D1;F;Q;Q1;I;R;K1;K2;Group'
    echo '1;2,7;5;0,07;0,07;0,8;210;180;40;4;1,7;1,4;A'
    echo '2;2,7;5;0,07;abc;0,8;210;180;40;4;1,7;1,4;A'
    echo ';2,7;5;0,07;0,07;0,8;210;180;40;4;1,7;1,4;A'
    echo '4;20;5;0,07;0,07;0,8;210;180;40;4;1,7;1,4;A;B'
    echo '5;"2,7;5'
} >"$work/bad-en.csv"
en answers "$work/bad-en.csv" >"$work/bad.csv" 2>"$work/bad.err"
[ $? -eq 2 ] || fail "answers --lang en: the rows not read are not told"
en --help >"$work/help.txt" 2>&1 || fail "--help --lang en: status $?"
for usage in "make" "answers $work/none.csv" "make 3 --seed 1 --range K1=1..2" "--bogus" \
             "check $work/key-en.csv"; do
    # shellcheck disable=SC2086
    en $usage >/dev/null 2>>"$work/usage.err"
done
grep -q "^Usage:" "$work/help.txt" || fail "the help is not in English: $(head -1 "$work/help.txt")"
grep -q "field separator" "$work/answers.err" || fail "the messages are not in English"
for file in class-en.csv key-en.csv key-en.json form-en.csv grades-en.csv make.err answers.err \
            json.err check.err bad.csv bad.err help.txt usage.err; do
    [ -s "$work/$file" ] || [ "$file" = make.err ] || fail "$file is empty"
    left=$(cyrillic "$work/$file")
    [ -z "$left" ] || fail "$file in English still has Cyrillic: $left"
done

[ "$failed" -eq 0 ] && echo "earthing-variants --lang en: all checks passed"
exit "$failed"
