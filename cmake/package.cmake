# What `make install` adds beyond each library's own rules (cmake/vrq.cmake): the umbrella
# target of the framework, the CMake package (find_package(VRQNKT)) and the umbrella pkg-config
# file. Included once every library is defined.
include(CMakePackageConfigHelpers)

# VRQNKT::platform: the application framework an ordinary program needs (windows through the
# headless backend, data access, data-aware binding). SQLite, PostgreSQL, SDL windows, the
# designer and the form tester are separate targets.
add_library(vrq_platform INTERFACE)
set_target_properties(vrq_platform PROPERTIES EXPORT_NAME platform)
target_link_libraries(vrq_platform INTERFACE
  vrq_rtl vrq_classes vrq_graphics vrq_controls vrq_db vrq_dbctrls vrq_registry
  vrq_backend_headless)
install(TARGETS vrq_platform EXPORT VRQNKTTargets)

set(VRQ_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/VRQNKT)
install(EXPORT VRQNKTTargets NAMESPACE VRQNKT:: DESTINATION ${VRQ_CMAKE_DIR} COMPONENT devel)

# The system packages the exported targets link: found again in the application's project.
get_property(VRQ_PKG_MODULES GLOBAL PROPERTY VRQ_PKG_MODULES)
list(REMOVE_DUPLICATES VRQ_PKG_MODULES)
configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/VRQNKTConfig.cmake.in
  ${CMAKE_BINARY_DIR}/cmake/VRQNKTConfig.cmake INSTALL_DESTINATION ${VRQ_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/cmake/VRQNKTConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_BINARY_DIR}/cmake/VRQNKTConfig.cmake
              ${CMAKE_BINARY_DIR}/cmake/VRQNKTConfigVersion.cmake
        DESTINATION ${VRQ_CMAKE_DIR} COMPONENT devel)

# vrqnkt.pc: the data-aware controls with everything they stand on.
file(RELATIVE_PATH _up /p/${CMAKE_INSTALL_LIBDIR}/pkgconfig /p)
file(WRITE ${CMAKE_BINARY_DIR}/pkgconfig/vrqnkt.pc
"prefix=\${pcfiledir}/${_up}

Name: vrqnkt
Description: VRQNKT data-aware form controls
Version: ${PROJECT_VERSION}
Requires: vrqnkt-vrqdbrt, vrqnkt-backend_headless
")
install(FILES ${CMAKE_BINARY_DIR}/pkgconfig/vrqnkt.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT devel)
