# Helpers that keep each folder's CMakeLists.txt to a few lines.
include(GenerateExportHeader)

# tessaro_programm_ordner(<out>): true in a dialog program's folder (a folder below dialogs/
# with a main.cpp) and its tests/ and bench/ folders. The sanitizer pass (TESSARO_LIBS_ONLY)
# leaves these out: it checks the libraries, the stand-in, the framework and the shared dialog
# modules, and the programs' form tests run in the plain build.
function(tessaro_programm_ordner out)
    set(ordner "${CMAKE_CURRENT_SOURCE_DIR}")
    get_filename_component(name "${ordner}" NAME)
    if(name STREQUAL "tests" OR name STREQUAL "bench")
        get_filename_component(ordner "${ordner}" DIRECTORY)
    endif()
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${ordner}")
    if(rel MATCHES "^dialogs/" AND EXISTS "${ordner}/main.cpp")
        set(${out} TRUE PARENT_SCOPE)
    else()
        set(${out} FALSE PARENT_SCOPE)
    endif()
endfunction()

# tessaro_nur_bibliotheken_auslassen(<target> [<out>]): in the sanitizer pass, a target of a
# dialog program's folder is built only when another target needs it; <out> says whether it is.
function(tessaro_nur_bibliotheken_auslassen target)
    set(ausgelassen FALSE)
    if(TESSARO_LIBS_ONLY)
        tessaro_programm_ordner(ausgelassen)
        if(ausgelassen)
            set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
        endif()
    endif()
    if(ARGC GREATER 1)
        set(${ARGV1} ${ausgelassen} PARENT_SCOPE)
    endif()
endfunction()

# The shared libraries the client layers are built into. A program loads two files of ours instead
# of a dozen: each file costs the dynamic loader its mapping, relocation and a place in every
# symbol look-up's search order, and calls between layers bind inside the file when it is linked
# (-Bsymbolic-functions). The non-GUI core is what the server stand-in loads as well (no Qt
# Widgets); the GUI library holds the layers every dialog program links. Each list is in
# dependency order: the objects are linked in that order, so static initialisers run as they did
# when each layer was a library of its own (a layer's dependencies first).
set(TESSARO_SAMMELBIBLIOTHEKEN tessaro_kern tessaro_oberflaeche)
set(TESSARO_SAMMELBIBLIOTHEK_tessaro_kern
    tessaro_automation tessaro_os tessaro_krypto_binding tessaro_base tessaro_ipc)
set(TESSARO_SAMMELBIBLIOTHEK_tessaro_oberflaeche
    tessaro_ui tessaro_print tessaro_dialog tessaro_segments tessaro_message tessaro_messagelist
    tessaro_message_mainform)
# The libraries a program that links one of the shared libraries names first, before its objects
# and all its other libraries, in this order. The dynamic loader looks every symbol up in the
# libraries in the order the program names them: Qt's libraries, bound at load, look up thousands
# of symbols, most of them in Qt Core and the C++ library, and each look-up passes every library
# named before the one that has it. Named first, they are found at once; our libraries, named after
# them, are not searched for their symbols. No two of them define the same symbol, so the order
# changes no binding (our GUI library's FcInit stays before fontconfig's, which no program names).
set(TESSARO_SAMMELBIBLIOTHEK_VORAN_tessaro_kern Qt6::Core -lstdc++)
set(TESSARO_SAMMELBIBLIOTHEK_VORAN_tessaro_oberflaeche Qt6::Core -lstdc++ Qt6::Gui Qt6::Widgets)
# The libraries a shared library loads itself when first needed (dlopen from beside itself):
# whoever links one of its layers has them built too.
set(TESSARO_NACHGELADEN_tessaro_kern tessaro_os_xml)
set(TESSARO_NACHGELADEN_tessaro_oberflaeche tessaro_print_qt)

# tessaro_sammelbibliothek(<out> <target>): the shared library <target> is built into, or "".
function(tessaro_sammelbibliothek out target)
    set(${out} "" PARENT_SCOPE)
    foreach(sammel IN LISTS TESSARO_SAMMELBIBLIOTHEKEN)
        if(target IN_LIST TESSARO_SAMMELBIBLIOTHEK_${sammel})
            set(${out} ${sammel} PARENT_SCOPE)
            return()
        endif()
    endforeach()
endfunction()

# tessaro_teil_bibliotheken(<out> <sammel> <libs…>): the libraries a layer of <sammel> links, with
# the layers of the same shared library replaced by their object libraries (usage requirements
# only: the shared library holds their objects, and linking its own name would be a cycle).
function(tessaro_teil_bibliotheken out sammel)
    set(ergebnis)
    foreach(lib IN LISTS ARGN)
        if(lib IN_LIST TESSARO_SAMMELBIBLIOTHEK_${sammel})
            list(APPEND ergebnis ${lib}_objekte)
        else()
            list(APPEND ergebnis ${lib})
        endif()
    endforeach()
    set(${out} ${ergebnis} PARENT_SCOPE)
endfunction()

# tessaro_bibliotheken_voran(<target> <sammel>): whoever links <target> names the libraries of
# TESSARO_SAMMELBIBLIOTHEK_VORAN_<sammel> first, as link options (before the program's objects and
# libraries), each whether the program uses it or not.
function(tessaro_bibliotheken_voran target sammel)
    set(dateien)
    foreach(bibliothek IN LISTS TESSARO_SAMMELBIBLIOTHEK_VORAN_${sammel})
        if(TARGET ${bibliothek})
            list(APPEND dateien "$<TARGET_LINKER_FILE:${bibliothek}>")
        else()
            list(APPEND dateien "${bibliothek}")
        endif()
    endforeach()
    if(dateien)
        list(JOIN dateien " " dateien)
        target_link_options(${target} INTERFACE "SHELL:-Wl,--push-state,--no-as-needed ${dateien} -Wl,--pop-state")
    endif()
endfunction()

# tessaro_add_library(<target> [STATIC] SOURCES … [HEADERS …] [FORMS …] [PUBLIC_LIBS …] [LIBS …])
# A shared library (unless STATIC) with hidden visibility, the repository root as its include
# directory and a generated export header <folder>/<last folder name>_export.h whose macro is
# the upper-case target name + _EXPORT (tessaro_automation -> TESSARO_AUTOMATION_EXPORT).
# A layer named in TESSARO_SAMMELBIBLIOTHEKEN is an OBJECT library <target>_objekte whose objects
# go into that shared library, and <target> is an INTERFACE library that links it: whoever links
# <target> links the shared library. Properties and sources added after this call go to
# <target>_objekte.
function(tessaro_add_library target)
    cmake_parse_arguments(ARG "STATIC" "" "SOURCES;HEADERS;FORMS;PUBLIC_LIBS;LIBS" ${ARGN})
    set(sammel "")
    if(NOT ARG_STATIC)
        tessaro_sammelbibliothek(sammel ${target})
    endif()
    set(ziel ${target})
    if(sammel)
        set(ziel ${target}_objekte)
        add_library(${ziel} OBJECT ${ARG_SOURCES} ${ARG_FORMS})
        # The export header tells by this symbol that the layer itself is being compiled, as it
        # did when the layer was a shared library (the same compiler command line for ccache).
        set_target_properties(${ziel} PROPERTIES DEFINE_SYMBOL ${target}_EXPORTS)
        target_compile_definitions(${ziel} PRIVATE ${target}_EXPORTS)
        tessaro_teil_bibliotheken(ARG_PUBLIC_LIBS_TEIL ${sammel} ${ARG_PUBLIC_LIBS})
        tessaro_teil_bibliotheken(ARG_LIBS_TEIL ${sammel} ${ARG_LIBS})
        add_library(${target} INTERFACE)
        target_link_libraries(${target} INTERFACE ${sammel} ${ARG_PUBLIC_LIBS})
        tessaro_bibliotheken_voran(${target} ${sammel})
        target_include_directories(${target} INTERFACE
            $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
            $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}>)
    elseif(ARG_STATIC)
        add_library(${target} STATIC ${ARG_SOURCES} ${ARG_FORMS})
    else()
        add_library(${target} SHARED ${ARG_SOURCES} ${ARG_FORMS})
        tessaro_gemeinsame_link_optionen(${target})
    endif()
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    get_filename_component(last ${rel} NAME)
    string(TOUPPER "${target}_EXPORT" macro)
    generate_export_header(${ziel}
        BASE_NAME ${target}
        EXPORT_MACRO_NAME ${macro}
        EXPORT_FILE_NAME ${PROJECT_BINARY_DIR}/${rel}/${last}_export.h)
    if(ARG_STATIC)
        target_compile_definitions(${target} PUBLIC ${target}_STATIC_DEFINE)
        string(TOUPPER "${target}_STATIC_DEFINE" static_define)
        target_compile_definitions(${target} PUBLIC ${static_define})
    endif()
    target_include_directories(${ziel} PUBLIC
        $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
        $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}>)
    if(sammel)
        target_link_libraries(${ziel} PUBLIC ${ARG_PUBLIC_LIBS_TEIL} PRIVATE ${ARG_LIBS_TEIL})
    else()
        target_link_libraries(${ziel} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_LIBS})
    endif()
    tessaro_nur_bibliotheken_auslassen(${ziel})
    if(ARG_HEADERS)
        target_sources(${ziel} PUBLIC FILE_SET HEADERS BASE_DIRS ${PROJECT_SOURCE_DIR} FILES ${ARG_HEADERS})
        set_target_properties(${ziel} PROPERTIES VERIFY_INTERFACE_HEADER_SETS ON)
    endif()
endfunction()

# tessaro_gemeinsame_link_optionen(<target>): every reference of the library to its own functions
# and data (calls, vtable entries, the typeinfo and vtables of its exported classes, its static
# meta-objects) binds inside it when linked (cmake/eigene_bindung.list): no symbol look-up for
# them when a program starts. No program takes a copy of a library's variable (a copy
# relocation), which would need them bound to the program's copy. The relative relocations are
# packed (a bitmap instead of 24 bytes each, which the loader reads at every start), and the
# linker optimises the symbol hash table. Link options only: the compiled objects stay the same
# for ccache.
function(tessaro_gemeinsame_link_optionen target)
    set(liste ${PROJECT_SOURCE_DIR}/cmake/eigene_bindung.list)
    target_link_options(${target} PRIVATE -Wl,-O1 -Wl,--dynamic-list=${liste} -Wl,-z,pack-relative-relocs)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${liste})
endfunction()

# tessaro_sammelbibliotheken_anlegen(): builds each shared library of TESSARO_SAMMELBIBLIOTHEKEN
# from the objects of its layers, in the order of its list. Called once every folder is read.
function(tessaro_sammelbibliotheken_anlegen)
    foreach(sammel IN LISTS TESSARO_SAMMELBIBLIOTHEKEN)
        set(teile)
        foreach(teil IN LISTS TESSARO_SAMMELBIBLIOTHEK_${sammel})
            if(TARGET ${teil}_objekte)
                list(APPEND teile ${teil}_objekte)
            endif()
        endforeach()
        if(NOT teile)
            continue()
        endif()
        # Linked directly, an object library gives its objects (in the order linked) and the
        # libraries it links itself (Qt, OpenSSL …, and the shared libraries before this one).
        add_library(${sammel} SHARED)
        set_target_properties(${sammel} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
        target_link_libraries(${sammel} PRIVATE ${teile})
        tessaro_gemeinsame_link_optionen(${sammel})
        foreach(modul IN LISTS TESSARO_NACHGELADEN_${sammel})
            if(TARGET ${modul})
                foreach(teil IN LISTS TESSARO_SAMMELBIBLIOTHEK_${sammel})
                    if(TARGET ${teil})
                        add_dependencies(${teil} ${modul})
                    endif()
                endforeach()
            endif()
        endforeach()
    endforeach()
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
    # The digest manifest of bin/ is written after every program is built. The sanitizer pass
    # builds no dialog program.
    tessaro_nur_bibliotheken_auslassen(${target} ausgelassen)
    if(ausgelassen)
        return()
    endif()
    set_property(GLOBAL APPEND PROPERTY TESSARO_PROGRAMME ${target})
endfunction()

# tessaro_pfade_setzen(<sources…> <NAME="value">…)
# Sets the definitions on those of the sources (of the current folder) whose text names one of
# the definitions' macros.
function(tessaro_pfade_setzen)
    set(quellen)
    set(definitionen)
    set(namen)
    foreach(arg IN LISTS ARGN)
        if(arg MATCHES "^([A-Z_]+)=")
            list(APPEND definitionen "${arg}")
            list(APPEND namen "${CMAKE_MATCH_1}")
        else()
            list(APPEND quellen "${arg}")
        endif()
    endforeach()
    list(JOIN namen "|" muster)
    foreach(quelle IN LISTS quellen)
        get_filename_component(pfad "${quelle}" ABSOLUTE)
        if(NOT EXISTS "${pfad}")
            continue()
        endif()
        file(STRINGS "${pfad}" treffer REGEX "${muster}" LIMIT_COUNT 1)
        if(treffer)
            set_property(SOURCE "${quelle}" APPEND PROPERTY COMPILE_DEFINITIONS ${definitionen})
        endif()
    endforeach()
endfunction()

# tessaro_test_pfade(<sources…>)
# The test folders (TESSARO_TEST_DATA_DIR: the current source folder, TESSARO_BIN_DIR and
# TESSARO_LIB_DIR of the build) for those of the sources that name them. As absolute paths on
# every command line they would make each test source a ccache miss in a clone in another folder.
function(tessaro_test_pfade)
    tessaro_pfade_setzen(${ARGN}
        TESSARO_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
        TESSARO_BIN_DIR="${PROJECT_BINARY_DIR}/bin"
        TESSARO_LIB_DIR="${PROJECT_BINARY_DIR}/lib")
endfunction()

# Qt Test names the target's source and build folders as absolute paths for QTEST_MAIN, which no
# test here uses (GoogleTest runs them): without them a test source compiles the same in any
# folder, and ccache finds it again.
if(TARGET Qt6::Test)
    get_target_property(tessaro_qt_test_defs Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
    if(tessaro_qt_test_defs)
        list(FILTER tessaro_qt_test_defs EXCLUDE REGEX "^QT_TESTCASE_(BUILD|SOURCE)DIR=")
        set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${tessaro_qt_test_defs}")
    endif()
endif()

# tessaro_add_test(<target> SOURCES … [FORMS …] [LIBS …])
# One GoogleTest executable per folder, with the shared test main (QApplication, offscreen),
# registered with CTest test by test. The environment pins platform, locale and time zone; the
# test main gives every test process a folder of its own below <build>/tu for HOME, the XDG
# folders and TMPDIR (testsupport/test_umgebung.h), so that no test meets the user's folders,
# the system's temporary folder or a test running beside it.
set(TESSARO_TEST_ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=Europe/Berlin;LC_ALL=C.UTF-8;LANG=C.UTF-8")
function(tessaro_add_test target)
    cmake_parse_arguments(ARG "" "" "SOURCES;FORMS;LIBS" ${ARGN})
    if(NOT TESSARO_TESTS)
        return()
    endif()
    add_executable(${target} ${ARG_SOURCES} ${ARG_FORMS})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} tessaro_testsupport GTest::gtest GTest::gmock)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    tessaro_test_pfade(${ARG_SOURCES})
    # A program's form tests are neither built nor run in the sanitizer pass (the target stays,
    # so that its folder may set its properties).
    tessaro_nur_bibliotheken_auslassen(${target} ausgelassen)
    if(ausgelassen)
        return()
    endif()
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
# With bench/kasten_abbruch.cpp linked in: a box the benchmark meets ends it with its text on the
# error output, since no person watches the run.
function(tessaro_add_benchmark target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} benchmark::benchmark tessaro_bench_kasten_abbruch)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
endfunction()
