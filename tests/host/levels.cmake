# Every battle map in every play mode, headless: the battle is built, its first wave is released and it
# runs 60 s of game time without a fault.
#
# Included by the tests' CMakeLists it adds one test per level and mode; run with -P it is the check itself.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  foreach(level RANGE 0 16)
    foreach(mode RANGE 0 2)
      set(name host.level_${level}_${mode})
      add_test(NAME ${name}
        COMMAND ${CMAKE_COMMAND} -DOSTRAKAL=$<TARGET_FILE:ostrakal> -DLEVEL=${level} -DMODE=${mode}
                -DOUT=${CMAKE_CURRENT_BINARY_DIR}/level_${level}_${mode}.json -P ${CMAKE_CURRENT_LIST_FILE})
      set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy;OSTRAKAL_SETTINGS_TEST=1")
    endforeach()
  endforeach()
  return()
endif()

file(REMOVE ${OUT} ${OUT}.settings.plist)
execute_process(COMMAND ${OSTRAKAL} --headless --battle ${LEVEL}:${MODE} --seconds 60 --seed 1 --dump-scene ${OUT}
                        --settings ${OUT}.settings.plist
                RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ostrakal exited with ${rc}:\n${log}")
endif()
foreach(fault "cannot be played" "could not be" "runtime error" "AddressSanitizer")
  string(FIND "${log}" "${fault}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the battle logged '${fault}':\n${log}")
  endif()
endforeach()
file(READ ${OUT} json)

string(JSON sceneClass GET "${json}" scene class)
if(NOT sceneClass STREQUAL "GameScene")
  message(FATAL_ERROR "running scene is '${sceneClass}', not the battle:\n${log}")
endif()
string(JSON mapClass GET "${json}" scene children 0 class)
if(NOT mapClass STREQUAL "Level${LEVEL}")
  message(FATAL_ERROR "battle map is '${mapClass}', not Level${LEVEL}")
endif()

# The HUD's top bar shows a released wave.
string(JSON hudChildren LENGTH "${json}" scene children 1 children)
math(EXPR lastHudChild "${hudChildren} - 1")
set(wave "")
foreach(i RANGE ${lastHudChild})
  string(JSON frame ERROR_VARIABLE noFrame GET "${json}" scene children 1 children ${i} frame)
  if(NOT noFrame AND frame STREQUAL "hud_background.png")
    string(JSON wave GET "${json}" scene children 1 children ${i} children 2 text)
  endif()
endforeach()
if(NOT wave MATCHES "^WAVE [1-9][0-9]*/[0-9]+$")
  message(FATAL_ERROR "no wave released in 60 s: the wave label reads '${wave}'")
endif()
message(STATUS "level ${LEVEL} mode ${MODE}: ${wave}")
