# Runs the game headless (for one second, or with ARGS) and prints its exit
# status, stderr and stdout, so a test can match them. The store is memory
# unless STORE is "default" (the game's own choice of place).
if(NOT DEFINED ARGS)
  set(ARGS --run 1)
endif()
set(store_args --store memory)
if(STORE STREQUAL "default")
  set(store_args)
endif()
execute_process(COMMAND ${GAME} --headless ${store_args} ${ARGS}
                RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_VARIABLE out)
message("exit=${status} ${err} ${out}")
