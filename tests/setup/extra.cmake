# The installer's tests pack their fixtures with the same mscompress the
# distribution is made with, and save screenshots into the build folder.
find_program(SETUP_TEST_MSCOMPRESS mscompress REQUIRED)
file(GLOB setup_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/setup/*_test.cpp
     ${CMAKE_CURRENT_SOURCE_DIR}/setup/*_uitest.cpp)
foreach(src ${setup_test_sources})
  get_filename_component(stem ${src} NAME_WE)
  if(TARGET test_setup_${stem})
    target_compile_definitions(test_setup_${stem} PRIVATE QUORBIS_MSCOMPRESS="${SETUP_TEST_MSCOMPRESS}")
  endif()
endforeach()
# The install test runs the install rules of this build.
if(TARGET test_setup_install_test)
  target_compile_definitions(test_setup_install_test PRIVATE QUORBIS_CMAKE="${CMAKE_COMMAND}"
                             QUORBIS_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endif()
