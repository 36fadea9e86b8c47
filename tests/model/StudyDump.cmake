# Runs a study dump (one shard of it) into a file, or compares two dumps.
# cmake -DDUMP=<program> -DSETS=<n> [-DSHARD=<k/s>] -DOUT=<file> -P StudyDump.cmake
#        cmake -DFIRST=<file> -DSECOND=<file> -P StudyDump.cmake
if(DEFINED DUMP)
    set(shard_arguments)
    if(DEFINED SHARD)
        set(shard_arguments --shard ${SHARD})
    endif()
    execute_process(COMMAND ${DUMP} ${shard_arguments} ${SETS} OUTPUT_FILE ${OUT} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${DUMP} failed: ${status}")
    endif()
    return()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${FIRST} ${SECOND}
                RESULT_VARIABLE different)
if(NOT different)
    file(STRINGS ${FIRST} first)
    list(LENGTH first count)
    message("${count} sizings and studies the same")
    return()
endif()
message(FATAL_ERROR "The studies differ: diff ${FIRST} ${SECOND} shows which (set, study, "
                    "points, digest, error); study_dump --set N shows one set in full")
