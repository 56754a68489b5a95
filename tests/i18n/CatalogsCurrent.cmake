# Fails when the code holds a text that a catalog lacks, or a catalog holds a
# text the code no longer has: lupdate run on a copy of each catalog must
# leave it as the repository has it. Refresh with the update_translations target.
# Arguments: LUPDATE, WORK_DIR, TS_FILES (;-list), SOURCES (;-list).
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(stale "")
foreach(ts ${TS_FILES})
    get_filename_component(name "${ts}" NAME)
    file(COPY_FILE "${ts}" "${WORK_DIR}/${name}")
    execute_process(
        COMMAND "${LUPDATE}" -silent -locations none -no-obsolete -extensions cpp,h ${SOURCES}
                -ts "${WORK_DIR}/${name}"
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}")
    endif()
    file(READ "${ts}" before)
    file(READ "${WORK_DIR}/${name}" after)
    if(NOT before STREQUAL after)
        list(APPEND stale "${name}")
    endif()
endforeach()
if(stale)
    message(FATAL_ERROR "The code's texts and these catalogs differ: ${stale}. Build the "
                        "update_translations target and translate what it marks unfinished.")
endif()
