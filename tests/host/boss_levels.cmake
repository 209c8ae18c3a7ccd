# The two boss levels (5: the genie, 10: the great ape) in every play mode, headless, on a slot seeded
# with aircraft bombs (the backpack item that blasts every live monster 1.5 s after its tap):
# - with no defence at all the battle is lost;
# - a first defended run bombs every 2 s and dumps the battle every 3 s to find when the boss appears;
# - the second run bombs the same way until shortly before that, holds its fire while the boss walks and
#   calls its minions (the scene dumps must show them walking, and no victory while they live), then bombs
#   again: the boss dies and the battle is won.
# The backpack's button is at 1158 12; its first item (the aircraft bomb) is at 1054 126 (see
# spells_battle.cmake for the layout).
#
# Included by the tests' CMakeLists it adds one test per level and mode; run with -P it is the check itself.
include(${CMAKE_CURRENT_LIST_DIR}/common/battle_checks.cmake)
if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_battle_tests(boss_level boss "5;10")
  return()
endif()

cmake_policy(SET CMP0007 NEW)
set(seconds 900)
if(LEVEL EQUAL 5)
  set(boss Boss_Efreeti)
  set(minion Efreeti)
  set(hold 30)
else()
  set(boss Boss_Canibal)
  set(minion CanibalOffspring)
  set(hold 45)
endif()
set(bombX 1054)
get_filename_component(dir ${OUT} DIRECTORY)
get_filename_component(stem ${OUT} NAME)
file(GLOB old ${OUT}.*)
if(old)
  file(REMOVE ${old})
endif()

function(seed_settings file)
  file(WRITE ${file} "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">
<plist version=\"1.0\"><dict>
<key>Slot1</key><integer>1</integer>
<key>Slot1_Shop_0</key><integer>999</integer>
</dict></plist>
")
endfunction()

# Runs the battle with `script` (none when empty); the final scene goes to ${OUT}.<name>.json.
function(run_battle name script)
  seed_settings(${OUT}.${name}.plist)
  set(args --headless --battle ${LEVEL}:${MODE} --slot 1 --seconds ${seconds} --seed 1
           --settings ${OUT}.${name}.plist --dump-scene ${OUT}.${name}.json)
  if(script)
    list(APPEND args --script ${script})
  endif()
  execute_process(COMMAND ${OSTRAKAL} ${args} WORKING_DIRECTORY ${dir}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name} run: ostrakal exited with ${rc}:\n${log}")
  endif()
  foreach(fault "runtime error" "AddressSanitizer" "spawns nothing")
    string(FIND "${log}" "${fault}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${name} run logged '${fault}':\n${log}")
    endif()
  endforeach()
endfunction()

function(count json class out)
  string(REGEX MATCHALL "\"class\"[ ]*:[ ]*\"${class}\"" found "${json}")
  list(LENGTH found n)
  set(${out} ${n} PARENT_SCOPE)
endfunction()

# Bomb taps every 2 s from 3 s on, skipping the times from `from` to `to`.
function(bomb_lines from to out)
  set(lines "")
  foreach(t RANGE 3 ${seconds} 2)
    if(t LESS from OR t GREATER to)
      string(APPEND lines "${t}.00 tap 1158 12\n${t}.30 tap ${bombX} 126\n")
    endif()
  endforeach()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# 1. No defence: lost.
run_battle(open "")
file(READ ${OUT}.open.json json)
count("${json}" Failure lost)
if(NOT lost EQUAL 1)
  message(FATAL_ERROR "with no defence the battle is not lost (no defeat panel in the final scene)")
endif()

# 2. When does the boss appear?
bomb_lines(${seconds} ${seconds} lines)
foreach(t RANGE 3 ${seconds} 3)
  string(APPEND dumps "${t}.90 dump ${stem}.scout${t}.json\n")
endforeach()
# Script lines run in time order: merge the two lists by time.
string(APPEND lines "${dumps}")
string(REPLACE "\n" ";" lines "${lines}")
list(REMOVE_ITEM lines "")
list(SORT lines COMPARE NATURAL)
list(JOIN lines "\n" lines)
file(WRITE ${OUT}.scout.txt "${lines}\n")
run_battle(scout ${OUT}.scout.txt)
set(appear "")
foreach(t RANGE 3 ${seconds} 3)
  if(NOT appear AND EXISTS ${OUT}.scout${t}.json)
    file(READ ${OUT}.scout${t}.json json)
    count("${json}" ${boss} n)
    if(n GREATER 0)
      set(appear ${t})
    endif()
  endif()
endforeach()
file(GLOB scouts ${OUT}.scout*.json)
file(REMOVE ${scouts})
if(NOT appear)
  message(FATAL_ERROR "no ${boss} in any dump of the defended run")
endif()

# 3. Hold the fire while the boss shows its skill, then win.
math(EXPR stop "${appear} - 7")
math(EXPR resume "${appear} + ${hold}")
bomb_lines(${stop} ${resume} lines)
set(dumps "")
foreach(t RANGE ${appear} ${resume})
  string(APPEND dumps "${t}.90 dump ${stem}.hold${t}.json\n")
endforeach()
string(APPEND lines "${dumps}")
string(REPLACE "\n" ";" lines "${lines}")
list(REMOVE_ITEM lines "")
list(SORT lines COMPARE NATURAL)
list(JOIN lines "\n" lines)
file(WRITE ${OUT}.win.txt "${lines}\n")
run_battle(win ${OUT}.win.txt)

set(seenBoss 0)
set(seenMinions 0)
set(walked 0)
set(lastPlaces "")
foreach(t RANGE ${appear} ${resume})
  file(READ ${OUT}.hold${t}.json json)
  count("${json}" ${boss} n)
  if(n GREATER 0)
    set(seenBoss 1)
  endif()
  # The minions' places on the screen (their bodies are the monster nodes' first children).
  string(REGEX MATCHALL "\"class\"[ ]*:[ ]*\"${minion}\"[^]]*\"worldX\"[ ]*:[ ]*[-0-9.e]+" found "${json}")
  list(LENGTH found minions)
  if(minions GREATER 0)
    math(EXPR seenMinions "${seenMinions} + 1")
    count("${json}" Victory won)
    if(won GREATER 0)
      message(FATAL_ERROR "victory at ${t} s while ${minions} ${minion} are on the map")
    endif()
    string(REGEX MATCHALL "\"class\"[ ]*:[ ]*\"Sprite\"[^{}]*\"worldX\"[ ]*:[ ]*[-0-9.e]+" bodies "${json}")
    if(lastPlaces AND NOT "${bodies}" STREQUAL "${lastPlaces}")
      set(walked 1)
    endif()
    set(lastPlaces "${bodies}")
  endif()
endforeach()
file(GLOB holds ${OUT}.hold*.json)
file(REMOVE ${holds})
if(NOT seenBoss OR seenMinions LESS 2 OR NOT walked)
  message(FATAL_ERROR "while the fire was held (${appear}-${resume} s): boss seen ${seenBoss}, "
                      "${seenMinions} dumps with its minions, minions walked ${walked}")
endif()
file(READ ${OUT}.win.json json)
count("${json}" Victory won)
count("${json}" ${boss} left)
if(NOT won EQUAL 1 OR NOT left EQUAL 0)
  message(FATAL_ERROR "the defended battle: ${won} victory panels, ${left} ${boss} left in the final scene")
endif()
message(STATUS "level ${LEVEL} mode ${MODE}: boss at ${appear} s, minions in ${seenMinions} dumps, won")
