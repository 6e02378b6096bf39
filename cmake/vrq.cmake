# Helpers shared by every layer's CMakeLists.txt.

# vrq_library(NAME [DEPS lib...] [PKG pkg-config-module...] [PRIVATE_HEADERS file.h...]
#             [SOURCES file.cpp...])
# A shared library from every .cpp beside the calling CMakeLists.txt (subfolders not included),
# installed with a versioned soname, its headers under include/vrqnkt/<its folder>/ and a
# pkg-config file, and exported to the CMake package as VRQNKT::<name> (see vrq_export_name).
# PRIVATE_HEADERS are the headers only the library's own sources include; they stay out of the
# install.
function(vrq_library name)
  cmake_parse_arguments(A "" "" "DEPS;PKG;SOURCES;PRIVATE_HEADERS" ${ARGN})
  if(A_SOURCES)
    set(srcs ${A_SOURCES})
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_library(${name} SHARED ${srcs})
  target_link_libraries(${name} PUBLIC ${A_DEPS})
  set(pc_requires "")
  foreach(p ${A_PKG})
    string(MAKE_C_IDENTIFIER ${p} id)
    if(NOT TARGET PkgConfig::${id})
      pkg_check_modules(${id} REQUIRED IMPORTED_TARGET GLOBAL ${p})
    endif()
    target_link_libraries(${name} PUBLIC PkgConfig::${id})
    set_property(GLOBAL APPEND PROPERTY VRQ_PKG_MODULES ${p})
    list(APPEND pc_requires ${p})
  endforeach()
  vrq_install_library(${name} "${A_DEPS}" "${pc_requires}" "${A_PRIVATE_HEADERS}")
endfunction()

# vrq_install_headers([PRIVATE_HEADERS file.h...])
# Installs the headers beside the calling CMakeLists.txt under include/vrqnkt/ at their
# repository path, leaving out the private ones. vrq_library calls it; a folder of headers
# without a library (an interface) calls it itself.
function(vrq_install_headers)
  cmake_parse_arguments(A "" "" "PRIVATE_HEADERS" ${ARGN})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(h ${A_PRIVATE_HEADERS})
    list(REMOVE_ITEM headers ${CMAKE_CURRENT_SOURCE_DIR}/${h})
  endforeach()
  install(FILES ${headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vrqnkt/${rel}
          COMPONENT devel)
endfunction()

# The name a library has in the CMake package (VRQNKT::<name>) and in pkg-config
# (vrqnkt-<name>): vrq_db -> db, vrqcore -> core, vrqdbrt stays vrqdbrt.
function(vrq_export_name target out)
  if(target MATCHES "^vrq_(.+)$")
    set(n ${CMAKE_MATCH_1})
  elseif(target STREQUAL "vrqcore")
    set(n core)
  else()
    set(n ${target})
  endif()
  set(${out} ${n} PARENT_SCOPE)
endfunction()

# Install rules of one library; see vrq_library.
function(vrq_install_library name deps pc_requires private_headers)
  vrq_export_name(${name} export_name)
  set_target_properties(${name} PROPERTIES
    VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
    EXPORT_NAME ${export_name}
    INSTALL_RPATH "$ORIGIN")
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${CMAKE_SOURCE_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/vrqnkt>)
  install(TARGETS ${name} EXPORT VRQNKTTargets
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime
                  NAMELINK_COMPONENT devel)
  vrq_install_headers(PRIVATE_HEADERS ${private_headers})

  # pkg-config: the libraries it stands on are required (their headers are included by its
  # own), so a program names only the library it uses.
  set(requires ${pc_requires})
  set(libs_private "")
  foreach(d ${deps})
    if(TARGET ${d})
      get_target_property(imported ${d} IMPORTED)
      if(imported)
        if(d STREQUAL "date::date-tz")
          list(APPEND libs_private -ldate-tz)
        endif()
      else()
        vrq_export_name(${d} dn)
        list(APPEND requires vrqnkt-${dn})
      endif()
    elseif(d MATCHES "^-?l?[A-Za-z0-9_]+$")
      list(APPEND libs_private -l${d})
    endif()
  endforeach()
  list(JOIN requires ", " requires)
  list(JOIN libs_private " " libs_private)
  # The prefix is found from where the file lies, so the tree can be installed anywhere
  # (cmake --install --prefix, DESTDIR) and moved.
  file(RELATIVE_PATH up /p/${CMAKE_INSTALL_LIBDIR}/pkgconfig /p)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/pkgconfig/vrqnkt-${export_name}.pc CONTENT
"prefix=\${pcfiledir}/${up}
libdir=\${prefix}/${CMAKE_INSTALL_LIBDIR}
includedir=\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}/vrqnkt

Name: vrqnkt-${export_name}
Description: VRQNKT data-aware form controls: ${export_name}
Version: ${PROJECT_VERSION}
Requires: ${requires}
Libs: -L\${libdir} -l$<TARGET_FILE_BASE_NAME:${name}>
Libs.private: ${libs_private}
Cflags: -I\${includedir} -std=c++20
")
  install(FILES ${CMAKE_BINARY_DIR}/pkgconfig/vrqnkt-${export_name}.pc
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT devel)
endfunction()

# vrq_test(NAME DEPS lib...)
# A GoogleTest executable from every .cpp beside the calling CMakeLists.txt, registered with CTest.
function(vrq_test name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                       PROPERTIES ENVIRONMENT "LC_ALL=C;TZ=UTC" DISCOVERY_TIMEOUT 60)
endfunction()
