# Runs this build's study dump and the WebAssembly build's under node on the
# same parameter sets, texts included, and compares them line by line.
# cmake -DNATIVE=<study_dump> -DNODE=<node> -DWASM=<study_dump.js>
#       -DFIRST=<set> -DLAST=<set> -DOUT=<file prefix> -P WasmStudyDump.cmake
if(NOT EXISTS ${WASM})
    message(FATAL_ERROR "${WASM} is missing: build it with scripts/build-wasm")
endif()
set(arguments --texts ${LAST} 1 ${FIRST})
foreach(side native wasm)
    if(side STREQUAL native)
        set(command ${NATIVE} ${arguments})
    else()
        set(command ${NODE} ${WASM} ${arguments})
    endif()
    execute_process(COMMAND ${command} OUTPUT_FILE ${OUT}-${side}.txt RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${command} failed: ${status}")
    endif()
    file(STRINGS ${OUT}-${side}.txt ${side})
endforeach()

list(LENGTH native count)
list(LENGTH wasm wasmCount)
if(NOT count EQUAL wasmCount)
    message(FATAL_ERROR "The native build wrote ${count} lines, the WebAssembly build "
                        "${wasmCount}: see ${OUT}-native.txt and ${OUT}-wasm.txt")
endif()
set(points 0)
foreach(line wasmLine IN ZIP_LISTS native wasm)
    if(NOT line STREQUAL wasmLine)
        string(REGEX MATCH "^[0-9]+" set "${line}")
        message(FATAL_ERROR "The builds differ (set, study or sizing, points or iterations, "
                            "digest, error):\n  native: ${line}\n  wasm:   ${wasmLine}\n"
                            "Every event of the set: study_dump --texts --set ${set}")
    endif()
    if(NOT line MATCHES "^[0-9]+ sizing")
        string(REGEX REPLACE "^[0-9]+ [0-9]+ ([0-9]+) .*" "\\1" n "${line}")
        math(EXPR points "${points} + ${n}")
    endif()
endforeach()
message("Sets ${FIRST} to ${LAST}: ${count} sizings and studies the same, ${points} points")
