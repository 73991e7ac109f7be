# Helpers shared by every library, test and benchmark of the project.

set(VL_ROOT "${CMAKE_SOURCE_DIR}")
set(VL_RESOURCES_OUT "${CMAKE_BINARY_DIR}/Resources")

add_library(vl_options INTERFACE)
# -pthread everywhere: the Cairo/Pango and GoogleTest flags add it to some targets only, and a differing
# _REENTRANT makes gcc skip the shared precompiled header.
target_compile_options(vl_options INTERFACE -Wall -Wextra -Wno-unused-parameter -pthread)
if(VL_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # ccache hashes the precompiled header only when the preprocessed output names it.
    target_compile_options(vl_options INTERFACE -fpch-preprocess)
elseif(VL_PCH AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(vl_options INTERFACE -Xclang -fno-pch-timestamp)
endif()
# lld links the large Debug+ASan programs several times faster than the default linker.
find_program(VL_LLD ld.lld)
if(VL_LLD AND NOT VL_BUILD_FUZZERS)
    target_link_options(vl_options INTERFACE -fuse-ld=lld)
endif()
if(VL_SHARED_LIBS)
    set(VL_LIBRARY_TYPE SHARED)
else()
    set(VL_LIBRARY_TYPE STATIC)
endif()
if(VL_SANITIZE)
    target_compile_options(vl_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                -fno-sanitize-recover=undefined)
    target_link_options(vl_options INTERFACE -fsanitize=address,undefined)
endif()
if(VL_TSAN)
    if(VL_SANITIZE)
        message(FATAL_ERROR "VL_TSAN and VL_SANITIZE cannot be combined: ThreadSanitizer runs alone")
    endif()
    target_compile_options(vl_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
    target_link_options(vl_options INTERFACE -fsanitize=thread)
endif()
if(VL_BUILD_FUZZERS AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Coverage feedback for libFuzzer in every library the fuzz targets link; -O1 because unoptimised JSON
    # and archive code under the sanitizers runs a few inputs a second, too few for a bounded run.
    target_compile_options(vl_options INTERFACE -fsanitize=fuzzer-no-link -O1)
endif()

# Adds every subfolder of the current folder that has a CMakeLists.txt, in name order.
function(vl_add_subdirectories)
    file(GLOB children LIST_DIRECTORIES true RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*")
    list(SORT children)
    foreach(child IN LISTS children)
        if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${child}" AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt")
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()

# Each library gets its own include root in the build tree, ${VL_INCLUDE_OUT}/<library>, holding symlinks
# to the folders it owns under the paths callers write (include/ns_core/Foundation/Core -> Platform/
# Foundation/Core). A target sees the roots of what it links and nothing else, so the compiler refuses a
# header of a library that is not linked; scripts/check-layers names the file, line and missing link.
set(VL_INCLUDE_OUT "${CMAKE_BINARY_DIR}/include")

# Links (or re-links) ${link} to ${target}.
function(vl_symlink target link)
    if(IS_SYMLINK "${link}")
        file(READ_SYMLINK "${link}" current)
        if(current STREQUAL target)
            return()
        endif()
    endif()
    file(REMOVE_RECURSE "${link}")
    get_filename_component(parent "${link}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${target}" "${link}" SYMBOLIC)
endfunction()

# Records a target for the layer map that scripts/check-layers reads (see vl_write_layer_map).
function(vl_register_target name)
    set_property(GLOBAL APPEND PROPERTY VL_LAYER_TARGETS ${name})
endfunction()

# vl_add_library(NAME [STATIC | HEADERS] [DIRS dir...] [EXCLUDE subdir...] [SOURCES file...]
#                [INCLUDES dir] [LINKS lib...] [PRIVATE_LINKS lib...])
# A library made of every .cpp under DIRS (relative to the current folder) plus SOURCES; shared when
# VL_SHARED_LIBS is on, unless STATIC. HEADERS makes a header-only library of DIRS (test helpers).
# EXCLUDE names subfolders of DIRS that belong to another library. INCLUDES is the folder callers'
# include paths start from (default: the current folder); the library owns DIRS (default: the current
# folder) and publishes them as seen from INCLUDES. LINKS are public: their headers are visible to the
# library's users too.
function(vl_add_library name)
    cmake_parse_arguments(A "STATIC;HEADERS" "INCLUDES" "DIRS;EXCLUDE;SOURCES;LINKS;PRIVATE_LINKS" ${ARGN})
    if(NOT A_INCLUDES)
        set(A_INCLUDES "${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
    get_filename_component(inc "${A_INCLUDES}" ABSOLUTE)
    set(root "${VL_INCLUDE_OUT}/${name}")
    set(sources ${A_SOURCES})
    set(roots)
    set(dirs ${A_DIRS})
    if(NOT dirs)
        # A library of listed sources owns the headers of its folder.
        set(dirs .)
    endif()
    foreach(dir IN LISTS dirs)
        get_filename_component(owned "${CMAKE_CURRENT_SOURCE_DIR}/${dir}" ABSOLUTE)
        if(A_DIRS AND NOT A_HEADERS)
            file(GLOB_RECURSE found CONFIGURE_DEPENDS "${owned}/*.cpp")
            foreach(sub IN LISTS A_EXCLUDE)
                list(FILTER found EXCLUDE REGEX "^${owned}/${sub}/")
            endforeach()
            list(APPEND sources ${found})
        endif()
        file(RELATIVE_PATH rel "${inc}" "${owned}")
        set_property(GLOBAL APPEND PROPERTY VL_LAYER_OWNERS "${name}=${owned}=${rel}")
        if(rel STREQUAL "")
            # Headers included by bare name: the folder itself is the root.
            list(APPEND roots "${owned}")
        elseif(A_EXCLUDE)
            # Publish every entry but the excluded subfolders.
            file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE "${owned}" "${owned}/*")
            list(REMOVE_ITEM entries ${A_EXCLUDE} CMakeLists.txt)
            foreach(entry IN LISTS entries)
                vl_symlink("${owned}/${entry}" "${root}/${rel}/${entry}")
            endforeach()
            list(APPEND roots "${root}")
        else()
            vl_symlink("${owned}" "${root}/${rel}")
            list(APPEND roots "${root}")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES roots)
    if(sources)
        if(A_STATIC)
            add_library(${name} STATIC ${sources})
        else()
            add_library(${name} ${VL_LIBRARY_TYPE} ${sources})
        endif()
        # No <name>_EXPORTS define: static and shared builds then compile alike and share ccache entries.
        set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
        target_include_directories(${name} PUBLIC ${roots})
        target_link_libraries(${name} PUBLIC ${A_LINKS} PRIVATE vl_options ${A_PRIVATE_LINKS})
        vl_use_pch(${name})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${roots})
        target_link_libraries(${name} INTERFACE ${A_LINKS})
    endif()
    vl_register_target(${name})
endfunction()

# One CTest entry running a test program; the shared test main gives each run a fresh data and cache
# folder.
function(vl_add_test_entry test program label timeout)
    add_test(NAME ${test} COMMAND ${program} ${ARGN})
    if(NOT timeout)
        set(timeout 300)
    endif()
    set_tests_properties(${test} PROPERTIES TIMEOUT ${timeout}
        ENVIRONMENT "VELBRIN_RESOURCES=${VL_RESOURCES_OUT};VELBRIN_SOURCE_ROOT=${VL_ROOT};VELBRIN_CA_DIR=${VL_TEST_CA_DIR}")
    if(label)
        set_tests_properties(${test} PROPERTIES LABELS ${label})
    endif()
    # Under ThreadSanitizer the programs whose label matches VL_TSAN_LABELS (a regular expression) build
    # together as vl_tsan_tests, the target scripts/test builds before running those labels.
    if(VL_TSAN AND VL_TSAN_LABELS AND label MATCHES "${VL_TSAN_LABELS}")
        if(NOT TARGET vl_tsan_tests)
            add_custom_target(vl_tsan_tests)
        endif()
        add_dependencies(vl_tsan_tests ${program})
    endif()
endfunction()

function(vl_add_test_program name)
    cmake_parse_arguments(A "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${A_SOURCES})
    target_link_libraries(${name} PRIVATE vl_test_main ${A_LINKS} vl_options)
    vl_use_pch(${name})
    if(TARGET vl_resources)
        # Tests read the resources copied beside the binaries.
        add_dependencies(${name} vl_resources)
    endif()
    vl_register_target(${name})
endfunction()

# vl_add_test(NAME SOURCES file... [LINKS lib...] [LABEL label] [TIMEOUT seconds])
# One GoogleTest program run by CTest as one entry.
function(vl_add_test name)
    cmake_parse_arguments(A "" "LABEL;TIMEOUT" "SOURCES;LINKS" ${ARGN})
    vl_add_test_program(${name} SOURCES ${A_SOURCES} LINKS ${A_LINKS})
    vl_add_test_entry(${name} ${name} "${A_LABEL}" "${A_TIMEOUT}")
endfunction()

# vl_add_test_folder(NAME [DIRS dir...] [EXCLUDE file...] [SOURCES file...] [LINKS lib...] [LABEL label]
#                    [TIMEOUT seconds])
# One GoogleTest program made of every *Tests.cpp in DIRS (default: the current folder, not recursive) plus
# SOURCES: linking one program per folder instead of one per file is what keeps test builds short. CTest
# still runs each file as its own entry, NAME.<file>, filtered to the suites the file defines, so entries
# run in parallel and each gets a fresh data folder; NAME.other runs every suite not seen at configure
# time (a suite added since), so none is skipped.
function(vl_add_test_folder name)
    cmake_parse_arguments(A "" "LABEL;TIMEOUT" "DIRS;EXCLUDE;SOURCES;LINKS" ${ARGN})
    if(NOT A_DIRS)
        set(A_DIRS .)
    endif()
    set(files)
    foreach(dir IN LISTS A_DIRS)
        file(GLOB found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*Tests.cpp")
        list(APPEND files ${found})
    endforeach()
    foreach(excluded IN LISTS A_EXCLUDE)
        list(FILTER files EXCLUDE REGEX "/${excluded}$")
    endforeach()
    list(SORT files)
    vl_add_test_program(${name} SOURCES ${files} ${A_SOURCES} LINKS ${A_LINKS})
    set(known)
    foreach(file IN LISTS files)
        get_filename_component(stem "${file}" NAME_WE)
        file(STRINGS "${file}" lines REGEX "^[ \t]*(TYPED_)?TEST(_F|_P)?[ \t]*\\(")
        set(patterns)
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^[ \t]*[A-Z_]+[ \t]*\\([ \t]*([A-Za-z0-9_]+).*" "\\1" suite "${line}")
            list(APPEND patterns "${suite}.*" "${suite}/*" "*/${suite}.*" "*/${suite}/*")
        endforeach()
        list(REMOVE_DUPLICATES patterns)
        if(NOT patterns)
            message(FATAL_ERROR "${file}: no TEST, TEST_F or TEST_P found")
        endif()
        list(APPEND known ${patterns})
        list(JOIN patterns ":" filter)
        vl_add_test_entry(${name}.${stem} ${name} "${A_LABEL}" "${A_TIMEOUT}" --gtest_filter=${filter})
    endforeach()
    list(JOIN known ":" filter)
    vl_add_test_entry(${name}.other ${name} "${A_LABEL}" "${A_TIMEOUT}" --gtest_filter=-${filter})
endfunction()

# vl_add_benchmark(NAME SOURCES file... [LINKS lib...])
function(vl_add_benchmark name)
    cmake_parse_arguments(A "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${A_SOURCES})
    target_link_libraries(${name} PRIVATE benchmark::benchmark benchmark::benchmark_main ${A_LINKS} vl_options)
    vl_register_target(${name})
    if(TARGET vl_resources)
        add_dependencies(${name} vl_resources)
    endif()
endfunction()

# Marks a target for the shared precompiled headers, chosen in vl_finalize() once every target exists.
function(vl_use_pch name)
    set_property(GLOBAL APPEND PROPERTY VL_PCH_TARGETS ${name})
endfunction()

# Headers precompiled once and shared (REUSE_FROM) by every target of matching flags: the standard
# library for the libraries, plus GoogleTest for the test programs. Our own headers stay out on purpose:
# gcc's .gch bytes differ on every run, and ccache keys each source on them, so a precompiled header that
# is rebuilt after an edit would turn every later compilation into a cache miss, here and in every clone
# that shares the cache (see BENCHMARKS.md, Build times). The standard headers change only with the
# compiler.
set(VL_PCH_STD <algorithm> <atomic> <chrono> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring>
    <deque> <exception> <filesystem> <functional> <limits> <map> <memory> <mutex> <optional> <set>
    <stdexcept> <string> <string_view> <thread> <unordered_map> <unordered_set> <utility> <variant> <vector>)
set(VL_PCH_TEST <gtest/gtest.h>)

# Makes the object library that owns one shared precompiled header.
function(vl_add_pch_owner name pic)
    set(stub "${CMAKE_BINARY_DIR}/${name}.cpp")
    if(NOT EXISTS "${stub}")
        file(WRITE "${stub}" "// Owns the shared precompiled header.\n")
    endif()
    add_library(${name} OBJECT EXCLUDE_FROM_ALL "${stub}")
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ${pic})
    target_link_libraries(${name} PRIVATE vl_options)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

function(vl_setup_pch)
    get_property(targets GLOBAL PROPERTY VL_PCH_TARGETS)
    if(NOT VL_PCH OR NOT targets)
        return()
    endif()
    vl_add_pch_owner(vl_pch_std ON ${VL_PCH_STD})
    if(TARGET GTest::gtest)
        # Test programs are built without -fPIE (the compiler's default PIE still applies), so their flags
        # match this owner's; a -fPIC or -fPIE mismatch makes gcc skip the header.
        vl_add_pch_owner(vl_pch_test OFF ${VL_PCH_STD} ${VL_PCH_TEST})
        target_link_libraries(vl_pch_test PRIVATE GTest::gtest)
    endif()
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            if(TARGET vl_pch_test)
                set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
                target_precompile_headers(${target} REUSE_FROM vl_pch_test)
            endif()
        else()
            target_precompile_headers(${target} REUSE_FROM vl_pch_std)
        endif()
    endforeach()
endfunction()

# Writes ${CMAKE_BINARY_DIR}/vl_layers.json for scripts/check-layers: the folders each library owns, and
# each target's sources, direct links and public links.
function(vl_write_layer_map)
    get_property(targets GLOBAL PROPERTY VL_LAYER_TARGETS)
    get_property(owners GLOBAL PROPERTY VL_LAYER_OWNERS)
    set(json "{\n  \"source_dir\": \"${CMAKE_SOURCE_DIR}\",\n  \"owners\": [")
    set(sep "")
    foreach(entry IN LISTS owners)
        string(REGEX MATCH "^([^=]+)=([^=]*)=(.*)$" _ "${entry}")
        string(APPEND json "${sep}\n    [\"${CMAKE_MATCH_1}\", \"${CMAKE_MATCH_2}\", \"${CMAKE_MATCH_3}\"]")
        set(sep ",")
    endforeach()
    string(APPEND json "\n  ],\n  \"targets\": {")
    set(sep "")
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        get_target_property(dir ${target} SOURCE_DIR)
        set(links)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(links ${target} LINK_LIBRARIES)
            get_target_property(sources ${target} SOURCES)
        else()
            set(sources)
        endif()
        get_target_property(public ${target} INTERFACE_LINK_LIBRARIES)
        list(FILTER public EXCLUDE REGEX "^\\$<LINK_ONLY:")
        set(files)
        foreach(source IN LISTS sources)
            get_filename_component(source "${source}" ABSOLUTE BASE_DIR "${dir}")
            list(APPEND files "\"${source}\"")
        endforeach()
        set(link_names)
        foreach(link IN LISTS links)
            if(link IN_LIST targets)
                list(APPEND link_names "\"${link}\"")
            endif()
        endforeach()
        set(public_names)
        foreach(link IN LISTS public)
            if(link IN_LIST targets)
                list(APPEND public_names "\"${link}\"")
            endif()
        endforeach()
        list(JOIN files ", " files)
        list(JOIN link_names ", " link_names)
        list(JOIN public_names ", " public_names)
        string(APPEND json "${sep}\n    \"${target}\": {\"type\": \"${type}\", \"links\": [${link_names}], "
                           "\"public\": [${public_names}],\n      \"sources\": [${files}]}")
        set(sep ",")
    endforeach()
    string(APPEND json "\n  }\n}\n")
    file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/vl_layers.json" CONTENT "${json}" @ONLY)
endfunction()

# Called once at the end of the top-level CMakeLists.txt, when every target exists.
function(vl_finalize)
    vl_setup_pch()
    vl_write_layer_map()
endfunction()
