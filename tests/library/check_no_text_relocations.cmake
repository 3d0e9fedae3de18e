# Fails if the loader has to patch LIBRARY's code (a text relocation): every address it writes, the one in the
# Bitcmp code bodies included, must lie in data.
execute_process(COMMAND ${READELF} --dynamic ${LIBRARY} OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
if(listing MATCHES "TEXTREL")
  message(FATAL_ERROR "${LIBRARY} has text relocations:\n${listing}")
endif()
