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
