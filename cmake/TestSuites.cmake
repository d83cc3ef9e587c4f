# Run after a test program links (cmake -P): lists the program's tests and writes a ctest file with one test per
# suite, "<program>.<suite>", that runs the program once with a filter for that suite. One process per suite
# instead of one per test: a test's start-up (the QApplication, the fonts, the first database) is paid once per
# suite, while ctest -j still spreads the suites over the cores and ctest -R still picks them by name.
#   PROGRAM            the test program
#   NAME               the prefix of the ctest names (the program's target)
#   OUTPUT             the ctest file to write
#   WORKING_DIRECTORY  where the suites run
#   RUN_ALONE          regular expressions: a suite whose name matches one runs with no other test beside it

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
                WORKING_DIRECTORY "${WORKING_DIRECTORY}"
                TIMEOUT 60
                RESULT_VARIABLE _result
                OUTPUT_VARIABLE _listing
                ERROR_VARIABLE _errors)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${_result}):\n${_listing}\n${_errors}")
endif()

# The listing: "Suite." lines, each followed by its "  Test" lines; a parameterised suite or test carries a
# comment "  # GetParam() = ..." or "  # TypeParam = ..." after its name, which may hold any character.
string(REGEX REPLACE "  #[^\n]*" "" _listing "${_listing}")
string(REPLACE "\n" ";" _lines "${_listing}")

set(_suites)
set(_suite "")
foreach(_line IN LISTS _lines)
  if(_line MATCHES "^([A-Za-z0-9_/]+)\\.$")
    set(_suite ${CMAKE_MATCH_1})
  elseif(_line MATCHES "^  ([A-Za-z0-9_/]+)$" AND _suite)
    # A disabled test or suite is listed but never run: a suite with nothing else gets no ctest test.
    if(NOT CMAKE_MATCH_1 MATCHES "^DISABLED_" AND NOT _suite MATCHES "(^|/)DISABLED_")
      if(NOT DEFINED _count_${_suite})
        list(APPEND _suites ${_suite})
        set(_count_${_suite} 0)
      endif()
      math(EXPR _count_${_suite} "${_count_${_suite}} + 1")
    endif()
  endif()
endforeach()
if(NOT _suites)
  message(FATAL_ERROR "${PROGRAM} lists no test:\n${_listing}")
endif()

set(_script "")
foreach(_suite IN LISTS _suites)
  set(_test "${NAME}.${_suite}")
  # The number of tests stands in for the time until ctest has timed a run: the largest suites start first.
  # A filter that no longer selects a test would pass silently without the check on gtest's count.
  string(APPEND _script
         "add_test([==[${_test}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${_suite}.*]==])\n"
         "set_tests_properties([==[${_test}]==] PROPERTIES\n"
         "  WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==]\n"
         "  ENVIRONMENT QT_QPA_PLATFORM=offscreen\n"
         "  COST ${_count_${_suite}}\n"
         "  FAIL_REGULAR_EXPRESSION [==[Running 0 tests from 0 test suites]==])\n")
  foreach(_alone IN LISTS RUN_ALONE)
    if(_suite MATCHES "${_alone}")
      string(APPEND _script "set_tests_properties([==[${_test}]==] PROPERTIES RUN_SERIAL TRUE)\n")
      break()
    endif()
  endforeach()
endforeach()
file(WRITE "${OUTPUT}" "${_script}")
