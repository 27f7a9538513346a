# quiz_fuzz_test(NAME target TEST area.fuzz_what SOURCES files... [INCLUDES dirs...] [LIBRARIES libs...]
#                SEEDS files... [RUNS n] [MAX_TIME seconds] [MAX_LEN bytes])
# A parser of outside bytes under libFuzzer (clang only), built from its own sources so they carry
# the fuzzer's coverage instrumentation, and a short fixed-seed session in CTest over a fresh copy
# of the seeds; the memory limits turn unbounded memory into a failure. The CTest names follow the
# tree's <area>.<what>: TEST for the run, TEST_corpus for the copy of the seeds.
function(quiz_fuzz_test)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 0 fuzz "" "NAME;TEST;RUNS;MAX_TIME;MAX_LEN" "SOURCES;INCLUDES;LIBRARIES;SEEDS")
  if(NOT fuzz_RUNS)
    set(fuzz_RUNS 100000)
  endif()
  if(NOT fuzz_MAX_TIME)
    set(fuzz_MAX_TIME 45)
  endif()
  set(max_len "")
  if(fuzz_MAX_LEN)
    set(max_len -max_len=${fuzz_MAX_LEN})
  endif()

  add_executable(${fuzz_NAME} ${fuzz_SOURCES})
  target_include_directories(${fuzz_NAME} PRIVATE ${fuzz_INCLUDES})
  target_compile_options(${fuzz_NAME} PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
  target_link_options(${fuzz_NAME} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${fuzz_NAME} PRIVATE ${fuzz_LIBRARIES} quiz_warnings)

  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${fuzz_NAME})
  add_test(NAME ${fuzz_TEST}_corpus COMMAND sh -c
    "rm -rf '${dir}' && mkdir -p '${dir}/found' '${dir}/seeds' && cp \"$@\" '${dir}/seeds'"
    copy-seeds ${fuzz_SEEDS})
  set_tests_properties(${fuzz_TEST}_corpus PROPERTIES FIXTURES_SETUP ${fuzz_TEST}_corpus)
  add_test(NAME ${fuzz_TEST}
    COMMAND ${fuzz_NAME} -runs=${fuzz_RUNS} -seed=20261218 -timeout=5 -max_total_time=${fuzz_MAX_TIME} ${max_len}
            -rss_limit_mb=1024 -malloc_limit_mb=64 -artifact_prefix=${dir}/ ${dir}/found ${dir}/seeds)
  set_tests_properties(${fuzz_TEST} PROPERTIES FIXTURES_REQUIRED ${fuzz_TEST}_corpus
                       TIMEOUT ${fuzz_MAX_TIME}0)
endfunction()
