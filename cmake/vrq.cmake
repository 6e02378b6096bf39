# Helpers shared by every layer's CMakeLists.txt.

# vrq_library(NAME [DEPS lib...] [PKG pkg-config-module...])
# A shared library from every .cpp beside the calling CMakeLists.txt (subfolders not included).
function(vrq_library name)
  cmake_parse_arguments(A "" "" "DEPS;PKG;SOURCES" ${ARGN})
  if(A_SOURCES)
    set(srcs ${A_SOURCES})
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_library(${name} SHARED ${srcs})
  target_link_libraries(${name} PUBLIC ${A_DEPS})
  foreach(p ${A_PKG})
    string(MAKE_C_IDENTIFIER ${p} id)
    if(NOT TARGET PkgConfig::${id})
      pkg_check_modules(${id} REQUIRED IMPORTED_TARGET GLOBAL ${p})
    endif()
    target_link_libraries(${name} PUBLIC PkgConfig::${id})
  endforeach()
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
