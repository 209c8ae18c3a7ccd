# The map menu's screens on the road into a battle, headless: on a slot seeded with 3 stars and 300 gems,
# the upgrade tree buys IMPROVED AIM, the shop buys two sphere bombs and an ice bomb, the hero room buys
# and chooses VALDRIN; then level 0's briefing starts the battle, an archer tower goes up and is tapped.
# The dumps show each screen, the tower's range ring at the upgraded reach (190 instead of 160), the
# backpack's counts and VALDRIN (not KESTRUN) on the battle map; afterwards the settings hold what was
# bought.
#
# Included by the tests' CMakeLists it adds the test; run with -P it is the check itself.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_test(NAME host.screens_journey
    COMMAND ${CMAKE_COMMAND} -DOSTRAKAL=$<TARGET_FILE:ostrakal> -DOUT=${CMAKE_CURRENT_BINARY_DIR}/screens_journey
            -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(host.screens_journey PROPERTIES
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy;OSTRAKAL_SETTINGS_TEST=1")
  return()
endif()

set(script ${OUT}.script.txt)
set(settings ${OUT}.settings.plist)
file(REMOVE ${script} ${settings} ${settings}.bak ${settings}.lock)
file(GLOB old_dumps ${OUT}.*.json)
if(old_dumps)
  file(REMOVE ${old_dumps})
endif()
file(WRITE ${settings} "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">
<plist version=\"1.0\">
\t<dict>
\t\t<key>Slot1</key>\n\t\t<integer>1</integer>
\t\t<key>Slot1_Gem</key>\n\t\t<integer>300</integer>
\t\t<key>Slot1_Star</key>\n\t\t<integer>3</integer>
\t\t<key>Slot1_StarLeft</key>\n\t\t<integer>3</integer>
\t\t<key>Slot1_hero_0_unlocked</key>\n\t\t<integer>1</integer>
\t\t<key>Slot1_HeroUsed</key>\n\t\t<string>KESTRUN</string>
\t</dict>
</plist>
")

# Screen points on the 1200 x 640 design screen. The map menu's buttons: hero 678, shop 838, upgrades 998,
# encyclopedia 1158, all at y 42. The battle's clock starts 2.35 s after the briefing's start is pressed
# (two thirds of the 2.0 s doors, then 1 s); its map sits 180 below the screen's origin.
file(WRITE ${script}
"1.50 tap 600 320
2.10 tap 295 280
5.50 dump ${OUT}.map.json
6.00 tap 998 42
6.30 tap 96 160
6.50 tap 984 147
6.80 dump ${OUT}.upgrades.json
7.00 tap 1092 45
7.50 tap 838 42
8.80 tap 861 310
9.00 tap 861 310
9.20 tap 385 125
9.40 tap 861 310
9.60 dump ${OUT}.shop.json
9.80 tap 1132 310
10.30 tap 678 42
10.60 tap 600 499
10.80 tap 300 64
11.10 tap 300 64
11.30 dump ${OUT}.heroes.json
11.50 tap 1104 563
12.00 dump ${OUT}.back_on_map.json
12.50 tap 280 366
13.00 tap 996 100
17.35 tap 475 350
17.65 tap 407.5 427.5
17.85 tap 407.5 427.5
18.50 tap 475 350
18.90 dump ${OUT}.battle.json
")

execute_process(COMMAND ${OSTRAKAL} --headless --seconds 19.2 --script ${script} --settings ${settings}
                RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ostrakal exited with ${rc}:\n${log}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/common/battle_checks.cmake)
function(expect_running what json cls depth)
  string(JSON got_depth GET "${json}" stackDepth)
  string(JSON scene GET "${json}" scene)
  string(FIND "${scene}" "\"class\" : \"${cls}\"" at)
  if(at LESS 0)
    string(FIND "${scene}" "\"class\": \"${cls}\"" at)
  endif()
  if(at LESS 0 OR NOT got_depth EQUAL depth)
    message(FATAL_ERROR "${what}: no ${cls} running at depth ${depth} (depth ${got_depth})")
  endif()
endfunction()
# The text of the first node named `name`, and whether it is visible.
function(node_text json name out)
  string(REGEX MATCH "\"name\"[ ]*:[ ]*\"${name}\"[^{}]*\"text\"[ ]*:[ ]*\"([^\"]*)\"" found "${json}")
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()
function(expect_named_text what json name text)
  node_text("${json}" ${name} got)
  if(NOT got STREQUAL text)
    message(FATAL_ERROR "${what}: ${name} reads '${got}', expected '${text}'")
  endif()
endfunction()

read_dump(map json)
expect_running("campaign map" "${json}" GameViewMenu 1)
read_dump(upgrades json)
expect_running("upgrade tree" "${json}" Upgrades 2)
expect_named_text("upgrade tree" "${json}" starsLeftLabel "2")
read_dump(shop json)
expect_running("shop" "${json}" ShopScene 2)
expect_named_text("shop" "${json}" gemLabel "285")
expect_named_text("shop" "${json}" stockLabel2 "2")
expect_named_text("shop" "${json}" stockLabel3 "1")
read_dump(heroes json)
expect_running("hero room" "${json}" HeroScene 2)
expect_named_text("hero room" "${json}" gemsLabel "85")
read_dump(back_on_map json)
expect_running("map after the screens" "${json}" GameViewMenu 1)
expect_named_text("map after the screens" "${json}" gemsLabel "85")

# The battle: the archer tower's panel shows its range ring at 190 / 160, and the backpack its counts.
read_dump(battle json)
expect_running("battle" "${json}" GameScene 1)
string(REGEX MATCH "\"class\"[ ]*:[ ]*\"Circle\"[^{}]*\"visible\"[ ]*:[ ]*true[^{}]*\"scaleX\"[ ]*:[ ]*([0-9.]+)" ring
       "${json}")
if(NOT ring)
  message(FATAL_ERROR "battle: no range ring shows:\n${log}")
endif()
set(scale "${CMAKE_MATCH_1}")
if(NOT scale MATCHES "^1\\.187")
  message(FATAL_ERROR "battle: the range ring's scale is ${scale}, expected 190 / 160 = 1.1875")
endif()
foreach(pair "Slot1_Shop_2=2" "Slot1_Shop_3=1" "Slot1_Shop_0=0")
  string(REPLACE "=" ";" kv ${pair})
  list(GET kv 0 key)
  list(GET kv 1 value)
  # The icon's count label is its first child.
  string(REGEX MATCH "\"name\"[ ]*:[ ]*\"${key}\"" found "${json}")
  string(FIND "${json}" "${found}" at)
  set(shown "")
  if(at GREATER -1)
    string(SUBSTRING "${json}" ${at} 2000 icon)
    string(REGEX MATCH "\"text\"[ ]*:[ ]*\"([0-9]+)\"" found "${icon}")
    set(shown "${CMAKE_MATCH_1}")
  endif()
  if(NOT shown STREQUAL value)
    message(FATAL_ERROR "battle: the backpack's ${key} shows '${shown}', expected ${value}")
  endif()
endforeach()

foreach(pair "Valdrin=1" "Kestrun=0")
  string(REPLACE "=" ";" kv ${pair})
  list(GET kv 0 cls)
  list(GET kv 1 expected)
  string(REGEX MATCHALL "\"class\"[ ]*:[ ]*\"${cls}\"" found "${json}")
  list(LENGTH found n)
  if(NOT n EQUAL expected)
    message(FATAL_ERROR "battle: ${n} ${cls} heroes on the map, expected ${expected}")
  endif()
endforeach()

file(READ ${settings} saved)
function(saved_value key out)
  string(REGEX MATCH "<key>${key}</key>[ \t\r\n]*<(integer|string)>([^<]*)</" found "${saved}")
  set(${out} "${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()
foreach(pair "Slot1_0_0_Upgraded=1" "Slot1_1_0_Upgraded=0" "Slot1_StarLeft=2" "Slot1_Gem=85" "Slot1_Shop_2=2"
             "Slot1_Shop_3=1" "Slot1_hero_1_unlocked=1" "Slot1_HeroUsed=VALDRIN")
  string(REPLACE "=" ";" kv ${pair})
  list(GET kv 0 key)
  list(GET kv 1 value)
  saved_value(${key} got)
  if(NOT got STREQUAL value)
    message(FATAL_ERROR "${key} is '${got}', expected ${value}")
  endif()
endforeach()
message(STATUS "screens journey: upgrade bought, ring at ${scale}, backpack 2 sphere bombs and 1 ice bomb, VALDRIN chosen and on the battle map")
