# Finds OGDF 2015.05. Other releases have a different interface and are passed over.
#
# The headers are looked for in the usual places and where scripts/fetch-ogdf-headers unpacks them. For a copy
# installed elsewhere, set OGDF_ROOT.
#
# Sets OGDF_INCLUDE_DIR and OGDF_LIBRARY. There is no imported target, which would give the headers to every source.

set(OGDF_VERSION 2015.05)

function(_ogdf_has_version result folder)
    file(STRINGS "${folder}/ogdf/internal/version.h" line REGEX "define OGDF_VERSION \"${OGDF_VERSION}\"")
    if(NOT line)
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()

set(_ogdf_cache "$ENV{XDG_CACHE_HOME}")
if(NOT _ogdf_cache)
    set(_ogdf_cache "$ENV{HOME}/.cache")
endif()

find_path(OGDF_INCLUDE_DIR ogdf/internal/version.h
          PATHS "${_ogdf_cache}/plotweave/ogdf-${OGDF_VERSION}/include"
          VALIDATOR _ogdf_has_version)

# A library installed beside the headers is the one that matches them. Debian's has no link without a version.
find_library(OGDF_LIBRARY NAMES OGDF libOGDF-tulip-5.4.so.0 HINTS "${OGDF_INCLUDE_DIR}/../lib" NO_DEFAULT_PATH)
find_library(OGDF_LIBRARY NAMES libOGDF-tulip-5.4.so.0 OGDF)
mark_as_advanced(OGDF_INCLUDE_DIR OGDF_LIBRARY)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(OGDF
    REQUIRED_VARS OGDF_LIBRARY OGDF_INCLUDE_DIR
    REASON_FAILURE_MESSAGE
    "OGDF ${OGDF_VERSION} is needed. On Debian 12, install libogdf-tulip-5.4-0 and run scripts/fetch-ogdf-headers.")
