# The icons. The library finds them relative to itself, so that neither a build tree nor an installed copy depends on
# where it lies.
include(GNUInstallDirs)

file(GLOB icons CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/*.png)
foreach(icon IN LISTS icons)
    cmake_path(GET icon FILENAME name)
    configure_file(${icon} ${PROJECT_BINARY_DIR}/plotweave-resources/${name} COPYONLY)
endforeach()
install(FILES ${icons} DESTINATION ${CMAKE_INSTALL_DATADIR}/plotweave)

file(RELATIVE_PATH resources_from_library ${CMAKE_INSTALL_FULL_LIBDIR} ${CMAKE_INSTALL_FULL_DATADIR}/plotweave)
set_source_files_properties(src/plotweave/platform/PWPlatform.cpp PROPERTIES
                            COMPILE_DEFINITIONS PLOTWEAVE_RESOURCES_FROM_LIBRARY="${resources_from_library}")
