# What `cmake --install` gives: the library, its headers, a CMake package and a pkg-config file.

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

install(TARGETS plotweave EXPORT plotweave INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

# The library's headers that a host includes: the one that includes them all, those of the public classes, named
# `PW…`, and what they include, followed down. The rest serve the sources alone and stay behind. A change of any
# header configures again, so that the list follows its includes.
set(source_dir ${PROJECT_SOURCE_DIR}/src)
file(GLOB_RECURSE headers RELATIVE ${source_dir} ${source_dir}/plotweave/*.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${headers})
list(FILTER headers INCLUDE REGEX "^plotweave/plotweave\\.h$|/PW[^/]*\\.h$")
set(public_headers "")
while(headers)
    list(POP_BACK headers header)
    if(header IN_LIST public_headers)
        continue()
    endif()
    list(APPEND public_headers ${header})
    file(STRINGS ${source_dir}/${header} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]plotweave/[^\">]+[\">]")
    foreach(include IN LISTS includes)
        string(REGEX REPLACE ".*[\"<](plotweave/[^\">]+)[\">].*" "\\1" included "${include}")
        if(EXISTS ${source_dir}/${included})
            list(APPEND headers ${included})
        endif()
    endforeach()
endwhile()
list(SORT public_headers)

# The parser's interface and the file's records, with their schema, are public whole.
set(PLOTWEAVE_INSTALLED_HEADERS ${PLOTWEAVE_GENERATED_DIR}/plotweave/base/plotweave.pb.h)
foreach(header IN LISTS public_headers)
    cmake_path(GET header PARENT_PATH folder)
    install(FILES ${source_dir}/${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${folder})
    list(APPEND PLOTWEAVE_INSTALLED_HEADERS ${source_dir}/${header})
endforeach()
file(GLOB parser_headers ${PROJECT_SOURCE_DIR}/quillet/include/quillet/*.h)
list(APPEND PLOTWEAVE_INSTALLED_HEADERS ${parser_headers})
install(FILES ${parser_headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/quillet)
install(FILES ${PLOTWEAVE_GENERATED_DIR}/plotweave/base/plotweave.pb.h ${source_dir}/plotweave/base/plotweave.proto
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/plotweave/base)
# The door test reads each header that is installed, from this list.
list(JOIN PLOTWEAVE_INSTALLED_HEADERS "\n" installed)
file(WRITE ${PROJECT_BINARY_DIR}/installed-headers.txt "${installed}\n")

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/plotweave)
install(EXPORT plotweave NAMESPACE plotweave:: FILE plotweaveTargets.cmake DESTINATION ${package_dir})
write_basic_package_version_file(plotweaveConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/plotweaveConfig.cmake ${PROJECT_BINARY_DIR}/plotweaveConfigVersion.cmake DESTINATION ${package_dir})

# The pkg-config file finds the other folders from its own, so that an installation can be moved.
file(RELATIVE_PATH PLOTWEAVE_PC_TO_INCLUDEDIR ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/plotweave.pc.in plotweave.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/plotweave.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
