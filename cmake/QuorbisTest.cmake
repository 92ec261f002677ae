# One place that registers every test and fixes its environment, so that no
# test adapts to the machine it runs on.
set(QUORBIS_TEST_ENV
  QT_QPA_PLATFORM=offscreen
  LC_ALL=C.UTF-8
  TZ=Europe/Berlin
  QUORBIS_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data)

# quorbis_add_test(<name> [GUI] SOURCES ... LIBS ...)
#   GUI: the test main creates a QApplication on the offscreen platform.
function(quorbis_add_test name)
  cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  if(T_GUI)
    target_link_libraries(${name} PRIVATE quorbis_testmain_gui)
  else()
    target_link_libraries(${name} PRIVATE quorbis_testmain_core)
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    QUORBIS_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
    QUORBIS_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "${QUORBIS_TEST_ENV}" TIMEOUT 300)
endfunction()
