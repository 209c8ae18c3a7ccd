# --audio-log FILE in a headless run: the first map's music start and the effects of the scripted builds,
# one line each with its game time.
#
# Included by the tests' CMakeLists it adds the test; run with -P it is the check itself.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_test(NAME host.audio_log
    COMMAND ${CMAKE_COMMAND} -DOSTRAKAL=$<TARGET_FILE:ostrakal> -DOUT=${CMAKE_CURRENT_BINARY_DIR}/audio_log
            -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/level0_win.txt -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(host.audio_log PROPERTIES
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy;OSTRAKAL_SETTINGS_TEST=1")
  return()
endif()

get_filename_component(dir ${OUT} DIRECTORY)
file(REMOVE ${OUT}.txt ${OUT}.settings.plist)
execute_process(COMMAND ${OSTRAKAL} --headless --battle 0:0 --seconds 4 --script ${SCRIPT} --audio-log ${OUT}.txt
                        --settings ${OUT}.settings.plist
                WORKING_DIRECTORY ${dir}
                RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ostrakal exited with ${rc}:\n${log}")
endif()
file(STRINGS ${OUT}.txt lines)
list(GET lines 0 first)
if(NOT first MATCHES "^0\\.000 music play sound/[^ ]+\\.wav$")
  message(FATAL_ERROR "the log does not start with the battle's music: '${first}'")
endif()
# Two builds by 4 s: the ring opens at 2.00 and 3.00, the build sound follows each tap of the archer icon.
foreach(expected "^2\\.000 effect sound/Sound_GUIOpenTowerMenu\\.wav$" "^3\\.000 effect sound/Sound_GUIOpenTowerMenu\\.wav$"
                 "^2\\.[0-9][0-9][0-9] effect sound/Sound_TowerBuilding\\.wav$")
  set(found FALSE)
  foreach(line IN LISTS lines)
    if(line MATCHES "${expected}")
      set(found TRUE)
    endif()
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "no line matching ${expected} in the audio log:\n${lines}")
  endif()
endforeach()
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^[0-9]+\\.[0-9][0-9][0-9] (effect [^ ]+|music (play [^ ]+|pause|resume|stop))$")
    message(FATAL_ERROR "a line of another form in the audio log: '${line}'")
  endif()
endforeach()
