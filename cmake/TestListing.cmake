# Reading a test program's listing (--gtest_list_tests), for the ctest file of its suites (TestSuites.cmake) and
# the check of the test names (CheckTestNames.cmake): one reading, so that both see the same suites and tests.
#
# The listing: "Suite." lines, each followed by its "  Test" lines. A typed suite carries a comment
# "  # TypeParam = ..." after its name, a parameterised test "  # GetParam() = ..."; a comment may hold any
# character (a structure's parameter is a dump of its bytes).

# Runs `program` with --gtest_list_tests; the listing goes into `out`. A program that cannot list its tests
# is an error (FATAL_ERROR), or, with `error_var` given, its text in that variable and an empty listing.
function(tezmar_list_tests program out)
  execute_process(COMMAND "${program}" --gtest_list_tests TIMEOUT 60
                  RESULT_VARIABLE _result OUTPUT_VARIABLE _listing ERROR_VARIABLE _errors)
  set(_error "")
  if(NOT _result EQUAL 0)
    set(_error "${program} --gtest_list_tests failed (${_result}):\n${_listing}\n${_errors}")
    set(_listing "")
  endif()
  if(ARGC GREATER 2)
    set(${ARGV2} "${_error}" PARENT_SCOPE)
  elseif(_error)
    message(FATAL_ERROR "${_error}")
  endif()
  set(${out} "${_listing}" PARENT_SCOPE)
endfunction()

# Reads a listing into variables named after `prefix`:
#   <prefix>_SUITES          the suites ctest runs, in the listing's order: those with a test that is not
#                            disabled (DISABLED_ test or suite), child-only suites left out (a suite named
#                            "...Child" runs only when a test of its program starts the program again for it)
#   <prefix>_COUNT_<suite>   the number of tests of such a suite that run
#   <prefix>_INDEXED         "Suite.Test" of every parameterised test, and "Suite" of every typed suite, named by
#                            gtest's default, its index in the list of values: a last part of digits alone
function(tezmar_read_test_listing listing prefix)
  # Brackets and semicolons of a parameter's comment would split the lines wrongly.
  string(REPLACE ";" "," listing "${listing}")
  string(REPLACE "[" "(" listing "${listing}")
  string(REPLACE "]" ")" listing "${listing}")
  string(REPLACE "\n" ";" _lines "${listing}")
  set(_suites)
  set(_indexed)
  set(_suite "")
  foreach(_line IN LISTS _lines)
    if(_line MATCHES "^([^ ]+)\\.(  # TypeParam = .*)?$")
      set(_suite "${CMAKE_MATCH_1}")
      if(NOT CMAKE_MATCH_2 STREQUAL "" AND _suite MATCHES "/[0-9]+$")
        list(APPEND _indexed "${_suite}")
      endif()
    elseif(_line MATCHES "^  ([^ ]+)(  # GetParam\\(\\) = .*)?$" AND NOT _suite STREQUAL "")
      set(_test "${CMAKE_MATCH_1}")
      if(NOT CMAKE_MATCH_2 STREQUAL "" AND _test MATCHES "/[0-9]+$")
        list(APPEND _indexed "${_suite}.${_test}")
      endif()
      if(_test MATCHES "^DISABLED_" OR _suite MATCHES "(^|/)DISABLED_" OR _suite MATCHES "Child$")
        continue()
      endif()
      if(NOT DEFINED _count_${_suite})
        list(APPEND _suites "${_suite}")
        set(_count_${_suite} 0)
      endif()
      math(EXPR _count_${_suite} "${_count_${_suite}} + 1")
    endif()
  endforeach()
  foreach(_suite IN LISTS _suites)
    set(${prefix}_COUNT_${_suite} ${_count_${_suite}} PARENT_SCOPE)
  endforeach()
  set(${prefix}_SUITES "${_suites}" PARENT_SCOPE)
  set(${prefix}_INDEXED "${_indexed}" PARENT_SCOPE)
endfunction()
