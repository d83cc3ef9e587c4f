# A test (cmake -P) of the scripts that read the test programs' listings, over planted listings: a planted
# "program" (a shell script that prints its listing) and a planted build folder.
#   WORK_DIR  a folder the test may fill
#
# The name check (cmake/CheckTestNames.cmake) must pass a listing whose cases have names of their own and fail on
# each kind of unreadable name; the ctest file (cmake/TestSuites.cmake) gets one test per suite that runs,
# neither disabled nor child-only, with its count of tests.

cmake_minimum_required(VERSION 3.25)
set(_scripts "${CMAKE_CURRENT_LIST_DIR}/../../cmake")
set(_failures "")

# Writes a program that prints `listing` and a build folder whose ctest file names `ctest_names`.
function(plant name listing ctest_names)
  set(_dir "${WORK_DIR}/${name}")
  file(REMOVE_RECURSE "${_dir}")
  file(MAKE_DIRECTORY "${_dir}/build")
  file(WRITE "${_dir}/listing.txt" "${listing}")
  file(WRITE "${_dir}/program" "#!/bin/sh\ncat '${_dir}/listing.txt'\n")
  file(CHMOD "${_dir}/program" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set(_ctest "")
  foreach(_name IN LISTS ctest_names)
    string(APPEND _ctest "add_test([==[${_name}]==] \"true\")\n")
  endforeach()
  file(WRITE "${_dir}/build/CTestTestfile.cmake" "${_ctest}")
endfunction()

# Runs the name check over a planted case; `expected` is "" for a pass, or a text its failure must hold.
function(check_names name listing ctest_names expected)
  plant(${name} "${listing}" "${ctest_names}")
  execute_process(COMMAND ${CMAKE_COMMAND} "-DPROGRAMS=${WORK_DIR}/${name}/program"
                          "-DBUILD_DIR=${WORK_DIR}/${name}/build" -P "${_scripts}/CheckTestNames.cmake"
                  RESULT_VARIABLE _result OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  if(expected STREQUAL "")
    if(NOT _result EQUAL 0)
      string(APPEND _failures "${name}: the check failed on readable names:\n${_err}\n")
    endif()
  elseif(_result EQUAL 0)
    string(APPEND _failures "${name}: the check passed, expected it to fail with \"${expected}\"\n")
  else()
    # CMake wraps and indents the lines of an error: blanks are compared as one.
    string(REGEX REPLACE "[ \n]+" " " _said "${_err}")
    string(REGEX REPLACE "[ \n]+" " " expected "${expected}")
    string(FIND "${_said}" "${expected}" _at)
    if(_at LESS 0)
      string(APPEND _failures "${name}: the failure does not say \"${expected}\":\n${_err}\n")
    endif()
  endif()
  set(_failures "${_failures}" PARENT_SCOPE)
endfunction()

set(_readable [=[Sums.
  AddsTwo
Cases/Parsing.
  ReadsIt/Comma  # GetParam() = 12-byte object <01-00 00-00 5B-3B 5D-00 00-00 00-00>
  ReadsIt/Point  # GetParam() = 12-byte object <02-00 00-00 00-00 00-00 00-00 00-00>
Typed/Strings.  # TypeParam = QString
  Joins
]=])
set(_ctest_names "p.Sums" "p.Cases/Parsing" "p.Typed/Strings")

check_names(readable "${_readable}" "${_ctest_names}" "")
check_names(indexed_case [=[Cases/Parsing.
  ReadsIt/Comma  # GetParam() = 1
  ReadsIt/1  # GetParam() = 12-byte object <02-00 00-00 00-00 00-00 00-00 00-00>
]=] "${_ctest_names}" "Cases/Parsing.ReadsIt/1 is named by its index")
check_names(indexed_typed_suite [=[Typed/0.  # TypeParam = int
  Joins
]=] "${_ctest_names}" "Typed/0 is named by its index")
check_names(parameter_in_ctest_name "${_readable}" "p.Sums;p.Cases/Parsing  # GetParam() = 1"
            "ctest name holds a parameter's value: p.Cases/Parsing  # GetParam() = 1")
check_names(no_ctest_test "${_readable}" "" "no ctest test found")

# The ctest file of a program's suites.
plant(suites [=[Sums.
  AddsTwo
  AddsThree
  DISABLED_AddsFour
Quiet.
  DISABLED_Nothing
DISABLED_Off.
  Anything
StartChild.
  RunsForItsParent
Cases/Parsing.
  ReadsIt/Comma  # GetParam() = 1
]=] "")
execute_process(COMMAND ${CMAKE_COMMAND} "-DPROGRAM=${WORK_DIR}/suites/program" -DNAME=p
                        "-DOUTPUT=${WORK_DIR}/suites/tests.cmake" "-DWORKING_DIRECTORY=${WORK_DIR}"
                        -P "${_scripts}/TestSuites.cmake"
                RESULT_VARIABLE _result ERROR_VARIABLE _err)
if(NOT _result EQUAL 0)
  string(APPEND _failures "suites: TestSuites.cmake failed:\n${_err}\n")
else()
  file(READ "${WORK_DIR}/suites/tests.cmake" _tests)
  string(REGEX MATCHALL "add_test\\(\\[==\\[[^]]*\\]==\\]" _added "${_tests}")
  string(REGEX MATCHALL "COST [0-9]+" _costs "${_tests}")
  set(_expected_added "add_test([==[p.Sums]==];add_test([==[p.Cases/Parsing]==]")
  if(NOT _added STREQUAL _expected_added OR NOT _costs STREQUAL "COST 2;COST 1")
    string(APPEND _failures "suites: expected the tests ${_expected_added} with COST 2;COST 1, got ${_added} "
                            "with ${_costs}\n")
  endif()
endif()

if(_failures)
  message(FATAL_ERROR "${_failures}")
endif()
message(STATUS "listing scripts checked")
