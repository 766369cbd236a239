# Test programs and how CTest runs them.
#
# tovrel_test_program(name DIRS dir... LINK target... [INCLUDE regex] [EXCLUDE regex] [SHARDS n] [COST n]
#                     [PCH header...] [OWN_PROCESS test...] [LONG test...] [DEPENDS target...])
#
# A GoogleTest program made of every *_test.cpp below the given folders of tests/ (found again whenever a file is
# added), created only when there is at least one. Sources in "qt" folders go only to programs that ask for them with
# INCLUDE "/qt/"; EXCLUDE drops more. Targets named in LINK that do not exist (layers without sources yet) are passed
# over.
#
# CTest starts the program, not each case: a program is one test, or with SHARDS n, n tests ("name.1of3"...) that
# split its cases through GoogleTest's own sharding (GTEST_TOTAL_SHARDS, GTEST_SHARD_INDEX), so that the cores stay
# busy. A failing case shows in that test's output with GoogleTest's full report. OWN_PROCESS names cases (GoogleTest
# filters, "Suite.Case" or "Suite.*") that change process-wide state that cannot be put back: each becomes a test
# of its own, "name.Suite.Case", and the shards pass it over. Leaks are reported when a process ends, so every case
# must tear down what it creates. LONG names cases (filters too) that take about as long as a shard of the rest: each
# becomes a test of its own in the same way, started just before the shards, so that no shard holds two of them and
# ends alone long after the others. LEAVE_OUT names cases (filters) that the program's own tests do not run at all,
# for an entry of their own that the caller adds. Before CTest has timings of its own it starts the costliest tests first: a
# program's cost is its number of files (split over its shards) unless COST gives it.
#
# The program precompiles GoogleTest, GoogleMock, the standard headers the tests use most and the tree headers given
# with PCH (written as included, from src/ or tests/): pick headers that most of the program's files include, as any
# change to them rebuilds the whole program (see cmake/PrecompiledHeaders.cmake).
# A program of one batch precompiles nothing: it would parse the headers once either way.
# With TOVREL_UNITY the program compiles in batches of files.

set(TOVREL_TEST_PCH
  <gtest/gtest.h> <gmock/gmock.h>
  <algorithm> <cstdint> <cstring> <filesystem> <fstream> <functional> <iterator> <limits> <map> <memory> <optional>
  <sstream> <stdexcept> <string> <string_view> <vector>)

function(tovrel_test_program name)
  cmake_parse_arguments(T "" "INCLUDE;EXCLUDE;SHARDS;COST" "DIRS;LINK;PCH;OWN_PROCESS;LONG;DEPENDS;LEAVE_OUT" ${ARGN})
  set(sources)
  foreach(dir IN LISTS T_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${dir}/*_test.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(T_INCLUDE)
    list(FILTER sources INCLUDE REGEX "${T_INCLUDE}")
  else()
    list(FILTER sources EXCLUDE REGEX "/qt/")
  endif()
  if(T_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${T_EXCLUDE}")
  endif()
  if(NOT sources)
    return()
  endif()
  list(LENGTH sources count)
  if(T_COST)
    set(count ${T_COST})
  endif()

  add_executable(${name} ${sources})
  tovrel_existing(links ${T_LINK})
  target_link_libraries(${name} PRIVATE test_support ${links} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE TOVREL_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  if(T_DEPENDS)
    add_dependencies(${name} ${T_DEPENDS})
  endif()
  list(LENGTH sources files)
  if(NOT CMAKE_UNITY_BUILD OR files GREATER CMAKE_UNITY_BUILD_BATCH_SIZE)
    set(headers ${TOVREL_TEST_PCH})
    foreach(header IN LISTS T_PCH)
      list(APPEND headers "\"${header}\"")
    endforeach()
    tovrel_precompile(${name} HEADERS ${headers})
  endif()

  set(env "QT_QPA_PLATFORM=offscreen")
  set(shard_filter)
  foreach(test IN LISTS T_OWN_PROCESS)
    string(REGEX REPLACE "[*?]" "" test_name "${test}")
    add_test(NAME ${name}.${test_name} COMMAND ${name} --gtest_filter=${test})
    set_tests_properties(${name}.${test_name} PROPERTIES ENVIRONMENT "${env}")
    list(APPEND shard_filter ${test})
  endforeach()
  set(long_cost ${count})
  if(T_SHARDS AND T_SHARDS GREATER 1)
    math(EXPR long_cost "${count} / ${T_SHARDS} + 2")
  endif()
  foreach(test IN LISTS T_LONG)
    string(REGEX REPLACE "[*?]" "" test_name "${test}")
    add_test(NAME ${name}.${test_name} COMMAND ${name} --gtest_filter=${test})
    set_tests_properties(${name}.${test_name} PROPERTIES ENVIRONMENT "${env}" COST ${long_cost})
    list(APPEND shard_filter ${test})
  endforeach()
  list(APPEND shard_filter ${T_LEAVE_OUT})
  set(args)
  if(shard_filter)
    list(JOIN shard_filter ":" joined)
    set(args "--gtest_filter=-${joined}")
  endif()

  tovrel_add_shards(${name} "${env}" ${count} "${T_SHARDS}" ${args})
endfunction()

# tovrel_add_shards(program environment cost shards [argument...]): the program as one test, or its cases split over
# `shards` tests through GoogleTest's sharding, which share its cost. CTest starts the costliest first when it has no
# timings yet; a program's time grows with its files.
function(tovrel_add_shards name env count shards)
  if(NOT shards OR shards LESS 2)
    add_test(NAME ${name} COMMAND ${name} ${ARGN})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" COST ${count})
    return()
  endif()
  math(EXPR last "${shards} - 1")
  math(EXPR cost "${count} / ${shards} + 1")
  foreach(index RANGE ${last})
    math(EXPR number "${index} + 1")
    set(test ${name}.${number}of${shards})
    add_test(NAME ${test} COMMAND ${name} ${ARGN})
    set_tests_properties(${test} PROPERTIES COST ${cost}
      ENVIRONMENT "${env};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()
