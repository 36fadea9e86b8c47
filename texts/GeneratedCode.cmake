# Helpers of the scripts that generate C++ headers from the texts.

# cxx_literal(value out): `value` as a C++ string literal, in `out`.
function(cxx_literal value out)
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    string(REPLACE "\n" "\\n" value "${value}")
    set(${out} "\"${value}\"" PARENT_SCOPE)
endfunction()

# Writes `text` to `file` only when it changes, so that an unrelated edit rebuilds nothing.
function(write_if_changed file text)
    set(old "")
    if(EXISTS "${file}")
        file(READ "${file}" old)
    endif()
    if(NOT old STREQUAL text)
        file(WRITE "${file}" "${text}")
    endif()
endfunction()
