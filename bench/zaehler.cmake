# The counting engine: one tick of Timer1 during a call (lookup, clock and
# date line, units, costs, gauge, panels, title, cost warning).
if(TARGET quorbis_counter)
  add_executable(zaehler_bench ${CMAKE_CURRENT_LIST_DIR}/zaehler_bench.cpp)
  target_link_libraries(zaehler_bench PRIVATE quorbis_counter benchmark::benchmark)
  target_compile_definitions(zaehler_bench PRIVATE
    QUORBIS_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
endif()
