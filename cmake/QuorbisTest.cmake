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
  # Each test on its own, named by its case (a row's name, never the bytes of
  # its parameter); a test that needs more than 30 s hangs.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "${QUORBIS_TEST_ENV}" TIMEOUT 30)
  # And the whole binary once in a shuffled order, so that a test that leaves
  # something behind for the next one (a held mouse button, a unit variable)
  # fails; the seed it prints repeats the order.
  add_test(NAME ${name}.whole COMMAND ${name} --gtest_shuffle --gtest_brief=1)
  set_tests_properties(${name}.whole PROPERTIES
    ENVIRONMENT "${QUORBIS_TEST_ENV}" TIMEOUT 300 LABELS whole)
endfunction()
