# Plays scenario scripts one after another on one fresh data folder, as runs of the app that
# share what it made durable (a run that ends without quitting is a kill):
#   cmake -DTOOL=courtmark-script -DDATA=folder -DSCRIPTS="a.run1.cms;a.run2.cms" -P play_runs.cmake
# Each script's "#! ARGS" line gives its own options; --data is added.
file(REMOVE_RECURSE ${DATA})
foreach(script ${SCRIPTS})
  file(STRINGS ${script} args_line REGEX "^#! ")
  set(args "")
  if(args_line)
    string(REGEX REPLACE "^#! " "" args_line "${args_line}")
    separate_arguments(args UNIX_COMMAND "${args_line}")
  endif()
  execute_process(COMMAND ${TOOL} ${args} --data ${DATA} ${script} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${script} ended with ${status}")
  endif()
endforeach()
