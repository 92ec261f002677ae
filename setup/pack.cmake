# Packs one file for the distribution folder:
#   cmake -DSOURCE=<file> -DDEST=<packed file> -DMSCOMPRESS=<mscompress> [-DSTRIP=<strip>] -P pack.cmake
# With STRIP, the file is a program and is packed without its debug
# information and symbols (the source stays as it is).
# mscompress writes "<name>_" beside its input, so the file is packed in a
# work folder and then renamed to the name the installer's list gives it. The
# packed file keeps the permissions of its source: the installer hands them
# on to the file it expands (the programs stay executable).
get_filename_component(name "${SOURCE}" NAME)
set(work "${DEST}.work")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
file(COPY "${SOURCE}" DESTINATION "${work}")
if(STRIP)
  execute_process(COMMAND "${STRIP}" --strip-all "${work}/${name}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "strip failed on ${SOURCE}")
  endif()
endif()
execute_process(COMMAND "${MSCOMPRESS}" "${name}" WORKING_DIRECTORY "${work}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT EXISTS "${work}/${name}_")
  message(FATAL_ERROR "mscompress failed on ${SOURCE}")
endif()
execute_process(COMMAND chmod "--reference=${work}/${name}" "${work}/${name}_" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot set the permissions of ${DEST}")
endif()
file(RENAME "${work}/${name}_" "${DEST}")
file(REMOVE_RECURSE "${work}")
