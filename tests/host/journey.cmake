# The whole road from the title into a battle and back, headless: the title, slot 1 started, the campaign
# map, the flag of level 0, its briefing, the campaign battle won with the tower builds of level0_win.txt
# (their times shifted to when this battle starts), the victory panel's continue, the map revealing level
# 1's flag and road, the back key to the title and, with the start chain showing, the back key quitting.
# Afterwards the settings file holds exactly the keys this road writes.
#
# Included by the tests' CMakeLists it adds the test; run with -P it is the check itself.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_test(NAME host.journey
    COMMAND ${CMAKE_COMMAND} -DOSTRAKAL=$<TARGET_FILE:ostrakal> -DOUT=${CMAKE_CURRENT_BINARY_DIR}/journey
            -DBATTLE=${CMAKE_CURRENT_LIST_DIR}/level0_win.txt -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(host.journey PROPERTIES
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy;OSTRAKAL_SETTINGS_TEST=1")
  return()
endif()

# Screen points on the 1200 x 640 design screen. The battle's own clock starts when the door transition
# into it has opened: 7.00 s (start pressed) + 2/3 x 2.0 s + 1 s, in centiseconds.
set(battle_start 935)
set(script ${OUT}.script.txt)
set(settings ${OUT}.settings.plist)
file(REMOVE ${script} ${settings} ${settings}.bak ${settings}.lock)
file(GLOB old_dumps ${OUT}.*.json)
if(old_dumps)
  file(REMOVE ${old_dumps})
endif()

# "seconds.hundredths" from centiseconds.
function(cs_to_time cs out)
  math(EXPR s "${cs} / 100")
  math(EXPR h "${cs} % 100")
  if(h LESS 10)
    set(h "0${h}")
  endif()
  set(${out} "${s}.${h}" PARENT_SCOPE)
endfunction()
# A line at battle time `cs` (centiseconds).
function(at_battle cs command)
  math(EXPR t "${cs} + ${battle_start}")
  cs_to_time(${t} time)
  file(APPEND ${script} "${time} ${command}\n")
endfunction()

file(WRITE ${script}
"1.50 dump ${OUT}.title.json
2.00 tap 600 320
2.60 tap 295 280
5.50 dump ${OUT}.map.json
6.00 tap 280 366
6.50 dump ${OUT}.briefing.json
7.00 tap 996 100
")
file(STRINGS ${BATTLE} lines)
foreach(line IN LISTS lines)
  if(line MATCHES "^([0-9]+)\\.([0-9][0-9])[ \t]+(tap[ \t]+[0-9. \t]+)")
    math(EXPR cs "${CMAKE_MATCH_1} * 100 + 1${CMAKE_MATCH_2} - 100")
    at_battle(${cs} "${CMAKE_MATCH_3}")
  endif()
endforeach()
# The back key does nothing in a battle.
at_battle(17500 "key back")
at_battle(17550 "dump ${OUT}.battle.json")
at_battle(27400 "dump ${OUT}.victory.json")
at_battle(27500 "tap 600 208")
at_battle(28150 "dump ${OUT}.reveal.json")
at_battle(28200 "key back")
at_battle(28550 "dump ${OUT}.final.json")
at_battle(28600 "key back")
at_battle(28700 "dump ${OUT}.after_quit.json")

execute_process(COMMAND ${OSTRAKAL} --headless --seconds 400 --script ${script} --settings ${settings}
                RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ostrakal exited with ${rc}:\n${log}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/common/battle_checks.cmake)
function(expect_class what json cls expected)
  count_class("${json}" ${cls} n)
  if(NOT n EQUAL expected)
    message(FATAL_ERROR "${what}: ${n} ${cls} nodes, expected ${expected}")
  endif()
endfunction()
function(expect_text what json text)
  string(FIND "${json}" "\"text\": \"${text}\"" at)
  if(at LESS 0)
    message(FATAL_ERROR "${what}: no label reading '${text}'")
  endif()
endfunction()

read_dump(title json)
expect_class("title" "${json}" WelcomeScene 1)
string(REGEX MATCH "\"name\"[ ]*:[ ]*\"startButton\"[^}]*\"visible\"[ ]*:[ ]*true" start_shown "${json}")
if(NOT start_shown)
  message(FATAL_ERROR "title: the start chain does not show")
endif()

read_dump(map json)
expect_class("campaign map" "${json}" GameView 1)
expect_class("campaign map" "${json}" GameViewMenu 1)
expect_class("campaign map" "${json}" MapFlag 1)
expect_class("campaign map" "${json}" RespirationSprite 1)

read_dump(briefing json)
expect_class("briefing" "${json}" ChooseDifficulty 1)
expect_text("briefing" "${json}" "Sandgate Outpost")
string(JSON depth GET "${json}" stackDepth)
if(NOT depth EQUAL 2)
  message(FATAL_ERROR "briefing: stack depth ${depth}, expected 2 (pushed over the map)")
endif()

read_dump(battle json)
string(JSON depth GET "${json}" stackDepth)
string(JSON cls GET "${json}" scene class)
if(NOT cls STREQUAL "GameScene" OR NOT depth EQUAL 1)
  message(FATAL_ERROR "battle: running '${cls}' at depth ${depth} after the back key")
endif()

read_dump(victory json)
expect_class("end of battle" "${json}" Victory 1)

file(READ ${settings} saved)
function(saved_integer key out)
  string(REGEX MATCH "<key>${key}</key>[ \t\r\n]*<integer>(-?[0-9]+)</integer>" found "${saved}")
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()
saved_integer("Slot1_Level_0_star" stars)
if(stars STREQUAL "" OR stars LESS 1 OR stars GREATER 3)
  message(FATAL_ERROR "level 0 has no campaign result (got '${stars}')")
endif()

read_dump(reveal json)
expect_class("map after the win" "${json}" GameView 1)
expect_class("map after the win" "${json}" MapFlag 2)
expect_class("map after the win" "${json}" RespirationSprite 0)
string(REGEX MATCHALL "mapFlag_star_0018\\.png" lit "${json}")
list(LENGTH lit lit)
if(NOT lit EQUAL stars)
  message(FATAL_ERROR "map after the win: ${lit} stars shine on flag 0, expected ${stars}")
endif()
expect_text("map after the win" "${json}" "${stars}/65")
# The road's first segment (the road's first child) shows.
string(FIND "${json}" "\"class\": \"Road\"" road_at)
string(SUBSTRING "${json}" ${road_at} -1 road)
string(REGEX MATCHALL "\"visible\"[ ]*:[ ]*(true|false)" flags "${road}")
list(GET flags 1 first_segment)
if(NOT first_segment MATCHES "true")
  message(FATAL_ERROR "map after the win: road segment 0 is hidden")
endif()

read_dump(final json)
expect_class("back on the title" "${json}" WelcomeScene 1)
if(EXISTS ${OUT}.after_quit.json)
  message(FATAL_ERROR "the back key on the title with the start chain showing did not quit")
endif()

# Exactly the keys this road writes: the slot's marker, gems, level 0's result and star totals, the map's
# progress, the visit counter and the victory's advertisement flag.
string(REGEX MATCHALL "<key>[^<]*</key>" keys "${saved}")
list(TRANSFORM keys REPLACE "</?key>" "")
list(SORT keys)
set(expected isAdsJustShown Slot1 Slot1_DownCount Slot1_Gem Slot1_Level_0_star Slot1_NewDown Slot1_Star
             Slot1_StarLeft winCounter)
list(SORT expected)
if(NOT keys STREQUAL expected)
  message(FATAL_ERROR "settings keys:\n  ${keys}\nexpected:\n  ${expected}")
endif()
foreach(pair "Slot1=1" "Slot1_Gem=20" "Slot1_NewDown=1" "Slot1_DownCount=1" "Slot1_Star=${stars}"
             "Slot1_StarLeft=${stars}" "winCounter=3")
  string(REPLACE "=" ";" kv ${pair})
  list(GET kv 0 key)
  list(GET kv 1 value)
  saved_integer(${key} got)
  if(NOT got STREQUAL value)
    message(FATAL_ERROR "${key} is '${got}', expected ${value}")
  endif()
endforeach()
message(STATUS "journey: level 0 won with ${stars} stars, level 1 revealed, back on the title, quit")
