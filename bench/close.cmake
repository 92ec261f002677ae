# Closing QUORBAN beside closing a bare Qt window: the two programs that the
# benchmark starts, each closing its window once it stands.
if(TARGET QUORBAN)
  add_executable(close_quorban ${CMAKE_CURRENT_LIST_DIR}/close_quorban.cpp)
  target_link_libraries(close_quorban PRIVATE
    quorbis_counter
    $<TARGET_NAME_IF_EXISTS:quorbis_calllog>
    $<TARGET_NAME_IF_EXISTS:quorbis_calculators>)
  add_executable(close_bare ${CMAKE_CURRENT_LIST_DIR}/close_bare.cpp)
  target_link_libraries(close_bare PRIVATE Qt6::Widgets)

  add_executable(close_bench ${CMAKE_CURRENT_LIST_DIR}/close_bench.cpp)
  target_link_libraries(close_bench PRIVATE benchmark::benchmark)
  add_dependencies(close_bench close_quorban close_bare)
  target_compile_definitions(close_bench PRIVATE
    QUORBIS_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
    QUORBIS_RESOURCES="${PROJECT_SOURCE_DIR}/resources"
    QUORBIS_CLOSE_QUORBAN="$<TARGET_FILE:close_quorban>"
    QUORBIS_CLOSE_BARE="$<TARGET_FILE:close_bare>")
endif()
