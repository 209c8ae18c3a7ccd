# A scripted headless battle: level 0 in campaign mode for 120 s with no towers. The monsters walk, the
# lives run out at the exit and the battle ends in defeat with the defeat panel over the HUD.
#
# Included by the tests' CMakeLists it adds the test; run with -P it is the check itself.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_test(NAME host.battle_defeat
    COMMAND ${CMAKE_COMMAND} -DOSTRAKAL=$<TARGET_FILE:ostrakal> -DOUT=${CMAKE_CURRENT_BINARY_DIR}/battle_dump.json
            -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(host.battle_defeat PROPERTIES
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy;OSTRAKAL_SETTINGS_TEST=1")
  return()
endif()

file(REMOVE ${OUT} ${OUT}.settings.plist)
execute_process(COMMAND ${OSTRAKAL} --headless --battle 0:0 --seconds 120 --dump-scene ${OUT}
                        --settings ${OUT}.settings.plist
                RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ostrakal exited with ${rc}:\n${log}")
endif()
file(READ ${OUT} json)

function(expect_equal what actual expected)
  if(NOT "${actual}" STREQUAL "${expected}")
    message(FATAL_ERROR "${what}: expected '${expected}', got '${actual}'")
  endif()
endfunction()

string(JSON paused GET "${json}" paused)
expect_equal("engine paused by the defeat panel" "${paused}" "ON")
string(JSON sceneClass GET "${json}" scene class)
expect_equal("running scene" "${sceneClass}" "GameScene")
string(JSON mapClass GET "${json}" scene children 0 class)
expect_equal("battle map" "${mapClass}" "Level0")
string(JSON hudClass GET "${json}" scene children 1 class)
expect_equal("HUD" "${hudClass}" "PlayerStateMenu")

# Monsters were spawned onto the map and walked off their spawn points.
string(JSON mapChildren LENGTH "${json}" scene children 0 children)
math(EXPR lastMapChild "${mapChildren} - 1")
set(monsters 0)
foreach(i RANGE ${lastMapChild})
  string(JSON cls GET "${json}" scene children 0 children ${i} class)
  if(cls MATCHES "^(Thug|Wolf|Raider)$")
    math(EXPR monsters "${monsters} + 1")
  endif()
endforeach()
if(monsters LESS 10)
  message(FATAL_ERROR "only ${monsters} monsters on the map")
endif()

# The defeat panel lies on the HUD at z 99, and the HUD's top bar reads 0 lives and a running wave.
string(JSON hudChildren LENGTH "${json}" scene children 1 children)
math(EXPR lastHudChild "${hudChildren} - 1")
set(failure OFF)
set(lives "")
set(wave "")
foreach(i RANGE ${lastHudChild})
  string(JSON cls GET "${json}" scene children 1 children ${i} class)
  string(JSON z GET "${json}" scene children 1 children ${i} z)
  if(cls STREQUAL "Failure" AND z EQUAL 99)
    set(failure ON)
  endif()
  string(JSON frame ERROR_VARIABLE noFrame GET "${json}" scene children 1 children ${i} frame)
  if(NOT noFrame AND frame STREQUAL "hud_background.png")
    string(JSON lives GET "${json}" scene children 1 children ${i} children 0 text)
    string(JSON wave GET "${json}" scene children 1 children ${i} children 2 text)
  endif()
endforeach()
if(NOT failure)
  message(FATAL_ERROR "no defeat panel on the HUD")
endif()
expect_equal("lives shown" "${lives}" "0")
if(NOT wave MATCHES "^WAVE [1-9][0-9]*/[0-9]+$")
  message(FATAL_ERROR "wave label reads '${wave}'")
endif()
message(STATUS "defeat with ${monsters} monsters on the map, ${wave}")
