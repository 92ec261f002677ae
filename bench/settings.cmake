# Cost of the settings file without a cache: every item read parses the whole
# file, every item write re-reads, rewrites and syncs it.
if(TARGET quorbis_tariff)
  add_executable(settings_bench ${CMAKE_CURRENT_LIST_DIR}/settings_bench.cpp)
  target_link_libraries(settings_bench PRIVATE quorbis_tariff benchmark::benchmark)
  target_compile_definitions(settings_bench PRIVATE
    QUORBIS_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
endif()
