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

function(tezmar_tests name dir)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
  if(NOT _src)
    return()
  endif()
  add_executable(${name} ${_src})
  tezmar_rescan_moc_on_new_files(${name} "${_src}")
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${T_DEPS} test_support GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
      TEZMAR_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
      TEZMAR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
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
