# The same script, seed and settings give the same game: the long level-4 battle of level4_specialists.txt
# (every tower line, both archer specialisations, the victory) runs twice from the same settings file, and the
# final scene dumps and the saved settings files are equal byte for byte.
#
# Included by the tests' CMakeLists it adds the test; run with -P it is the check itself.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_test(NAME host.determinism
    COMMAND ${CMAKE_COMMAND} -DOSTRAKAL=$<TARGET_FILE:ostrakal> -DOUT=${CMAKE_CURRENT_BINARY_DIR}/determinism
            -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/level4_specialists.txt -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(host.determinism PROPERTIES
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy;OSTRAKAL_SETTINGS_TEST=1")
  return()
endif()

# Slot 1 with every star upgrade of the four tower lines bought, as the specialists run has it.
set(keys "")
foreach(row RANGE 4)
  foreach(column RANGE 3)
    string(APPEND keys "<key>Slot1_${row}_${column}_Upgraded</key><integer>1</integer>\n")
  endforeach()
endforeach()
set(start "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">
<plist version=\"1.0\"><dict>
<key>Slot1</key><integer>1</integer>
${keys}</dict></plist>
")

# Each run has its own folder: the script writes its burst dumps in the working directory.
foreach(run 1 2)
  set(dir ${OUT}/run${run})
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir})
  file(WRITE ${dir}/settings.plist "${start}")
  execute_process(COMMAND ${OSTRAKAL} --headless --battle 4:0 --seconds 600 --seed 7 --script ${SCRIPT}
                          --settings ${dir}/settings.plist --dump-scene ${dir}/final.json
                  WORKING_DIRECTORY ${dir}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run ${run}: ostrakal exited with ${rc}:\n${log}")
  endif()
  set(log${run} "${log}")
endforeach()

file(READ ${OUT}/run1/final.json json)
string(REGEX MATCH "\"class\"[ ]*:[ ]*\"Victory\"" won "${json}")
if(NOT won)
  message(FATAL_ERROR "the battle was not won, so it is not the long battle this test is about:\n${log1}")
endif()

# Every file of the first run (final dump, settings, burst dumps) against the second's.
file(GLOB files RELATIVE ${OUT}/run1 ${OUT}/run1/*)
list(LENGTH files n)
if(n LESS 3)
  message(FATAL_ERROR "run 1 wrote only ${files}")
endif()
foreach(f ${files})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/run1/${f} ${OUT}/run2/${f} RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "two runs of the same script, seed and settings differ in ${f}")
  endif()
endforeach()
message(STATUS "two runs equal in ${n} files")
