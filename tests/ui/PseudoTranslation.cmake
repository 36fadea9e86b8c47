# Turns the .ts file TS, as lupdate wrote it, into a translation that gives
# every text marked: "[[text]]". Run as
#   cmake -DTS=file.ts -P PseudoTranslation.cmake
cmake_policy(VERSION 3.25)
file(READ "${TS}" ts)
string(REGEX REPLACE
    "<source>([^<]*)</source>([^<]*(<[a-z]*comment>[^<]*</[a-z]*comment>[^<]*)*)<translation type=\"unfinished\"></translation>"
    "<source>\\1</source>\\2<translation>[[\\1]]</translation>" ts "${ts}")
if(ts MATCHES "type=\"unfinished\"")
    message(FATAL_ERROR "${TS}: a text was left without its marked translation")
endif()
file(WRITE "${TS}" "${ts}")
