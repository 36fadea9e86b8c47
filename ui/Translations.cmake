# The program's translations. A language is one file,
# translations/earthing_<language>.ts (Qt Linguist's format), which lrelease
# compiles at build time into the program's resources under :/i18n; the help
# page of a language, texts/help.<language>.html, goes in beside the Russian
# one. The target update_translations brings every .ts file up to date with
# the texts of the sources (lupdate), and starts those of the languages in
# EARTHING_NEW_TRANSLATIONS ("en;de").

find_program(EARTHING_LUPDATE lupdate HINTS /usr/lib/qt6/bin REQUIRED
             DOC "Qt 6's lupdate (Debian's qt6-l10n-tools)")
find_program(EARTHING_LRELEASE lrelease HINTS /usr/lib/qt6/bin REQUIRED
             DOC "Qt 6's lrelease (Debian's qt6-l10n-tools)")
set(EARTHING_NEW_TRANSLATIONS "" CACHE STRING
    "Languages whose translations/earthing_<language>.ts update_translations starts")

set(translations_dir ${PROJECT_SOURCE_DIR}/translations)
file(GLOB ts_files CONFIGURE_DEPENDS ${translations_dir}/earthing_*.ts)

set(qm_files "")
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/i18n)
foreach(ts IN LISTS ts_files)
    get_filename_component(name ${ts} NAME_WE)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/i18n/${name}.qm)
    add_custom_command(OUTPUT ${qm}
        COMMAND ${EARTHING_LRELEASE} -silent ${ts} -qm ${qm}
        DEPENDS ${ts} VERBATIM)
    list(APPEND qm_files ${qm})
endforeach()
if(qm_files)
    qt_add_resources(ui translations PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}/i18n
        FILES ${qm_files})
endif()

# What lupdate reads, and how: the window's sources, the teachers' command's
# (its documents' texts) and the exercise's texts (also for the tests'
# translation).
file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
     ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${PROJECT_SOURCE_DIR}/variants/*.cpp
     ${PROJECT_SOURCE_DIR}/variants/*.h)
set(EARTHING_TRANSLATED_SOURCES ${sources} ${TRANSLATABLE_TEXTS_HEADER} CACHE INTERNAL
    "What lupdate reads")
set(EARTHING_LUPDATE_OPTIONS -silent -source-language ru -locations none
    -I ${CMAKE_CURRENT_SOURCE_DIR} CACHE INTERNAL "How lupdate reads it")

set(update_ts ${ts_files})
foreach(language IN LISTS EARTHING_NEW_TRANSLATIONS)
    list(APPEND update_ts ${translations_dir}/earthing_${language}.ts)
endforeach()
list(REMOVE_DUPLICATES update_ts)
if(update_ts)
    add_custom_target(update_translations
        COMMAND ${EARTHING_LUPDATE} ${EARTHING_LUPDATE_OPTIONS} ${EARTHING_TRANSLATED_SOURCES}
                -ts ${update_ts}
        DEPENDS texts_header
        COMMENT "Updating the translations from the sources" VERBATIM)
else()
    add_custom_target(update_translations
        COMMAND ${CMAKE_COMMAND} -E echo
                "No translations yet: configure with -DEARTHING_NEW_TRANSLATIONS=<language>"
        VERBATIM)
endif()
