# A test (cmake -P) that every test has a readable name that is the same in every build, so that ctest's timings
# and --rerun-failed, and a reader of a failure, can tell the cases apart:
# - no ctest name holds gtest's account of a parameter ("GetParam()", "TypeParam", "N-byte object <...>"), which
#   for a structure is a dump of its bytes and changes from build to build;
# - no parameterised case of a test program goes by gtest's default name, its index in the list of values (a name
#   generator names it after the case): a case's name of digits alone is taken for an index.
#   PROGRAMS   the test programs
#   BUILD_DIR  the build folder whose ctest tests are checked

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/TestListing.cmake")

set(_faults "")
set(_param_pattern "GetParam\\(\\)|TypeParam|-byte object <")

foreach(_program IN LISTS PROGRAMS)
  tezmar_list_tests("${_program}" _listing _error)
  if(_error)
    string(APPEND _faults "${_error}\n")
    continue()
  endif()
  get_filename_component(_name "${_program}" NAME)
  tezmar_read_test_listing("${_listing}" _listed)
  foreach(_indexed IN LISTS _listed_INDEXED)
    string(APPEND _faults "${_name}: ${_indexed} is named by its index\n")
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
