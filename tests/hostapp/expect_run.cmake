# Runs PROGRAM (through EMULATOR, if set) with ARGS ("|"-separated) and checks its exit
# status (EXIT) and that its output matches every regular
# expression of EXPECT and none of REJECT (each "|"-separated).
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${args}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(output "${out}${err}")
if(NOT status STREQUAL EXIT)
  message(FATAL_ERROR "expected exit status ${EXIT}, got '${status}'\n${output}")
endif()
string(REPLACE "|" ";" expected "${EXPECT}")
foreach(pattern IN LISTS expected)
  if(NOT output MATCHES "${pattern}")
    message(FATAL_ERROR "output does not match '${pattern}':\n${output}")
  endif()
endforeach()
string(REPLACE "|" ";" rejected "${REJECT}")
foreach(pattern IN LISTS rejected)
  if(output MATCHES "${pattern}")
    message(FATAL_ERROR "output matches '${pattern}', which it must not:\n${output}")
  endif()
endforeach()
