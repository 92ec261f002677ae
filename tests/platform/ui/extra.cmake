# The application object's own test: it needs qb::Application as the one
# application object of the process, so it has its own main instead of the
# plain QApplication of the other widget tests.
add_executable(test_platform_ui_notify_apptest ${CMAKE_CURRENT_SOURCE_DIR}/platform/ui/notify_apptest.cpp)
target_include_directories(test_platform_ui_notify_apptest PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(test_platform_ui_notify_apptest PRIVATE quorbis_ui Qt6::Test GTest::gtest)
gtest_discover_tests(test_platform_ui_notify_apptest
  DISCOVERY_MODE PRE_TEST
  DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "${QUORBIS_TEST_ENV}" TIMEOUT 300)
