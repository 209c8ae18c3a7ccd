# A weak defence loses every battle map in heroic and iron: one level-1 tower, as strong as the slot's star
# upgrades make it, on the map's best spot, and nothing else (no upgrade, no spell, no hero). Each level and
# mode is its own test, which plays the battle four times, once per tower line, for 1500 s; heroic (1) and
# iron (2) must end on the defeat panel every time. Campaign (0) is no test: its first maps are meant to be
# won by a newcomer, and `tools/refplay/plan.py --weak-table` runs this script with MODE 0 and reports the
# outcomes beside the plain player's (docs/level-data.md).
# Every run prints "weak defence LEVEL MODE LINE: lost" or "...: won STARS" (ctest -V shows it) and the script
# writes the same lines to OUT.txt (weak_defence_LEVEL_MODE.txt in the test's build folder).
#
# Included by the tests' CMakeLists it adds one test per level and mode; run with -P it is the check itself.
include(${CMAKE_CURRENT_LIST_DIR}/common/battle_checks.cmake)
if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_battle_tests(weak_defence weak_defence "${battle_levels}" 1 2)
  return()
endif()

cmake_policy(SET CMP0054 NEW)

# Per level 0 to 16: the build spot's tag and screen point (its Terrain's worldX, worldY), and a bare point
# far from every spot and wave flag, tapped to close whatever is left open. The spot is the one whose four
# level-1 towers earned the most bounty in campaign mode among the spots whose ring icons are on the screen
# (every such spot tried once with each line; ties went to the most bounty over all three modes).
set(spots
  # level: spot x y, bare x y
  "2 520 265 940 120"     # 0
  "12 650 470 1090 510"   # 1
  "2 280 370 1090 510"    # 2
  "4 599 536 1090 510"    # 3
  "11 615 85 1090 510"    # 4
  "6 747 125 980 510"     # 5
  "9 1080 190 320 120"    # 6
  "8 685 240 150 450"     # 7
  "9 645 330 1010 120"    # 8
  "6 350 340 1090 410"    # 9
  "12 916 100 630 340"    # 10
  "3 220 330 150 510"     # 11
  "15 967 340 880 510"    # 12
  "14 820 330 1090 340"   # 13
  "5 250 370 1090 120"    # 14
  "7 397 230 280 130"     # 15
  "5 497 194 1090 510")   # 16
list(GET spots ${LEVEL} row)
separate_arguments(row)
list(GET row 0 spot)
list(GET row 1 x)
list(GET row 2 y)
list(GET row 3 bare_x)
list(GET row 4 bare_y)

# Per line: its ring icon's offset from the spot in tenths of a point, and its level-1 class.
set(lines
  "archer -675 775 SimpleArrowTowerlvl1"
  "barracks 675 775 BaseBarracksTower"
  "mage -675 -775 SimpleMageTowerlvl1"
  "artillery 675 -775 SimpleArtilleryTowerlvl1")
set(level1_classes SimpleArrowTowerlvl1 BaseBarracksTower SimpleMageTowerlvl1 SimpleArtilleryTowerlvl1)

# `point` (whole points) moved by `tenths` tenths of a point, written as a decimal number (the result stays
# positive: every chosen spot is far enough from the screen's edges).
function(offset point tenths out)
  math(EXPR v "${point} * 10 + ${tenths}")
  math(EXPR whole "${v} / 10")
  math(EXPR part "${v} % 10")
  set(${out} "${whole}.${part}" PARENT_SCOPE)
endfunction()

set(outcomes "")
set(summary "")
foreach(entry IN LISTS lines)
  separate_arguments(entry)
  list(GET entry 0 line)
  list(GET entry 1 dx)
  list(GET entry 2 dy)
  list(GET entry 3 class)
  offset(${x} ${dx} icon_x)
  offset(${y} ${dy} icon_y)

  set(run ${OUT}.${line})
  set(settings ${run}.settings.plist)
  # A backup left by an earlier run would be restored in place of the new file.
  file(GLOB old ${settings}*)
  file(REMOVE ${run}.json ${OUT}.${line}.mid.json ${old})
  write_upgraded_slot(${settings})
  file(WRITE ${run}.script "\
# Level ${LEVEL} mode ${MODE}: one level-1 ${line} tower on spot ${spot}, then nothing.
1.00 tap ${x} ${y}
1.30 tap ${icon_x} ${icon_y}
1.50 tap ${icon_x} ${icon_y}
1.70 tap ${bare_x} ${bare_y}
3.00 dump ${OUT}.${line}.mid.json
")
  execute_process(COMMAND ${OSTRAKAL} --headless --battle ${LEVEL}:${MODE} --seconds 1500 --seed 1
                          --script ${run}.script --settings ${settings} --dump-scene ${run}.json
                  RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
  check_clean_run(${rc} "${log}" "the battle (${line})")

  # The one tower stands on the spot: of the line's level-1 class, and no other tower.
  read_dump(${line}.mid json)
  count_class("${json}" ${class} n)
  set(towers 0)
  foreach(any IN LISTS level1_classes)
    count_class("${json}" ${any} k)
    math(EXPR towers "${towers} + ${k}")
  endforeach()
  if(NOT n EQUAL 1 OR NOT towers EQUAL 1)
    message(FATAL_ERROR "at 3 s: ${n} towers of class ${class} and ${towers} level-1 towers in all, expected 1 "
                        "(spot ${spot} at ${x}, ${y}, icon at ${icon_x}, ${icon_y}):\n${log}")
  endif()
  # The barracks class serves every barracks level: its building shows the level.
  if(line STREQUAL "barracks")
    string(FIND "${json}" "\"tower_barracks_lvl1_layer1_0001.png\"" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "at 3 s the barracks does not show its level-1 building:\n${log}")
    endif()
  endif()

  file(READ ${run}.json json)
  string(JSON map GET "${json}" scene children 0 class)
  if(NOT map STREQUAL "Level${LEVEL}")
    message(FATAL_ERROR "battle map is '${map}', not Level${LEVEL}:\n${log}")
  endif()
  count_class("${json}" Failure defeats)
  count_class("${json}" Victory victories)
  string(REGEX MATCHALL "\"victoryStars_star_0001\\.png\"" star_sprites "${json}")
  list(LENGTH star_sprites stars)
  if(victories EQUAL 1 AND defeats EQUAL 0)
    set(outcome "won ${stars}")
    if(stars EQUAL 1)
      list(APPEND summary "${line} won with 1 star")
    else()
      list(APPEND summary "${line} won with ${stars} stars")
    endif()
  elseif(defeats EQUAL 1 AND victories EQUAL 0)
    set(outcome "lost")
    list(APPEND summary "${line} lost")
  else()
    message(FATAL_ERROR "after 1500 s (${line}): ${defeats} defeat panels and ${victories} victory panels:\n${log}")
  endif()
  if(NOT MODE EQUAL 0 AND NOT outcome STREQUAL "lost")
    message(FATAL_ERROR "level ${LEVEL} mode ${MODE} is won with ${stars} stars by one level-1 ${line} tower "
                        "on spot ${spot}:\n${log}")
  endif()
  message(STATUS "weak defence ${LEVEL} ${MODE} ${line}: ${outcome}")
  string(APPEND outcomes "weak defence ${LEVEL} ${MODE} ${line}: ${outcome}\n")
endforeach()
file(WRITE ${OUT}.txt "${outcomes}")
list(JOIN summary ", " summary)
message(STATUS "level ${LEVEL} mode ${MODE}, one level-1 tower on spot ${spot}: ${summary}")
