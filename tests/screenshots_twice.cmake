# The screenshot command run twice writes the same pictures byte for byte, the clock's aside
# (it shows the time of the run), and no message line in them shows a temporary folder.
#   cmake -DSHOTS=<ostrel_screenshots> -DWORK=<scratch folder> -P screenshots_twice.cmake
file(REMOVE_RECURSE ${WORK})
# Any temporary folder the command made would lie in here.
set(temp ${WORK}/tmp)
file(MAKE_DIRECTORY ${WORK}/first ${WORK}/second ${temp})

foreach(run first second)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${temp} QT_QPA_PLATFORM=offscreen
                          ${SHOTS} --message-lines ${WORK}/${run}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out_${run} ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the ${run} run failed (${rc}): ${err}")
  endif()
endforeach()

file(GLOB first RELATIVE ${WORK}/first ${WORK}/first/*)
file(GLOB second RELATIVE ${WORK}/second ${WORK}/second/*)
list(LENGTH first count)
if(count LESS 50)
  message(FATAL_ERROR "only ${count} pictures: ${first}")
endif()
if(NOT first STREQUAL second)
  message(FATAL_ERROR "the runs wrote other files:\n${first}\n${second}")
endif()
set(differ)
foreach(picture ${first})
  if(picture STREQUAL "figure_00_clock.png")
    continue()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/first/${picture} ${WORK}/second/${picture}
                  RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    list(APPEND differ ${picture})
  endif()
endforeach()
if(differ)
  message(FATAL_ERROR "pictures that differ between two runs: ${differ}")
endif()

# Each line: the picture, a tab, its message line.
foreach(run first second)
  # A semicolon would split a line in two here.
  string(REPLACE ";" "," text "${out_${run}}")
  string(REPLACE "\n" ";" lines "${text}")
  foreach(line ${lines})
    string(FIND "${line}" "\t" tab)
    if(tab EQUAL -1)
      message(FATAL_ERROR "no message line listed: ${line}")
    endif()
    string(SUBSTRING "${line}" ${tab} -1 said)
    string(FIND "${said}" "${temp}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "a message line shows a temporary folder: ${line}")
    endif()
  endforeach()
endforeach()
file(REMOVE_RECURSE ${WORK})
