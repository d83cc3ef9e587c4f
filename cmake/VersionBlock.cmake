# The version block that FileVersionInfo reads back from an executable (src/platform/version/VersionBlock.h):
# FileVersion is the project version followed by the build number, e.g. 1.0.0.1.
#
#   tezmar_embed_version_block(<target>)
#
# adds the generated block to the target's sources and defines TEZMAR_EMBEDDED_FILE_VERSION for it.

function(tezmar_embed_version_block target)
  set(TEZMAR_FILE_VERSION "${PROJECT_VERSION}.${TEZMAR_BUILD_NUMBER}")
  set(TEZMAR_COMPANY_NAME "Tezmar")
  set(TEZMAR_FILE_DESCRIPTION "Tezmar mağaza satışları aktarımı")
  set(TEZMAR_INTERNAL_NAME "tezmar")
  set(TEZMAR_PRODUCT_NAME "Tezmar")
  set(TEZMAR_LEGAL_COPYRIGHT "")
  set(_out "${PROJECT_BINARY_DIR}/generated/VersionBlock.cpp")
  configure_file("${PROJECT_SOURCE_DIR}/cmake/VersionBlock.cpp.in" "${_out}" @ONLY)
  target_sources(${target} PRIVATE "${_out}")
  target_compile_definitions(${target} PRIVATE TEZMAR_EMBEDDED_FILE_VERSION="${TEZMAR_FILE_VERSION}")
endfunction()

# The version tests read the block of their own executable. That test target is made after this file is
# included (tests/ comes after src/), so the block is added to it once the top directory is processed.
function(_tezmar_embed_version_block_in_tests)
  if(TARGET test_platform_version)
    tezmar_embed_version_block(test_platform_version)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY "${PROJECT_SOURCE_DIR}" CALL _tezmar_embed_version_block_in_tests)
