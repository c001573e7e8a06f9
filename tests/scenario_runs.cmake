# Plays the runs of one scenario test in order on one data folder, made fresh first (see
# tests/CMakeLists.txt). Takes TOOL (courtmark-script), DATA (the folder) and RUNS (the
# scripts, separated by "|").
file(REMOVE_RECURSE ${DATA})
string(REPLACE "|" ";" runs "${RUNS}")
foreach(script ${runs})
  file(STRINGS ${script} args_line REGEX "^#! ")
  set(args "")
  if(args_line)
    string(REGEX REPLACE "^#! " "" args_line "${args_line}")
    string(REPLACE "@TMP@" "${DATA}" args_line "${args_line}")
    separate_arguments(args UNIX_COMMAND "${args_line}")
  endif()
  message(STATUS "run ${script}")
  execute_process(COMMAND ${TOOL} ${args} ${script} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${script} ended with ${status}")
  endif()
endforeach()
