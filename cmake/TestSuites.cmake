# Run after a test program links (cmake -P): lists the program's tests and writes a ctest file with one test per
# suite, "<program>.<suite>", that runs the program once with a filter for that suite. One process per suite
# instead of one per test: a test's start-up (the QApplication, the fonts, the first database) is paid once per
# suite, while ctest -j still spreads the suites over the cores and ctest -R still picks them by name.
#   PROGRAM            the test program
#   NAME               the prefix of the ctest names (the program's target)
#   OUTPUT             the ctest file to write
#   WORKING_DIRECTORY  where the suites run
#   SECOND_LOCALE      regular expressions: a suite whose name matches one runs a second time under the locale
#                      C.UTF-8, as "<program>.<suite>.C.UTF-8" (the first run takes the locale ctest runs in,
#                      the program's own tr_TR.UTF-8 under scripts/test)

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/TestListing.cmake")

tezmar_list_tests("${PROGRAM}" _listing)
tezmar_read_test_listing("${_listing}" _listed)
if(NOT _listed_SUITES)
  message(FATAL_ERROR "${PROGRAM} lists no test:\n${_listing}")
endif()

set(_script "")
foreach(_suite IN LISTS _listed_SUITES)
  set(_names "${NAME}.${_suite}")
  set(_environments "QT_QPA_PLATFORM=offscreen")
  foreach(_second IN LISTS SECOND_LOCALE)
    if(_suite MATCHES "${_second}")
      list(APPEND _names "${NAME}.${_suite}.C.UTF-8")
      list(APPEND _environments "QT_QPA_PLATFORM=offscreen,LANG=C.UTF-8,LC_ALL=C.UTF-8")
      break()
    endif()
  endforeach()
  foreach(_test _environment IN ZIP_LISTS _names _environments)
    string(REPLACE "," ";" _environment "${_environment}")
    # The number of tests stands in for the time until ctest has timed a run: the largest suites start first.
    # A filter that no longer selects a test would pass silently without the check on gtest's count.
    string(APPEND _script
           "add_test([==[${_test}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${_suite}.*]==])\n"
           "set_tests_properties([==[${_test}]==] PROPERTIES\n"
           "  WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==]\n"
           "  ENVIRONMENT [==[${_environment}]==]\n"
           "  COST ${_listed_COUNT_${_suite}}\n"
           "  FAIL_REGULAR_EXPRESSION [==[Running 0 tests from 0 test suites]==])\n")
  endforeach()
endforeach()
file(WRITE "${OUTPUT}" "${_script}")
