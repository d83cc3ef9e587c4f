# Run after a test program links (cmake -P): lists the program's tests and writes a ctest file with one test per
# suite, "<program>.<suite>", that runs the program once with a filter for that suite. One process per suite
# instead of one per test: a test's start-up (the QApplication, the fonts, the first database) is paid once per
# suite, while ctest -j still spreads the suites over the cores and ctest -R still picks them by name.
#   PROGRAM            the test program
#   NAME               the prefix of the ctest names (the program's target)
#   OUTPUT             the ctest file to write
#   WORKING_DIRECTORY  where the suites run

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/TestListing.cmake")

tezmar_list_tests("${PROGRAM}" _listing)
tezmar_read_test_listing("${_listing}" _listed)
if(NOT _listed_SUITES)
  message(FATAL_ERROR "${PROGRAM} lists no test:\n${_listing}")
endif()

set(_script "")
foreach(_suite IN LISTS _listed_SUITES)
  set(_test "${NAME}.${_suite}")
  # The number of tests stands in for the time until ctest has timed a run: the largest suites start first.
  # A filter that no longer selects a test would pass silently without the check on gtest's count.
  string(APPEND _script
         "add_test([==[${_test}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${_suite}.*]==])\n"
         "set_tests_properties([==[${_test}]==] PROPERTIES\n"
         "  WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==]\n"
         "  ENVIRONMENT QT_QPA_PLATFORM=offscreen\n"
         "  COST ${_listed_COUNT_${_suite}}\n"
         "  FAIL_REGULAR_EXPRESSION [==[Running 0 tests from 0 test suites]==])\n")
endforeach()
file(WRITE "${OUTPUT}" "${_script}")
