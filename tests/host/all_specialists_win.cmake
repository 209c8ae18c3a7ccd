# A scripted headless battle won with the four specialisations of the mage and artillery lines: level 4 in
# campaign mode on a slot whose star upgrades are all bought (the map allows every specialisation). The
# script level4_all_specialists.txt builds two mage and two artillery towers and an archer, raises them to
# the necromancer, arch mage, earthquake and mechs towers as the gold comes in, sends the mech to a new post
# with its rally flag and dumps the battle every second from 296 s. The dumps must show the four towers at
# once, the mech walking (two places), the death knight at its post, a skeleton standing, the lava of a
# third quake and a whirlwind; the last scene holds the victory panel.
#
# Included by the tests' CMakeLists it adds the test; run with -P it is the check itself.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_test(NAME host.all_specialists_win
    COMMAND ${CMAKE_COMMAND} -DOSTRAKAL=$<TARGET_FILE:ostrakal> -DOUT=${CMAKE_CURRENT_BINARY_DIR}/all_specialists
            -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/level4_all_specialists.txt -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(host.all_specialists_win PROPERTIES
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy;OSTRAKAL_SETTINGS_TEST=1")
  return()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/common/battle_checks.cmake)

# The script's dumps are written in the working directory, next to OUT.
get_filename_component(dir ${OUT} DIRECTORY)
set(settings ${OUT}.settings.plist)
file(GLOB old ${dir}/all_specialists.burst*.json)
file(REMOVE ${settings} ${OUT}.json ${old})

# Slot 1 with every star upgrade of the four tower lines bought.
write_upgraded_slot(${settings})

execute_process(COMMAND ${OSTRAKAL} --headless --battle 4:0 --seconds 600 --script ${SCRIPT} --settings ${settings}
                        --dump-scene ${OUT}.json
                WORKING_DIRECTORY ${dir}
                RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ostrakal exited with ${rc}:\n${log}")
endif()

file(GLOB dumps ${dir}/all_specialists.burst*.json)
list(LENGTH dumps dumpCount)
if(dumpCount EQUAL 0)
  message(FATAL_ERROR "no scene dumps:\n${log}")
endif()
set(allFour 0)
set(mechPlaces "")
set(knightAtPost 0)
set(skeletons 0)
set(lava 0)
set(twisters 0)
# The fields of a node up to its children hold no braces.
set(fields "[^{}]*")
foreach(dump ${dumps})
  file(READ ${dump} json)
  set(towers 0)
  foreach(class EarthquakeTower MechsTower ArchMageTower NecromancerTower)
    count_class("${json}" ${class} n)
    if(n EQUAL 1)
      math(EXPR towers "${towers} + 1")
    endif()
  endforeach()
  if(towers EQUAL 4)
    math(EXPR allFour "${allFour} + 1")
  endif()
  if(json MATCHES "\"class\": \"Mecha\",${fields}\"x\": ([-0-9.e]+),${fields}\"y\": ([-0-9.e]+),")
    list(APPEND mechPlaces "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}")
  endif()
  if(json MATCHES "\"class\": \"DeathKnight\",${fields}\"x\": 0,${fields}\"y\": -40,")
    math(EXPR knightAtPost "${knightAtPost} + 1")
  endif()
  count_class("${json}" Skeleton n)
  if(n GREATER 0)
    math(EXPR skeletons "${skeletons} + 1")
  endif()
  if(json MATCHES "\"class\": \"Lava\",${fields}\"visible\": true")
    math(EXPR lava "${lava} + 1")
  endif()
  count_class("${json}" Twister n)
  if(n GREATER 0)
    math(EXPR twisters "${twisters} + 1")
  endif()
endforeach()
file(REMOVE ${dumps})
list(REMOVE_DUPLICATES mechPlaces)
list(LENGTH mechPlaces places)
set(seen "over ${dumpCount} dumps: ${allFour} with the four towers, the mech in ${places} places, the knight at its post in ${knightAtPost}, skeletons in ${skeletons}, lava in ${lava}, whirlwinds in ${twisters}")
if(allFour EQUAL 0 OR places LESS 3 OR knightAtPost EQUAL 0 OR skeletons EQUAL 0 OR lava EQUAL 0 OR twisters EQUAL 0)
  message(FATAL_ERROR "${seen}")
endif()

file(READ ${OUT}.json json)
count_class("${json}" Victory won)
if(NOT won EQUAL 1)
  message(FATAL_ERROR "no victory panel in the final scene (${seen}):\n${log}")
endif()
message(STATUS "level 4 won; ${seen}")
