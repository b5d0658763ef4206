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

# A text literal with letters beyond ASCII read as Latin-1 never equals the UTF-8 text it spells.
find_program(GIT_PROGRAM git)
if(GIT_PROGRAM)
    add_custom_target(latin1-check
        COMMAND sh -c "! ${GIT_PROGRAM} grep -nP 'QLatin1String(View)?\\s*\\(\\s*\"[^\"]*[^\\x00-\\x7F]' -- '*.cpp' '*.h'"
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
    # A comment states the rule that holds; the story of a change belongs in its commit message.
    add_custom_target(history-comment-check
        COMMAND sh -c "! ${GIT_PROGRAM} grep -nE '(//|/\\*).*\\bMended:' -- '*.cpp' '*.h'"
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
    if(TARGET format-check)
        add_dependencies(format-check latin1-check history-comment-check)
    endif()
endif()
