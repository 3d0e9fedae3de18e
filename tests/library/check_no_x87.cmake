# Fails if LIBRARY computes with the x87 unit. Instructions that cannot round (moves and the sign change) are
# allowed: 32-bit C functions return their results on the x87 stack.
execute_process(COMMAND ${OBJDUMP} --disassemble --no-show-raw-insn ${LIBRARY}
                OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL ":\tf[a-z0-9]+" instructions "${listing}")
list(REMOVE_DUPLICATES instructions)
list(FILTER instructions EXCLUDE REGEX "\t(fld[slz1]?|fstp?[sl]?|fxch|fchs|fcmov[a-z]+)$")
if(instructions)
  message(FATAL_ERROR "x87 arithmetic in ${LIBRARY}: ${instructions}")
endif()
