# The start-up test runs the program itself as the instance already running.
if(TARGET test_counter_startup_uitest AND TARGET QUORBAN)
  add_dependencies(test_counter_startup_uitest QUORBAN)
endif()
# The orderly-end test ends a real QUORBAN by a signal.
if(TARGET test_counter_orderlyend_uitest AND TARGET QUORBAN)
  add_dependencies(test_counter_orderlyend_uitest QUORBAN)
endif()
