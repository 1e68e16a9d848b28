include(CMakeFindDependencyMacro)

find_dependency(PkgConfig)
find_dependency(Protobuf)
pkg_check_modules(Cairo REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(Pango REQUIRED IMPORTED_TARGET pangocairo)

include(${CMAKE_CURRENT_LIST_DIR}/plotweaveTargets.cmake)
