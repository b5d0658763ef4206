# format / format-check over every C++ file git knows.
find_program(CLANG_FORMAT NAMES clang-format-14 clang-format)
if(CLANG_FORMAT)
    set(_list_sources git ls-files -z -- "*.cpp" "*.h" "*.c")
    add_custom_target(format
        COMMAND ${_list_sources} | xargs -0 -r ${CLANG_FORMAT} -i
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
    add_custom_target(format-check
        COMMAND ${_list_sources} | xargs -0 -r ${CLANG_FORMAT} --dry-run --Werror
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
endif()
