# Registers a GoogleTest binary with CTest one suite per process instead of one
# case per process: the cases of a suite share their set-up costs (a process
# under the sanitizers, the fonts, a graphics mode), while every suite still
# starts from fresh module state. Suites named in PER_CASE keep one process per
# case, so their long cases run side by side.
#
#   quorva_add_gtest_suites(TARGET target [PER_CASE suite...] [ENVIRONMENT var=value...]
#                           [WORKING_DIRECTORY dir])
#
# After every build the binary is asked for its tests (--gtest_list_tests) and a
# CTest file that adds them is written; CTest reads it when it starts.

set(QUORVA_GTEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(quorva_add_gtest_suites)
  cmake_parse_arguments(ARG "" "TARGET;WORKING_DIRECTORY" "PER_CASE;ENVIRONMENT" ${ARGN})
  set(ctest_file ${CMAKE_CURRENT_BINARY_DIR}/${ARG_TARGET}_suites.cmake)
  add_custom_command(TARGET ${ARG_TARGET} POST_BUILD
    COMMAND ${CMAKE_COMMAND}
            -D QUORVA_LIST_EXECUTABLE=$<TARGET_FILE:${ARG_TARGET}>
            -D QUORVA_LIST_OUTPUT=${ctest_file}
            -D QUORVA_LIST_PREFIX=${ARG_TARGET}
            "-D QUORVA_LIST_PER_CASE=${ARG_PER_CASE}"
            "-D QUORVA_LIST_ENVIRONMENT=${ARG_ENVIRONMENT}"
            -D QUORVA_LIST_WORKING_DIRECTORY=${ARG_WORKING_DIRECTORY}
            -P ${QUORVA_GTEST_SUITES_SCRIPT}
    BYPRODUCTS ${ctest_file}
    VERBATIM)
  # Until the binary is built there is nothing to list: one test says so.
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${ARG_TARGET}_include.cmake)
  file(WRITE ${include_file}
    "if(EXISTS [==[${ctest_file}]==])\n"
    "  include([==[${ctest_file}]==])\n"
    "else()\n"
    "  add_test(${ARG_TARGET}_NOT_BUILT ${ARG_TARGET}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# Script mode: list the tests of one binary and write the CTest file.
if(CMAKE_SCRIPT_MODE_FILE AND QUORVA_LIST_EXECUTABLE)
  cmake_minimum_required(VERSION 3.20)
  execute_process(COMMAND ${QUORVA_LIST_EXECUTABLE} --gtest_list_tests
                  OUTPUT_VARIABLE listing RESULT_VARIABLE result
                  WORKING_DIRECTORY ${QUORVA_LIST_WORKING_DIRECTORY}
                  TIMEOUT 60)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${QUORVA_LIST_EXECUTABLE} --gtest_list_tests failed: ${result}\n${listing}")
  endif()

  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(content "")
  set(suite "")
  foreach(line IN LISTS lines)
    # "Suite." starts a suite; "  Case  # GetParam() = ..." is one of its cases.
    if(line MATCHES "^([^ #]+)\\.")
      set(suite ${CMAKE_MATCH_1})
      if(NOT suite IN_LIST QUORVA_LIST_PER_CASE)
        string(APPEND content
          "add_test([=[${QUORVA_LIST_PREFIX}:${suite}]=] [==[${QUORVA_LIST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
          "set_tests_properties([=[${QUORVA_LIST_PREFIX}:${suite}]=] PROPERTIES WORKING_DIRECTORY [==[${QUORVA_LIST_WORKING_DIRECTORY}]==] ENVIRONMENT [==[${QUORVA_LIST_ENVIRONMENT}]==])\n")
      endif()
    elseif(line MATCHES "^  ([^ #]+)" AND suite IN_LIST QUORVA_LIST_PER_CASE)
      set(name ${suite}.${CMAKE_MATCH_1})
      string(APPEND content
        "add_test([=[${QUORVA_LIST_PREFIX}:${name}]=] [==[${QUORVA_LIST_EXECUTABLE}]==] [==[--gtest_filter=${name}]==])\n"
        "set_tests_properties([=[${QUORVA_LIST_PREFIX}:${name}]=] PROPERTIES WORKING_DIRECTORY [==[${QUORVA_LIST_WORKING_DIRECTORY}]==] ENVIRONMENT [==[${QUORVA_LIST_ENVIRONMENT}]==])\n")
    endif()
  endforeach()
  file(WRITE ${QUORVA_LIST_OUTPUT} "${content}")
endif()
