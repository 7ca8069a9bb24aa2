# qx_library(<target> <folder> [DEPS <targets>...] [GENERATED <files>...])
# Builds every .cpp of one source folder (not its sub-folders) into a static
# library; a folder without sources yet becomes an interface target so that the
# layering stays declared. GENERATED files, written at build time under
# ${CMAKE_BINARY_DIR}/generated/<folder>/, belong to the folder as well: they
# are built with it and included by the same paths as its own headers.
function(qx_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;GENERATED" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(APPEND srcs ${ARG_GENERATED})
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    if(ARG_GENERATED)
      target_include_directories(${name} PUBLIC ${CMAKE_BINARY_DIR}/generated)
    endif()
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# qx_aggregate(<target> <libraries>...)
# One name for a whole layer, for the executable, tests and benchmarks that use
# all of it.
function(qx_aggregate name)
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${ARGN})
endfunction()

# qx_test(<target> <folder under tests/> LIBS <targets>...)
# One GoogleTest executable per test folder, each case registered with ctest.
function(qx_test name dir)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} qx_test_support GTest::gtest GTest::gmock)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    DISCOVERY_TIMEOUT 120
    PROPERTIES TIMEOUT 300)
endfunction()
