# Turns the translation files into a C++ header for the faces that draw
# without Qt's translator (the teachers' command): for each language, every
# text with its translation, in the order of the file. Run as
#   cmake -DOUTPUT=Translations.h -DTS="a.ts;b.ts" -P TranslationTable.cmake
# A file translations/earthing_<language>.ts gives the table of <language>;
# a text without a translation is left out.
cmake_policy(VERSION 3.25)

function(unescape value out)
    string(REPLACE "&lt;" "<" value "${value}")
    string(REPLACE "&gt;" ">" value "${value}")
    string(REPLACE "&quot;" "\"" value "${value}")
    string(REPLACE "&apos;" "'" value "${value}")
    string(REPLACE "&amp;" "&" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/GeneratedCode.cmake)

set(tables "")
set(languages "")
foreach(ts IN LISTS TS)
    get_filename_component(name "${ts}" NAME_WE)
    string(REGEX REPLACE "^earthing_" "" language "${name}")
    file(READ "${ts}" text)
    # A list's separator may stand in a text: kept apart while the texts are
    # split into a list.
    string(REPLACE ";" "@semicolon@" text "${text}")
    string(REGEX MATCHALL "<source>[^<]*</source>([^<]*<[a-z]*comment>[^<]*</[a-z]*comment>)*[^<]*<translation>[^<]*</translation>"
           messages "${text}")
    set(rows "")
    set(seen "")
    foreach(message IN LISTS messages)
        string(REGEX REPLACE "^<source>([^<]*)</source>.*$" "\\1" source "${message}")
        string(REGEX REPLACE "^.*<translation>([^<]*)</translation>$" "\\1" translation "${message}")
        string(REPLACE "@semicolon@" ";" source "${source}")
        string(REPLACE "@semicolon@" ";" translation "${translation}")
        unescape("${source}" source)
        unescape("${translation}" translation)
        string(MD5 key "${source}")
        if(key IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${key})
        cxx_literal("${source}" s)
        cxx_literal("${translation}" t)
        string(APPEND rows "    {${s}, ${t}},\n")
    endforeach()
    string(APPEND tables "inline constexpr Translation ${language}[] = {\n${rows}};\n")
    string(APPEND languages "    {\"${language}\", ${language}, std::size(${language})},\n")
endforeach()

set(header "// Generated from translations/earthing_*.ts: edit those, not this file.
#pragma once

#include <cstddef>
#include <iterator>

namespace translations {
struct Translation {
    const char *source;
    const char *text;
};
${tables}struct Language {
    const char *name; // \"en\"; null after the last
    const Translation *texts;
    std::size_t count;
};
inline constexpr Language languages[] = {
${languages}    {nullptr, nullptr, 0},
};
} // namespace translations
")
write_if_changed("${OUTPUT}" "${header}")
