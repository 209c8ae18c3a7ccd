# A scripted headless battle held by barracks: level 0 in campaign mode on a fresh save slot. The script
# level0_barracks.txt builds two archer towers and two barracks, one left at its posts by the upper road and
# one whose rally point it then moves from the upper road to the lower one. Two scene dumps half a second apart show
# engaged monsters standing still next to soldiers, and after 150 s the battle has more lives left than the
# same script without its barracks lines (which loses the battle).
#
# Included by the tests' CMakeLists it adds the test; run with -P it is the check itself.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_test(NAME host.barracks_hold
    COMMAND ${CMAKE_COMMAND} -DOSTRAKAL=$<TARGET_FILE:ostrakal> -DOUT=${CMAKE_CURRENT_BINARY_DIR}/barracks_hold
            -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/level0_barracks.txt -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(host.barracks_hold PROPERTIES
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy;OSTRAKAL_SETTINGS_TEST=1")
  return()
endif()

cmake_policy(SET CMP0057 NEW)
set(seconds 150)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/with ${OUT}/without)

# The same script without the lines whose comment is "barracks".
file(STRINGS ${SCRIPT} lines)
set(plain "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "# barracks$")
    string(APPEND plain "${line}\n")
  endif()
endforeach()
file(WRITE ${OUT}/without.txt "${plain}")

# Runs the battle with `script` in its own folder (the script's dumps land there).
function(run_battle name script)
  execute_process(COMMAND ${OSTRAKAL} --headless --battle 0:0 --seconds ${seconds} --script ${script}
                          --settings ${OUT}/${name}/settings.plist --dump-scene ${OUT}/${name}/end.json
                  WORKING_DIRECTORY ${OUT}/${name}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "ostrakal (${name}) exited with ${rc}:\n${log}")
  endif()
endfunction()
run_battle(with ${SCRIPT})
run_battle(without ${OUT}/without.txt)

# The lives the HUD's top bar shows in a scene dump.
function(lives_shown file out)
  file(READ ${file} json)
  string(JSON hudChildren LENGTH "${json}" scene children 1 children)
  math(EXPR last "${hudChildren} - 1")
  foreach(i RANGE ${last})
    string(JSON frame ERROR_VARIABLE noFrame GET "${json}" scene children 1 children ${i} frame)
    if(NOT noFrame AND frame STREQUAL "hud_background.png")
      string(JSON lives GET "${json}" scene children 1 children ${i} children 0 text)
      set(${out} ${lives} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "no lives label in ${file}")
endfunction()
lives_shown(${OUT}/with/end.json livesWith)
lives_shown(${OUT}/without/end.json livesWithout)
if(NOT livesWith GREATER livesWithout)
  message(FATAL_ERROR "with barracks ${livesWith} lives left, without ${livesWithout}: the barracks held nothing")
endif()

# The whole-number world positions ("x,y") of the soldiers and of the visible monsters' bodies in a dump.
function(positions file soldiersOut monstersOut)
  file(READ ${file} json)
  # Brackets would keep the matches from splitting into a list.
  string(REPLACE "[" "(" json "${json}")
  string(REPLACE "]" ")" json "${json}")
  set(number "(-?[0-9]+)[.0-9e-]*")
  string(REGEX MATCHALL "\"class\": \"BarrackSoldier\",[^{}]*\"worldX\": [^,]+,[^{}]*\"worldY\": [^,]+," soldiers
         "${json}")
  string(REGEX MATCHALL
         "\"class\": \"(Thug|Wolf|Raider)\",[^{}]*\"visible\": true,[^{}]*[{][^{}]*\"worldX\": [^,]+,[^{}]*\"worldY\": [^,]+,"
         monsters "${json}")
  foreach(kind soldiers monsters)
    set(found "")
    foreach(node IN LISTS ${kind})
      string(REGEX MATCH "\"worldX\": ${number},[^{}]*\"worldY\": ${number},$" _ "${node}")
      list(APPEND found "${CMAKE_MATCH_1},${CMAKE_MATCH_2}")
    endforeach()
    set(${kind} "${found}")
  endforeach()
  set(${soldiersOut} "${soldiers}" PARENT_SCOPE)
  set(${monstersOut} "${monsters}" PARENT_SCOPE)
endfunction()
positions(${OUT}/with/barracks_hold_1.json soldiers monstersBefore)
positions(${OUT}/with/barracks_hold_2.json soldiersAfter monstersAfter)

# Monsters that stood still for half a second within 40 points of a soldier.
set(held 0)
foreach(monster IN LISTS monstersBefore)
  if(NOT monster IN_LIST monstersAfter)
    continue()
  endif()
  string(REPLACE "," ";" m "${monster}")
  list(GET m 0 mx)
  list(GET m 1 my)
  foreach(soldier IN LISTS soldiers)
    string(REPLACE "," ";" s "${soldier}")
    list(GET s 0 sx)
    list(GET s 1 sy)
    math(EXPR d2 "(${mx} - ${sx}) * (${mx} - ${sx}) + (${my} - ${sy}) * (${my} - ${sy})")
    if(d2 LESS 1600)
      math(EXPR held "${held} + 1")
      break()
    endif()
  endforeach()
endforeach()
# The soldiers of the barracks whose rally point the script moved stand around the new point (screen 320, 380).
set(rallied 0)
foreach(soldier IN LISTS soldiers)
  string(REPLACE "," ";" s "${soldier}")
  list(GET s 0 sx)
  list(GET s 1 sy)
  math(EXPR d2 "(${sx} - 320) * (${sx} - 320) + (${sy} - 380) * (${sy} - 380)")
  if(d2 LESS 2500)
    math(EXPR rallied "${rallied} + 1")
  endif()
endforeach()
if(rallied LESS 2)
  message(FATAL_ERROR "only ${rallied} soldiers near the moved rally point: ${soldiers}")
endif()
list(LENGTH soldiers soldierCount)
if(soldierCount LESS 6 OR held LESS 2)
  message(FATAL_ERROR "${soldierCount} soldiers and ${held} monsters held beside them: soldiers ${soldiers}, "
                      "monsters ${monstersBefore} then ${monstersAfter}")
endif()
message(STATUS "${held} monsters held by ${soldierCount} soldiers; ${livesWith} lives left with barracks, "
               "${livesWithout} without")
