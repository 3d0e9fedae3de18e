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

# Values pass through the x87 stack only where a 32-bit C function (ve...) returns one. Anywhere else it is
# a call out of line that returns its value there, whose load waits for the store of the value, or a select
# made with an x87 move: slow, and a load of a signalling NaN would quiet it.
string(REGEX MATCHALL "\n[0-9a-f]+ <[^>\n]+>:[^\n]*(\n[^\n]+)*" functions "${listing}")
foreach(function IN LISTS functions)
  if(function MATCHES "\t(fld[slz1]?|fcmov[a-z]+)[ \n]" AND NOT function MATCHES "^\n[0-9a-f]+ <ve[A-Z]")
    string(REGEX MATCH "<[^>\n]+>" name "${function}")
    list(APPEND holders "${name}")
  endif()
endforeach()
if(holders)
  message(FATAL_ERROR "x87 values outside the C functions in ${LIBRARY}: ${holders}")
endif()
