# Turns the .ts file TS, as lupdate wrote it, into a translation that gives
# every text marked: "[[text]]", and in a format of the model every conversion
# in braces ("%3.1f" as "{%3.1f}"), so that a filled text shows which format
# its numbers went into. Run as
#   cmake -DTS=file.ts -P PseudoTranslation.cmake
cmake_policy(VERSION 3.25)
file(READ "${TS}" ts)
string(REGEX REPLACE
    "<source>([^<]*)</source>([^<]*(<[a-z]*comment>[^<]*</[a-z]*comment>[^<]*)*)<translation type=\"unfinished\"></translation>"
    "<source>\\1</source>\\2<translation>[[\\1]]</translation>" ts "${ts}")
if(ts MATCHES "type=\"unfinished\"")
    message(FATAL_ERROR "${TS}: a text was left without its marked translation")
endif()
# A text's ";" would split the list of formats.
string(REPLACE ";" "@semicolon@" ts "${ts}")
string(REGEX MATCHALL "<translation>[^<]*%[^<]*</translation>" formats "${ts}")
list(REMOVE_DUPLICATES formats)
foreach(format IN LISTS formats)
    string(REGEX REPLACE "(%[0-9.]*[dfs])" "{\\1}" braced "${format}")
    string(REPLACE "${format}" "${braced}" ts "${ts}")
endforeach()
string(REPLACE "@semicolon@" ";" ts "${ts}")
file(WRITE "${TS}" "${ts}")
