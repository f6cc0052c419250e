# Every command that building the program target from nothing runs (ninja -t
# commands lists them whatever is built already): the program, its support
# library and its shipped files, and nothing of the tests, tools or benchmarks.
execute_process(COMMAND ${NINJA} -C ${BUILD_DIR} -t commands program
  OUTPUT_VARIABLE _commands RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "ninja -t commands program failed (${_rc})")
endif()
foreach(_wanted "bin/pluxo " "bin/libpluxol.so" "bin/PLUXO.INI" "bin/examples/BRINDLE.QJL")
  string(FIND "${_commands}" "${_wanted}" _at)
  if(_at EQUAL -1)
    message(FATAL_ERROR "the program target does not build ${_wanted}")
  endif()
endforeach()
string(REGEX MATCHALL "[^\n]*(tests|bench|fuzz)/CMakeFiles/[^\n]*|[^\n]*roi-dump[^\n]*" _extra "${_commands}")
if(_extra)
  list(GET _extra 0 _first)
  message(FATAL_ERROR "the program target builds more than the program, e.g.:\n${_first}")
endif()
