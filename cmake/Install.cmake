# What `cmake --install` gives: the library, its headers, a CMake package and a pkg-config file.

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

install(TARGETS plotweave EXPORT plotweave INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
# The folders of the public headers, each installed as a folder of the include directory. The door test reads every
# header of them.
set(PLOTWEAVE_HEADER_FOLDERS ${PROJECT_SOURCE_DIR}/src/plotweave ${PROJECT_SOURCE_DIR}/quillet/include/quillet
                             ${PLOTWEAVE_GENERATED_DIR}/plotweave)
install(DIRECTORY ${PLOTWEAVE_HEADER_FOLDERS} TYPE INCLUDE FILES_MATCHING PATTERN *.h PATTERN *.proto)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/plotweave)
install(EXPORT plotweave NAMESPACE plotweave:: FILE plotweaveTargets.cmake DESTINATION ${package_dir})
write_basic_package_version_file(plotweaveConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/plotweaveConfig.cmake ${PROJECT_BINARY_DIR}/plotweaveConfigVersion.cmake DESTINATION ${package_dir})

# The pkg-config file finds the other folders from its own, so that an installation can be moved.
file(RELATIVE_PATH PLOTWEAVE_PC_TO_INCLUDEDIR ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/plotweave.pc.in plotweave.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/plotweave.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
