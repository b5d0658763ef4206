# Helpers that keep each folder's CMakeLists.txt to a few lines.
include(GenerateExportHeader)

# tessaro_add_library(<target> [STATIC] SOURCES … [HEADERS …] [FORMS …] [PUBLIC_LIBS …] [LIBS …])
# A shared library (unless STATIC) with hidden visibility, the repository root as its include
# directory and a generated export header <folder>/<last folder name>_export.h whose macro is
# the upper-case target name + _EXPORT (tessaro_automation -> TESSARO_AUTOMATION_EXPORT).
function(tessaro_add_library target)
    cmake_parse_arguments(ARG "STATIC" "" "SOURCES;HEADERS;FORMS;PUBLIC_LIBS;LIBS" ${ARGN})
    if(ARG_STATIC)
        add_library(${target} STATIC ${ARG_SOURCES} ${ARG_FORMS})
    else()
        add_library(${target} SHARED ${ARG_SOURCES} ${ARG_FORMS})
    endif()
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    get_filename_component(last ${rel} NAME)
    string(TOUPPER "${target}_EXPORT" macro)
    generate_export_header(${target}
        EXPORT_MACRO_NAME ${macro}
        EXPORT_FILE_NAME ${PROJECT_BINARY_DIR}/${rel}/${last}_export.h)
    if(ARG_STATIC)
        target_compile_definitions(${target} PUBLIC ${target}_STATIC_DEFINE)
        string(TOUPPER "${target}_STATIC_DEFINE" static_define)
        target_compile_definitions(${target} PUBLIC ${static_define})
    endif()
    target_include_directories(${target} PUBLIC
        $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
        $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}>)
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_LIBS})
    if(ARG_HEADERS)
        target_sources(${target} PUBLIC FILE_SET HEADERS BASE_DIRS ${PROJECT_SOURCE_DIR} FILES ${ARG_HEADERS})
        set_target_properties(${target} PROPERTIES VERIFY_INTERFACE_HEADER_SETS ON)
    endif()
endfunction()

# tessaro_add_program(<target> [OUTPUT_NAME <file name>] SOURCES … [FORMS …] [LIBS …])
function(tessaro_add_program target)
    cmake_parse_arguments(ARG "" "OUTPUT_NAME" "SOURCES;FORMS;LIBS" ${ARGN})
    add_executable(${target} ${ARG_SOURCES} ${ARG_FORMS})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS})
    # Every program carries the build's version as its file version (read by the about box and
    # compared with the version the server keeps for the program).
    set(version_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_file_version.cpp")
    file(CONFIGURE OUTPUT "${version_file}" CONTENT
        "#include \"platform/os/file_version.h\"\nTESSARO_FILE_VERSION(\"${TESSARO_FILE_VERSION}\")\n" @ONLY)
    target_sources(${target} PRIVATE "${version_file}")
    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}")
    if(ARG_OUTPUT_NAME)
        set_target_properties(${target} PROPERTIES OUTPUT_NAME "${ARG_OUTPUT_NAME}")
    endif()
    # The digest manifest of bin/ is written after every program is built.
    set_property(GLOBAL APPEND PROPERTY TESSARO_PROGRAMME ${target})
endfunction()

# tessaro_add_test(<target> SOURCES … [FORMS …] [LIBS …])
# One GoogleTest executable per folder, with the shared test main (QApplication, offscreen),
# registered with CTest test by test. The environment pins platform, locale and time zone.
set(TESSARO_TEST_ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=Europe/Berlin;LC_ALL=C.UTF-8;LANG=C.UTF-8")
function(tessaro_add_test target)
    cmake_parse_arguments(ARG "" "" "SOURCES;FORMS;LIBS" ${ARGN})
    if(NOT TESSARO_TESTS)
        return()
    endif()
    add_executable(${target} ${ARG_SOURCES} ${ARG_FORMS})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} tessaro_testsupport GTest::gtest GTest::gmock)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_compile_definitions(${target} PRIVATE
        TESSARO_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
        TESSARO_BIN_DIR="${PROJECT_BINARY_DIR}/bin"
        TESSARO_LIB_DIR="${PROJECT_BINARY_DIR}/lib")
    gtest_discover_tests(${target}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "${TESSARO_TEST_ENVIRONMENT}")
endfunction()

# tessaro_add_fuzzer(<target> SOURCES … [LIBS …] CORPUS <folder>)
# With TESSARO_FUZZ (clang) a libFuzzer binary; otherwise a replay program that feeds every
# file of the corpus folder to LLVMFuzzerTestOneInput, registered with CTest.
function(tessaro_add_fuzzer target)
    cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;LIBS" ${ARGN})
    if(TESSARO_FUZZ)
        add_executable(${target} ${ARG_SOURCES})
        target_compile_options(${target} PRIVATE -fsanitize=fuzzer)
        target_link_options(${target} PRIVATE -fsanitize=fuzzer)
        target_link_libraries(${target} PRIVATE ${ARG_LIBS})
        set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzz)
    elseif(TESSARO_TESTS)
        add_executable(${target} ${ARG_SOURCES})
        target_link_libraries(${target} PRIVATE ${ARG_LIBS} tessaro_fuzz_replay)
        set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
        add_test(NAME fuzz_replay.${target} COMMAND ${target} ${ARG_CORPUS})
        set_tests_properties(fuzz_replay.${target} PROPERTIES ENVIRONMENT "${TESSARO_TEST_ENVIRONMENT}")
    endif()
endfunction()

# tessaro_add_benchmark(<target> SOURCES … [LIBS …])
function(tessaro_add_benchmark target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} benchmark::benchmark)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
endfunction()
