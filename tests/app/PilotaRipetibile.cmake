# Runs the pilot twice in level 1, each run in its own process with a fresh save folder, and fails
# unless both print the same summary line.
#   cmake -DZELVANE=<zelvane> -DWORK=<folder> -P PilotaRipetibile.cmake
foreach(run 1 2)
  file(REMOVE_RECURSE "${WORK}/dati${run}")
  execute_process(COMMAND "${ZELVANE}" --headless --scene 01-Liv --bot --frames 3600 --seed 4242
                          --data-dir "${WORK}/dati${run}"
                  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run ${run} ended with ${rc}:\n${out}")
  endif()
  string(REGEX MATCH "bot: [^\n]*" line${run} "${out}")
  if(line${run} STREQUAL "")
    message(FATAL_ERROR "run ${run} printed no summary:\n${out}")
  endif()
endforeach()
if(NOT line1 STREQUAL line2)
  message(FATAL_ERROR "two runs differ:\n${line1}\n${line2}")
endif()
message(STATUS "${line1}")
