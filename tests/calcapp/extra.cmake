# The process test starts the real VARNOKEL program, built before it.
if(TARGET VARNOKEL AND TARGET test_calcapp_varnokel_process_uitest)
  add_dependencies(test_calcapp_varnokel_process_uitest VARNOKEL)
  target_compile_definitions(test_calcapp_varnokel_process_uitest PRIVATE
    QUORBIS_VARNOKEL="$<TARGET_FILE:VARNOKEL>")
endif()
