# Shared by the scripts that play the game and read its report (cmake -P).
# Needs -DGAME= the game.

# run_game(<var> <report.json> <game options>...): runs the game headless with the options and
# a report, stops the script when the game exits with an error, and leaves the report in <var>.
function(run_game var report)
  execute_process(
    COMMAND "${GAME}" --headless ${ARGN} --report "${report}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the game (${ARGN}) exited with ${rc}:\n${out}\n${err}")
  endif()
  file(READ "${report}" text)
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

# report_get(<var> <report> <key>...): the report's value under the keys; a report without
# them stops the script.
function(report_get var report)
  string(JSON value ERROR_VARIABLE e GET "${report}" ${ARGN})
  if(e)
    message(FATAL_ERROR "the report has no ${ARGN}: ${e}\nreport: ${report}")
  endif()
  set(${var} "${value}" PARENT_SCOPE)
endfunction()

# report_true(<var> <report> <key>...): <var> is ON when the report holds true under the keys
# (cmake's JSON reader gives a true as ON), else OFF; a report without the keys stops the script.
function(report_true var report)
  report_get(value "${report}" ${ARGN})
  if(value STREQUAL "ON" OR value STREQUAL "true")
    set(${var} ON PARENT_SCOPE)
  else()
    set(${var} OFF PARENT_SCOPE)
  endif()
endfunction()

# require(<fault> <condition>...): adds "<fault>; " to the list `faults` unless the condition
# (as if() reads it) holds.
macro(require fault)
  if(NOT (${ARGN}))
    string(APPEND faults "${fault}; ")
  endif()
endmacro()
