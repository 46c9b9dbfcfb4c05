# Runs the game headless for one second and prints its exit status and stderr,
# so a test can match both.
execute_process(COMMAND ${GAME} --headless --store memory --run 1
                RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_VARIABLE out)
message("exit=${status} ${err}")
