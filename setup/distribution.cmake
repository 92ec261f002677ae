# The distribution folder: setup and the files of its list, LZ (SZDD)
# compressed with mscompress and named as the list names them.
#   cmake --build <build dir> --target distribution   ->  <build dir>/distribution/
# QUORBAN and VARNOKEL go in when this build has those programs; without them
# the folder lacks their files and setup reports them missing when it runs.
# The programs go in stripped of their debug information and symbols, whatever
# the build type: the user gets the release size (the build keeps its own,
# unstripped programs for debugging).
find_program(MSCOMPRESS_EXECUTABLE mscompress REQUIRED)
if(CMAKE_STRIP)
  set(STRIP_EXECUTABLE ${CMAKE_STRIP})
else()
  find_program(STRIP_EXECUTABLE strip REQUIRED)
endif()

set(dist_dir ${CMAKE_BINARY_DIR}/distribution)
set(res ${PROJECT_SOURCE_DIR}/resources)

# source | name in the distribution | target that makes the source (programs only)
set(dist_entries
  "${res}/setup/lumo-quorbis.png|QUORBIS.PN_|"
  "${res}/setup/quorban.png|QUORBAN.PN_|"
  "${res}/setup/varnokel.png|VARNOKEL.PN_|"
  "${res}/phoneup.bmp|PHONEUP.BM_|"
  "${res}/phonedwn.bmp|PHONEDWN.BM_|"
  "${res}/setup/QUORBAN.WRI|QUORBAN.WR_|")
foreach(program QUORBAN VARNOKEL)
  if(TARGET ${program})
    list(APPEND dist_entries "$<TARGET_FILE:${program}>|${program}.EX_|${program}")
  endif()
endforeach()

set(dist_outputs)
foreach(entry ${dist_entries})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 src)
  list(GET parts 1 packed)
  list(LENGTH parts n)
  set(maker "")
  set(strip "")
  if(n GREATER 2)
    list(GET parts 2 maker)
  endif()
  if(maker)
    set(strip -DSTRIP=${STRIP_EXECUTABLE})
  endif()
  add_custom_command(
    OUTPUT ${dist_dir}/${packed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dist_dir}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${src} -DDEST=${dist_dir}/${packed} ${strip}
            -DMSCOMPRESS=${MSCOMPRESS_EXECUTABLE} -P ${CMAKE_CURRENT_SOURCE_DIR}/pack.cmake
    DEPENDS ${src} ${maker} ${CMAKE_CURRENT_SOURCE_DIR}/pack.cmake
    COMMENT "Packing ${packed}"
    VERBATIM)
  list(APPEND dist_outputs ${dist_dir}/${packed})
endforeach()

add_custom_command(
  OUTPUT ${dist_dir}/setup
  COMMAND ${CMAKE_COMMAND} -E make_directory ${dist_dir}
  COMMAND ${STRIP_EXECUTABLE} --strip-all -o ${dist_dir}/setup $<TARGET_FILE:setup>
  DEPENDS setup
  COMMENT "Copying setup, stripped, into the distribution"
  VERBATIM)

add_custom_target(distribution DEPENDS ${dist_outputs} ${dist_dir}/setup)
