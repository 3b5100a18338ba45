# Runs the console game on a file of typed lines; it must end by itself with
# exit code 0 and print the expected text.
execute_process(COMMAND ${PROGRAM} INPUT_FILE ${INPUT} OUTPUT_VARIABLE output RESULT_VARIABLE result TIMEOUT 5)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "exit code ${result}\n${output}")
endif()
string(FIND "${output}" "${EXPECT}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "'${EXPECT}' not printed:\n${output}")
endif()
