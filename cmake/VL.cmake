# Helpers shared by every library, test and benchmark of the project.

set(VL_ROOT "${CMAKE_SOURCE_DIR}")
set(VL_RESOURCES_OUT "${CMAKE_BINARY_DIR}/Resources")

add_library(vl_options INTERFACE)
target_compile_options(vl_options INTERFACE -Wall -Wextra -Wno-unused-parameter)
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

# vl_add_library(NAME [DIRS dir...] [SOURCES file...] [INCLUDES dir...] [LINKS lib...] [PRIVATE_LINKS lib...])
# A static library made of every .cpp under DIRS (relative to the current folder) plus SOURCES.
# INCLUDES are the public include roots (default: the current folder). Only what a library links is
# visible to it, so the layering of the design holds at build time.
function(vl_add_library name)
    cmake_parse_arguments(A "" "" "DIRS;SOURCES;INCLUDES;LINKS;PRIVATE_LINKS" ${ARGN})
    set(sources ${A_SOURCES})
    foreach(dir IN LISTS A_DIRS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
        list(APPEND sources ${found})
    endforeach()
    if(NOT A_INCLUDES)
        set(A_INCLUDES "${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${A_INCLUDES})
        target_link_libraries(${name} PUBLIC ${A_LINKS} PRIVATE vl_options ${A_PRIVATE_LINKS})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${A_INCLUDES})
        target_link_libraries(${name} INTERFACE ${A_LINKS})
    endif()
endfunction()

# vl_add_test(NAME SOURCES file... [LINKS lib...] [LABEL label] [TIMEOUT seconds])
# One GoogleTest program run by CTest. The shared test main gives each program a fresh data and cache
# folder.
function(vl_add_test name)
    cmake_parse_arguments(A "" "LABEL;TIMEOUT" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${A_SOURCES})
    target_link_libraries(${name} PRIVATE vl_test_main ${A_LINKS} vl_options)
    if(TARGET vl_resources)
        # Tests read the resources copied beside the binaries.
        add_dependencies(${name} vl_resources)
    endif()
    add_test(NAME ${name} COMMAND ${name})
    if(NOT A_TIMEOUT)
        set(A_TIMEOUT 300)
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${A_TIMEOUT}
        ENVIRONMENT "VELBRIN_RESOURCES=${VL_RESOURCES_OUT};VELBRIN_SOURCE_ROOT=${VL_ROOT};VELBRIN_CA_DIR=${VL_TEST_CA_DIR}")
    if(A_LABEL)
        set_tests_properties(${name} PROPERTIES LABELS ${A_LABEL})
    endif()
endfunction()

# vl_add_benchmark(NAME SOURCES file... [LINKS lib...])
function(vl_add_benchmark name)
    cmake_parse_arguments(A "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${A_SOURCES})
    target_link_libraries(${name} PRIVATE benchmark::benchmark benchmark::benchmark_main ${A_LINKS} vl_options)
    if(TARGET vl_resources)
        add_dependencies(${name} vl_resources)
    endif()
endfunction()
