# Runs the game headless (for one second, or with ARGS) and prints its exit
# status, stderr and stdout, so a test can match them.
if(NOT DEFINED ARGS)
  set(ARGS --run 1)
endif()
execute_process(COMMAND ${GAME} --headless --store memory ${ARGS}
                RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_VARIABLE out)
message("exit=${status} ${err} ${out}")
