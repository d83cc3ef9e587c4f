# One static library per source folder, one test executable per test folder.
# Sources are globbed so that adding a file needs no edit here.
# A module split by concern names its subfolders in SUBDIRS: their files join the one library (the concerns
# call each other); a subfolder not named (another module's, such as tour/forms) stays out.

# The moc step of a target (AUTOMOC) reruns only when a file it already scanned changes, so a header moved or
# added into a folder would get no moc code. When a target's globbed file list differs from the last
# configure's, its moc stamp is dropped and the step runs again.
function(tezmar_rescan_moc_on_new_files target files)
  set(_known ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.files)
  set(_previous "")
  if(EXISTS ${_known})
    file(READ ${_known} _previous)
  endif()
  if(NOT _previous STREQUAL "${files}")
    file(WRITE ${_known} "${files}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

function(tezmar_module name dir)
  cmake_parse_arguments(M "" "" "DEPS;SUBDIRS" ${ARGN})
  set(_dirs ${dir})
  foreach(_sub IN LISTS M_SUBDIRS)
    if(NOT IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${_sub})
      message(FATAL_ERROR "tezmar_module(${name}): no folder ${dir}/${_sub}")
    endif()
    list(APPEND _dirs ${dir}/${_sub})
  endforeach()
  set(_globs)
  foreach(_d IN LISTS _dirs)
    list(APPEND _globs ${CMAKE_CURRENT_SOURCE_DIR}/${_d}/*.cpp
                       ${CMAKE_CURRENT_SOURCE_DIR}/${_d}/*.h
                       ${CMAKE_CURRENT_SOURCE_DIR}/${_d}/*.qrc)
  endforeach()
  file(GLOB _src CONFIGURE_DEPENDS ${_globs})
  if(NOT _src)
    # Folder not written yet: an empty interface keeps dependents configurable.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${M_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${_src})
  tezmar_rescan_moc_on_new_files(${name} "${_src}")
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${M_DEPS})
endfunction()

# A test program of the files of a test folder, run by ctest one suite per process (cmake/TestSuites.cmake).
# MAIN is the entry point of the layers it tests (tests/CMakeLists.txt): plain, widgets or program (the default).
# SECOND_LOCALE names the suites (regular expressions) that run once more under C.UTF-8: those that write or read
# numbers and dates.
function(tezmar_tests name dir)
  cmake_parse_arguments(T "" "MAIN" "DEPS;SECOND_LOCALE" ${ARGN})
  if(NOT T_MAIN)
    set(T_MAIN program)
  endif()
  file(GLOB _src CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
  if(NOT _src)
    return()
  endif()
  add_executable(${name} ${_src})
  tezmar_rescan_moc_on_new_files(${name} "${_src}")
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${T_DEPS} test_main_${T_MAIN} GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
      TEZMAR_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
      TEZMAR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  tezmar_test_suites(${name} SECOND_LOCALE ${T_SECOND_LOCALE})
  set_property(GLOBAL APPEND PROPERTY TEZMAR_TEST_PROGRAMS ${name})
endfunction()

# Lists the suites of a test program each time it links and has ctest include one test per suite.
function(tezmar_test_suites name)
  cmake_parse_arguments(S "" "" "SECOND_LOCALE" ${ARGN})
  set(_tests ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
  set(_include ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites_include.cmake)
  add_custom_command(TARGET ${name} POST_BUILD
      BYPRODUCTS ${_tests}
      COMMAND ${CMAKE_COMMAND} -D PROGRAM=$<TARGET_FILE:${name}> -D NAME=${name} -D OUTPUT=${_tests}
              -D WORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR} "-DSECOND_LOCALE=${S_SECOND_LOCALE}"
              -P ${PROJECT_SOURCE_DIR}/cmake/TestSuites.cmake
      VERBATIM)
  file(WRITE ${_include}
       "if(EXISTS \"${_tests}\")\n"
       "  include(\"${_tests}\")\n"
       "else()\n"
       "  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_include})
endfunction()

# A test that every test program and every ctest test has a readable, stable name (cmake/CheckTestNames.cmake);
# called at the end of the folder that makes the test programs, when all of them are known.
function(tezmar_test_names_check)
  get_property(_programs GLOBAL PROPERTY TEZMAR_TEST_PROGRAMS)
  set(_files)
  foreach(_program IN LISTS _programs)
    list(APPEND _files $<TARGET_FILE:${_program}>)
  endforeach()
  add_test(NAME test_names
           COMMAND ${CMAKE_COMMAND} "-DPROGRAMS=${_files}" -DBUILD_DIR=${PROJECT_BINARY_DIR}
                   -P ${PROJECT_SOURCE_DIR}/cmake/CheckTestNames.cmake)
  # The listing scripts themselves, over planted listings.
  add_test(NAME test_listing
           COMMAND ${CMAKE_COMMAND} -DWORK_DIR=${PROJECT_BINARY_DIR}/test_listing
                   -P ${PROJECT_SOURCE_DIR}/tests/cmake/TestListingTest.cmake)
endfunction()

# The soname of a shared library file, for a library the program loads with dlopen when it first needs it
# rather than linking it (found at run time by that name, as the linker would record it).
function(tezmar_soname var library)
  execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${library} OUTPUT_VARIABLE _headers)
  if(NOT _headers MATCHES "SONAME +([^ \n]+)")
    message(FATAL_ERROR "no soname in ${library}")
  endif()
  set(${var} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()
