# The helper program that the profile tests start twice to write one settings
# file from two processes at once.
add_executable(quorbis_profile_writer ${CMAKE_CURRENT_LIST_DIR}/profile_writer.cpp)
target_link_libraries(quorbis_profile_writer PRIVATE quorbis_core)
if(TARGET test_platform_core_profile_test)
  add_dependencies(test_platform_core_profile_test quorbis_profile_writer)
  target_compile_definitions(test_platform_core_profile_test PRIVATE
    QUORBIS_PROFILE_WRITER="$<TARGET_FILE:quorbis_profile_writer>")
endif()
