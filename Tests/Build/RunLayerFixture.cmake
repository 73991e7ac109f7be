# Configures the fixture tree, then expects scripts/check-layers to reject it with the file, line, header
# and missing link, and the compiler to refuse the header too (the include roots are per library).
# Variables: REPO (source root), WORK (a scratch folder), PYTHON.
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND ${CMAKE_COMMAND} -S "${REPO}/Tests/Build/LayerFixture" -B "${WORK}" -G Ninja
                        -DVL_REPO_ROOT=${REPO}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "fixture did not configure:\n${out}")
endif()

execute_process(COMMAND ${PYTHON} "${REPO}/scripts/check-layers" "${WORK}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(expected "Low/Low.cpp:2: includes \"High/High.h\" of library high, which low does not link")
if(rc EQUAL 0 OR NOT out MATCHES "^[^\n]*\n?$" OR NOT out MATCHES "Low/Low.cpp:2:")
    message(FATAL_ERROR "check-layers should reject Low.cpp:2 alone (exit ${rc}):\n${out}${err}")
endif()
string(FIND "${out}" "${expected}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "check-layers output lacks\n  ${expected}\ngot:\n${out}")
endif()

# Object files only: building the target `high` would build `low` first.
execute_process(COMMAND ${CMAKE_COMMAND} --build "${WORK}" --target CMakeFiles/high.dir/High/High.cpp.o
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "`high` links `low` and should build:\n${out}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build "${WORK}" --target CMakeFiles/low.dir/Low/Low.cpp.o
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(rc EQUAL 0 OR NOT out MATCHES "High/High.h: No such file")
    message(FATAL_ERROR "the compiler should not find High/High.h for `low`:\n${out}")
endif()
message(STATUS "check-layers and the include roots reject the fixture")
