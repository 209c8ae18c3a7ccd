# A scripted headless battle won with every tower line: level 4 in campaign mode on a slot whose star
# upgrades are all bought (the map allows every upgrade and both specialisations). The script
# level4_specialists.txt builds a barracks, two archer towers, a mage and an artillery tower, upgrades them
# as the gold comes in, specialises one archer into a crossbow tower and the other into a totem tower, and
# dumps the battle every 0.3 s from 312 s on. The dumps show each class on its spot, bolts and bombs in
# flight and monsters dying; the last scene holds the victory panel.
#
# Included by the tests' CMakeLists it adds the test; run with -P it is the check itself.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_test(NAME host.specialists_win
    COMMAND ${CMAKE_COMMAND} -DOSTRAKAL=$<TARGET_FILE:ostrakal> -DOUT=${CMAKE_CURRENT_BINARY_DIR}/specialists
            -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/level4_specialists.txt -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(host.specialists_win PROPERTIES
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy;OSTRAKAL_SETTINGS_TEST=1")
  return()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/common/battle_checks.cmake)

# The script's dumps are written in the working directory, next to OUT.
get_filename_component(dir ${OUT} DIRECTORY)
set(settings ${OUT}.settings.plist)
file(GLOB old ${dir}/specialists.burst*.json)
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

# Each tower class on its spot while the battle goes on (the first dump of the burst).
set(first ${dir}/specialists.burst00.json)
if(NOT EXISTS ${first})
  message(FATAL_ERROR "no scene dump ${first}:\n${log}")
endif()
file(READ ${first} json)
foreach(class SimpleMageTowerlvl3 SimpleArtilleryTowerlvl3 CossbowHunterTower TotemTower BaseBarracksTower)
  count_class("${json}" ${class} n)
  if(NOT n EQUAL 1)
    message(FATAL_ERROR "${n} towers of class ${class} at 312 s, expected 1")
  endif()
endforeach()

# Over the burst: bolts and bombs in the air, and monsters dying (their blood decal shows while they fall).
set(bolts 0)
set(bombs 0)
set(dying 0)
file(GLOB dumps ${dir}/specialists.burst*.json)
foreach(dump ${dumps})
  file(READ ${dump} json)
  count_class("${json}" MageBolt n)
  math(EXPR bolts "${bolts} + ${n}")
  count_class("${json}" Bomb n)
  math(EXPR bombs "${bombs} + ${n}")
  string(FIND "${json}" "\"decal_blood_0001.png\"" at)
  if(NOT at EQUAL -1)
    math(EXPR dying "${dying} + 1")
  endif()
endforeach()
file(REMOVE ${dumps})
if(bolts EQUAL 0 OR bombs EQUAL 0 OR dying EQUAL 0)
  message(FATAL_ERROR "over the burst: ${bolts} bolts and ${bombs} bombs in flight, ${dying} dumps with a dying monster")
endif()

file(READ ${OUT}.json json)
count_class("${json}" Victory won)
if(NOT won EQUAL 1)
  message(FATAL_ERROR "no victory panel in the final scene:\n${log}")
endif()
message(STATUS "level 4 won; ${bolts} bolts and ${bombs} bombs seen in flight")
