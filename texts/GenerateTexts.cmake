# Turns texts.json into a C++ header of constexpr tables, run as
#   cmake -DINPUT=texts.json -DOUTPUT=Texts.h [-DTRANSLATABLE=TranslatableTexts.h
#         -DUNTRANSLATED=key,...] -P GenerateTexts.cmake
# TRANSLATABLE names a second header: every text of the file, apart from those
# under the keys in UNTRANSLATED, in QT_TRANSLATE_NOOP("texts", ...), which
# lupdate lists for translators (with the text's place in the file as a
# comment) and the window translates the texts it shows by.
# A string becomes `const char *`, a list of strings an array, a list of
# lists a two-dimensional array, a list of records an array of a struct
# whose fields are the first record's keys (null gives nullptr), and a record
# a namespace. Everything lives in namespace texts.

cmake_policy(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/GeneratedCode.cmake)

# The C++ value of the JSON element at the path given in ARGN.
function(cxx_scalar json out)
    string(JSON type TYPE "${json}" ${ARGN})
    if(type STREQUAL "NULL")
        set(${out} "nullptr" PARENT_SCOPE)
    elseif(type STREQUAL "STRING")
        string(JSON value GET "${json}" ${ARGN})
        cxx_literal("${value}" literal)
        set(${out} "${literal}" PARENT_SCOPE)
    else()
        message(FATAL_ERROR "texts: ${ARGN} is a ${type}; only texts and null are allowed")
    endif()
endfunction()

function(emit_object json indent out)
    set(code "")
    string(JSON count LENGTH "${json}" ${ARGN})
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        string(JSON key MEMBER "${json}" ${ARGN} ${i})
        string(JSON type TYPE "${json}" ${ARGN} ${key})
        if(type STREQUAL "OBJECT")
            emit_object("${json}" "${indent}    " inner ${ARGN} ${key})
            string(APPEND code "${indent}namespace ${key} {\n${inner}${indent}} // namespace ${key}\n")
        elseif(type STREQUAL "ARRAY")
            string(JSON n LENGTH "${json}" ${ARGN} ${key})
            math(EXPR lastItem "${n} - 1")
            string(JSON itemType TYPE "${json}" ${ARGN} ${key} 0)
            set(items "")
            if(itemType STREQUAL "OBJECT")
                string(SUBSTRING "${key}" 0 1 head)
                string(SUBSTRING "${key}" 1 -1 tail)
                string(TOUPPER "${head}" head)
                set(rowType "${head}${tail}Row")
                string(JSON fieldCount LENGTH "${json}" ${ARGN} ${key} 0)
                math(EXPR lastField "${fieldCount} - 1")
                set(fields "")
                foreach(f RANGE ${lastField})
                    string(JSON field MEMBER "${json}" ${ARGN} ${key} 0 ${f})
                    list(APPEND fields ${field})
                endforeach()
                string(APPEND code "${indent}struct ${rowType} {\n")
                foreach(field IN LISTS fields)
                    string(APPEND code "${indent}    const char *${field};\n")
                endforeach()
                string(APPEND code "${indent}};\n")
                foreach(j RANGE ${lastItem})
                    set(values "")
                    foreach(field IN LISTS fields)
                        cxx_scalar("${json}" v ${ARGN} ${key} ${j} ${field})
                        list(APPEND values "${v}")
                    endforeach()
                    list(JOIN values ", " values)
                    string(APPEND items "${indent}    {${values}},\n")
                endforeach()
                string(APPEND code "${indent}inline constexpr ${rowType} ${key}[] = {\n${items}${indent}};\n")
            elseif(itemType STREQUAL "ARRAY")
                string(JSON inner LENGTH "${json}" ${ARGN} ${key} 0)
                foreach(j RANGE ${lastItem})
                    math(EXPR lastInner "${inner} - 1")
                    set(values "")
                    foreach(k RANGE ${lastInner})
                        cxx_scalar("${json}" v ${ARGN} ${key} ${j} ${k})
                        list(APPEND values "${v}")
                    endforeach()
                    list(JOIN values ", " values)
                    string(APPEND items "${indent}    {${values}},\n")
                endforeach()
                string(APPEND code
                       "${indent}inline constexpr const char *${key}[][${inner}] = {\n${items}${indent}};\n")
            else()
                foreach(j RANGE ${lastItem})
                    cxx_scalar("${json}" v ${ARGN} ${key} ${j})
                    string(APPEND items "${indent}    ${v},\n")
                endforeach()
                string(APPEND code "${indent}inline constexpr const char *${key}[] = {\n${items}${indent}};\n")
            endif()
        else()
            cxx_scalar("${json}" v ${ARGN} ${key})
            string(APPEND code "${indent}inline constexpr const char *${key} = ${v};\n")
        endif()
    endforeach()
    set(${out} "${code}" PARENT_SCOPE)
endfunction()

# The translatable texts at the path in ARGN, one "//: path" comment line and
# one QT_TRANSLATE_NOOP line each.
function(emit_translatable json out)
    string(JSON type TYPE "${json}" ${ARGN})
    set(code "")
    if(type STREQUAL "OBJECT" OR type STREQUAL "ARRAY")
        string(JSON count LENGTH "${json}" ${ARGN})
        if(count GREATER 0)
            math(EXPR last "${count} - 1")
            foreach(i RANGE ${last})
                set(key ${i})
                if(type STREQUAL "OBJECT")
                    string(JSON key MEMBER "${json}" ${ARGN} ${i})
                endif()
                if(NOT key IN_LIST UNTRANSLATED)
                    emit_translatable("${json}" inner ${ARGN} ${key})
                    string(APPEND code "${inner}")
                endif()
            endforeach()
        endif()
    elseif(type STREQUAL "STRING")
        string(JSON value GET "${json}" ${ARGN})
        if(NOT value STREQUAL "")
            cxx_literal("${value}" literal)
            list(JOIN ARGN "/" place)
            if(value MATCHES "%[0-9.]*[dfs]")
                # A format the window fills with the model's numbers.
                string(APPEND place " (a format: each %d, %f, %3.1f or %s is filled with a number "
                       "or a text as the program writes it; %2$s takes the second)")
            endif()
            string(APPEND code "    //: ${place}\n    QT_TRANSLATE_NOOP(\"texts\", ${literal}),\n")
        endif()
    endif()
    set(${out} "${code}" PARENT_SCOPE)
endfunction()


file(READ "${INPUT}" json)
string(REPLACE "," ";" UNTRANSLATED "${UNTRANSLATED}")
if(TRANSLATABLE)
    emit_translatable("${json}" entries)
    write_if_changed("${TRANSLATABLE}" "// Generated from texts/texts.json: edit that file, not this one.
// The texts of the exercise that the window translates, in the context
// \"texts\", for lupdate and for the window.
#pragma once

#include <QtGlobal>

namespace texts {
inline constexpr const char *translatable[] = {
${entries}};
} // namespace texts
")
endif()
emit_object("${json}" "" body)
set(header "// Generated from texts/texts.json: edit that file, not this one.\n#pragma once\n\nnamespace texts {\n${body}} // namespace texts\n")
write_if_changed("${OUTPUT}" "${header}")
