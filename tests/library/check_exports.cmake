# Fails unless the symbols that LIBRARY exports, demangled, are exactly the lines of EXPECTED.
execute_process(COMMAND ${NM} --dynamic --defined-only --demangle --format=just-symbols ${LIBRARY}
                OUTPUT_VARIABLE listing OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" exported "${listing}")
list(FILTER exported EXCLUDE REGEX "^__odr_asan")  # AddressSanitizer's companion of each exported variable
file(STRINGS ${EXPECTED} expected)

set(missing ${expected})
list(REMOVE_ITEM missing ${exported})
set(extra ${exported})
list(REMOVE_ITEM extra ${expected})
if(missing OR extra)
  list(JOIN missing "\n  " missing)
  list(JOIN extra "\n  " extra)
  message(FATAL_ERROR "Not exported:\n  ${missing}\nExported but not in ${EXPECTED}:\n  ${extra}")
endif()
