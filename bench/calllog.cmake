# The log viewer loading a large call log into its table.
if(TARGET quorbis_calllog)
  add_executable(calllog_bench ${CMAKE_CURRENT_LIST_DIR}/calllog_bench.cpp)
  target_link_libraries(calllog_bench PRIVATE quorbis_calllog benchmark::benchmark)
endif()
