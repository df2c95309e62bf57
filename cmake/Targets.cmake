# The few kinds of target that Kelvaro is made of.

# Only library headers are precompiled, so that an edit of ours never rebuilds them.
set(common_headers <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <list> <map> <memory>
    <optional> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp>)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Empty.cpp CONTENT "")
add_library(headers OBJECT ${CMAKE_BINARY_DIR}/Empty.cpp)
target_precompile_headers(headers PRIVATE ${common_headers})
add_library(test-headers OBJECT ${CMAKE_BINARY_DIR}/Empty.cpp)
target_precompile_headers(test-headers PRIVATE ${common_headers} <gtest/gtest.h> <gmock/gmock.h>)
# Tests compile faster unoptimized. Whatever uses a precompiled header must be optimized alike, or GCC crashes.
target_compile_options(test-headers PRIVATE -O0)
target_link_libraries(test-headers PRIVATE GTest::gmock)

# kelvaro_library(<name> [USES <our libraries>] [WRAPS <pkg-config modules>] [OPENS <pkg-config modules>])
# Every .cpp under the current folder. What it WRAPS stays private to it. What it OPENS it compiles against but does
# not link: it opens those libraries itself when it first needs them.
function(kelvaro_library name)
  cmake_parse_arguments(arg "" "" "USES;WRAPS;OPENS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  add_library(${name} STATIC ${sources})
  target_precompile_headers(${name} REUSE_FROM headers)
  target_link_libraries(${name} PUBLIC ${arg_USES} fmt)
  kelvaro_wraps(${name} ${arg_WRAPS})
  foreach(module ${arg_OPENS})
    pkg_check_modules(${module} REQUIRED QUIET ${module})
    target_include_directories(${name} SYSTEM PRIVATE ${${module}_INCLUDE_DIRS})
  endforeach()
  if(arg_OPENS)
    target_link_libraries(${name} PUBLIC ${CMAKE_DL_LIBS})
  endif()
endfunction()

# kelvaro_program(<name> SOURCES <files> [USES <our libraries>] [WRAPS <pkg-config modules>])
function(kelvaro_program name)
  cmake_parse_arguments(arg "" "" "SOURCES;USES;WRAPS" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  target_precompile_headers(${name} REUSE_FROM headers)
  target_link_libraries(${name} PRIVATE ${arg_USES} fmt)
  kelvaro_wraps(${name} ${arg_WRAPS})
endfunction()

# kelvaro_tests(<label> [USES <our libraries>] [WRAPS <pkg-config modules>] [NEEDS <targets>])
# Every .cpp under the current folder becomes <label>-tests. CTest runs each test in a process of its own.
function(kelvaro_tests label)
  cmake_parse_arguments(arg "" "" "USES;WRAPS;NEEDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  add_executable(${label}-tests ${sources})
  target_precompile_headers(${label}-tests REUSE_FROM test-headers)
  target_link_libraries(${label}-tests PRIVATE ${arg_USES} test-support GTest::gmock_main)
  kelvaro_wraps(${label}-tests ${arg_WRAPS})
  if(arg_NEEDS)
    add_dependencies(${label}-tests ${arg_NEEDS})
  endif()
  gtest_discover_tests(${label}-tests TEST_PREFIX ${label}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                       NO_PRETTY_VALUES PROPERTIES LABELS ${label} TIMEOUT 900)
endfunction()

function(kelvaro_wraps target)
  foreach(module ${ARGN})
    pkg_check_modules(${module} REQUIRED QUIET IMPORTED_TARGET ${module})
    target_link_libraries(${target} PRIVATE PkgConfig::${module})
  endforeach()
endfunction()

# The baker keeps track of what is out of date by itself.
set(bake /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tools/baker/bake.py)
add_custom_target(content ALL ${bake} --content ${PROJECT_SOURCE_DIR}/content --out ${CMAKE_BINARY_DIR}/content)
add_custom_target(test-content ALL ${bake} --content ${PROJECT_SOURCE_DIR}/tests/content
                  --out ${CMAKE_BINARY_DIR}/test-content)
