# Helpers shared by the folder CMakeLists files.

# nineseats_test_suite(<name> <dir> LIBS ...): every *.cpp under <dir> becomes one
# GoogleTest binary <name>_tests, except files whose name contains "Slow", which go
# into <name>_slow_tests labelled "slow" (run by the optimised build only).
# GCC 12's optimiser reports -Wrestrict inside libstdc++'s string concatenation and
# -Wmaybe-uninitialized on brace-initialised case tables, both known false positives.
# They fire only in test tables and string building, so test binaries turn them off.
set(NINESEATS_TEST_WARNING_FIXES
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict -Wno-maybe-uninitialized>)

# Fixtures shared between suites (tests/support) are on every suite's include path.
set(NINESEATS_TEST_SUPPORT_DIR ${PROJECT_SOURCE_DIR}/tests/support)

function(nineseats_test_suite name dir)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(fast)
  set(slow)
  foreach(f ${all})
    get_filename_component(base ${f} NAME)
    if(base MATCHES "Slow")
      list(APPEND slow ${f})
    else()
      list(APPEND fast ${f})
    endif()
  endforeach()
  if(fast)
    add_executable(${name}_tests ${fast})
    target_link_libraries(${name}_tests PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
    target_include_directories(${name}_tests PRIVATE ${dir} ${NINESEATS_TEST_SUPPORT_DIR})
    target_compile_options(${name}_tests PRIVATE ${NINESEATS_TEST_WARNING_FIXES})
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES LABELS "fast" TIMEOUT 600)
  endif()
  if(slow)
    add_executable(${name}_slow_tests ${slow})
    target_link_libraries(${name}_slow_tests PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
    target_include_directories(${name}_slow_tests PRIVATE ${dir} ${NINESEATS_TEST_SUPPORT_DIR})
    target_compile_options(${name}_slow_tests PRIVATE ${NINESEATS_TEST_WARNING_FIXES})
    gtest_discover_tests(${name}_slow_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES LABELS "slow" TIMEOUT 1800)
  endif()
endfunction()

# nineseats_bench_suite(<name> <dir> LIBS ...): every *.cpp under <dir> becomes one
# Google Benchmark binary <name>-bench.
function(nineseats_bench_suite name dir)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(srcs)
    add_executable(${name}-bench ${srcs})
    target_link_libraries(${name}-bench PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main Threads::Threads)
  endif()
endfunction()
