# The main window: creation and first show with a full settings file, the save
# of all its settings, and one tick of Timer1 during a call.
if(TARGET quorbis_counter)
  add_executable(counter_bench ${CMAKE_CURRENT_LIST_DIR}/counter_bench.cpp)
  target_link_libraries(counter_bench PRIVATE quorbis_counter benchmark::benchmark)
  target_compile_definitions(counter_bench PRIVATE
    QUORBIS_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
endif()
