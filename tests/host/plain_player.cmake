# A newcomer wins the first two maps: the plain player of tools/refplay/plan.py (strategy "plain", scripts
# plain/level<LEVEL>_0.txt) plays on a new slot, reads only the screen, builds archer towers on the free spots
# nearest the roads' entrances while the gold lasts, then one more each time the gold allows, then upgrades,
# and casts nothing. Level 0 in campaign mode is won with more than 10 lives, level 1 with at least one star;
# the slot then holds the map's result and the next map is open.
#
# Included by the tests' CMakeLists it adds one test per map; run with -P it is the check itself.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  # map, fewest lives the win may keep
  foreach(entry "0 11" "1 1")
    separate_arguments(entry)
    list(GET entry 0 level)
    list(GET entry 1 lives)
    add_test(NAME host.plain_player_${level}
      COMMAND ${CMAKE_COMMAND} -DOSTRAKAL=$<TARGET_FILE:ostrakal> -DLEVEL=${level} -DMIN_LIVES=${lives}
              -DOUT=${CMAKE_CURRENT_BINARY_DIR}/plain_player_${level} -P ${CMAKE_CURRENT_LIST_FILE})
    set_tests_properties(host.plain_player_${level} PROPERTIES
      ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy;OSTRAKAL_SETTINGS_TEST=1")
  endforeach()
  return()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/common/battle_checks.cmake)
set(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/plain/level${LEVEL}_0.txt)
file(STRINGS ${SCRIPT} header REGEX "^# seconds: [0-9]+$")
if(NOT header MATCHES "([0-9]+)$")
  message(FATAL_ERROR "${SCRIPT} lacks its seconds header line")
endif()
# The game runs a little past the end of the play so the victory panel has been made.
math(EXPR seconds "${CMAKE_MATCH_1} + 3")

# A new slot: no settings file at all (nor a backup an earlier run left).
set(settings ${OUT}.settings.plist)
file(GLOB old ${settings}*)
file(REMOVE ${OUT}.json ${old})
execute_process(COMMAND ${OSTRAKAL} --headless --battle ${LEVEL}:0 --seed 1 --seconds ${seconds}
                        --script ${SCRIPT} --settings ${settings} --dump-scene ${OUT}.json
                RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
check_clean_run(${rc} "${log}" "the plain player's battle")

file(READ ${OUT}.json json)
count_class("${json}" Victory won)
hud_top_bar("${json}" 0 lives)
if(NOT won EQUAL 1)
  message(FATAL_ERROR "level ${LEVEL}: the plain player did not win (lives shown: '${lives}')")
endif()
if(lives LESS MIN_LIVES)
  message(FATAL_ERROR "level ${LEVEL}: the plain player won with ${lives} lives, fewer than ${MIN_LIVES}")
endif()

file(READ ${settings} saved)
foreach(pair "Slot1_Level_${LEVEL}_star" "Slot1_NewDown")
  string(REGEX MATCH "<key>${pair}</key>[ \t\r\n]*<integer>([0-9]+)</integer>" found "${saved}")
  set(value_${pair} "${CMAKE_MATCH_1}")
endforeach()
math(EXPR next "${LEVEL} + 1")
if(NOT value_Slot1_Level_${LEVEL}_star GREATER 0 OR NOT value_Slot1_NewDown EQUAL next)
  message(FATAL_ERROR "level ${LEVEL}: after the win the slot holds star value "
                      "'${value_Slot1_Level_${LEVEL}_star}' and newest map '${value_Slot1_NewDown}'")
endif()
message(STATUS "level ${LEVEL}: the plain player won with ${lives} lives, star value "
               "${value_Slot1_Level_${LEVEL}_star}")
