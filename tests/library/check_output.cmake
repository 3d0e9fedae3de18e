# Fails unless COMMAND (a list) exits 0 and prints exactly the contents of the file EXPECTED.
execute_process(COMMAND ${COMMAND} OUTPUT_VARIABLE printed RESULT_VARIABLE result)
file(READ ${EXPECTED} expected)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${COMMAND} exited with ${result} after printing:\n${printed}")
endif()
if(NOT printed STREQUAL expected)
  message(FATAL_ERROR "${COMMAND} printed:\n${printed}\nwhere the README shows:\n${expected}")
endif()
