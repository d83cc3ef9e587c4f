# A test (cmake -P) that every test has a readable name that is the same in every build, so that ctest's timings
# and --rerun-failed, and a reader of a failure, can tell the cases apart:
# - no ctest name holds gtest's account of a parameter ("GetParam()", "TypeParam", "N-byte object <...>"), which
#   for a structure is a dump of its bytes and changes from build to build;
# - no parameterised case of a test program goes by gtest's default name, its index in the list of values (a name
#   generator names it after the case): a case's name of digits alone is taken for an index.
#   PROGRAMS   the test programs
#   BUILD_DIR  the build folder whose ctest tests are checked

cmake_minimum_required(VERSION 3.25)

set(_faults "")
set(_param_pattern "GetParam\\(\\)|TypeParam|-byte object <")

foreach(_program IN LISTS PROGRAMS)
  execute_process(COMMAND "${_program}" --gtest_list_tests TIMEOUT 60
                  RESULT_VARIABLE _result OUTPUT_VARIABLE _listing ERROR_VARIABLE _errors)
  if(NOT _result EQUAL 0)
    string(APPEND _faults "${_program} --gtest_list_tests failed (${_result}): ${_errors}\n")
    continue()
  endif()
  get_filename_component(_name "${_program}" NAME)
  # Brackets and semicolons of a parameter's comment would split the lines wrongly.
  string(REPLACE ";" "," _listing "${_listing}")
  string(REPLACE "[" "(" _listing "${_listing}")
  string(REPLACE "]" ")" _listing "${_listing}")
  string(REPLACE "\n" ";" _lines "${_listing}")
  set(_suite "")
  foreach(_line IN LISTS _lines)
    if(_line MATCHES "^([^ ]+)\\.(  # TypeParam = .*)?$")
      set(_suite "${CMAKE_MATCH_1}")
      set(_param "${CMAKE_MATCH_2}")
      if(NOT _param STREQUAL "" AND _suite MATCHES "/[0-9]+$")
        string(APPEND _faults "${_name}: typed suite ${_suite} is named by its index\n")
      endif()
    elseif(_line MATCHES "^  ([^ ]+)(  # GetParam\\(\\) = .*)?$")
      set(_test "${CMAKE_MATCH_1}")
      set(_param "${CMAKE_MATCH_2}")
      if(NOT _param STREQUAL "" AND _test MATCHES "/[0-9]+$")
        string(APPEND _faults "${_name}: ${_suite}.${_test} is named by its index\n")
      endif()
    endif()
  endforeach()
endforeach()

# The ctest names, read from the test files of the build folder as ctest reads them (not by running ctest, which
# would write over the log of the run this test is part of).
function(subdirs)
  foreach(_dir IN LISTS ARGN)
    include("${CMAKE_CURRENT_LIST_DIR}/${_dir}/CTestTestfile.cmake")
  endforeach()
endfunction()
function(add_test name)
  set_property(GLOBAL APPEND PROPERTY CTEST_NAMES "${name}")
endfunction()
function(set_tests_properties)
endfunction()
function(set_directory_properties)
endfunction()
include("${BUILD_DIR}/CTestTestfile.cmake")
get_property(_names GLOBAL PROPERTY CTEST_NAMES)
set(_count 0)
foreach(_name IN LISTS _names)
  math(EXPR _count "${_count} + 1")
  if(_name MATCHES "${_param_pattern}")
    string(APPEND _faults "ctest name holds a parameter's value: ${_name}\n")
  endif()
endforeach()
if(_count EQUAL 0)
  string(APPEND _faults "no ctest test found in ${BUILD_DIR}\n")
endif()

if(_faults)
  message(FATAL_ERROR "Test names that are not readable or not stable:\n${_faults}")
endif()
message(STATUS "${_count} ctest names checked")
