# Every battle map in every play mode, headless: the battle is built, its first wave is released and it
# runs 60 s of game time without a fault.
#
# Included by the tests' CMakeLists it adds one test per level and mode; run with -P it is the check itself.
include(${CMAKE_CURRENT_LIST_DIR}/common/battle_checks.cmake)
if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_battle_tests(level level "${battle_levels}")
  return()
endif()

# A backup left by an earlier run would be restored in place of the missing file.
file(GLOB old ${OUT}.settings.plist*)
file(REMOVE ${OUT}.json ${old})
execute_process(COMMAND ${OSTRAKAL} --headless --battle ${LEVEL}:${MODE} --seconds 60 --seed 1 --dump-scene ${OUT}.json
                        --settings ${OUT}.settings.plist
                RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
check_clean_run(${rc} "${log}" "the battle" "cannot be played" "could not be")
file(READ ${OUT}.json json)

string(JSON sceneClass GET "${json}" scene class)
if(NOT sceneClass STREQUAL "GameScene")
  message(FATAL_ERROR "running scene is '${sceneClass}', not the battle:\n${log}")
endif()
string(JSON mapClass GET "${json}" scene children 0 class)
if(NOT mapClass STREQUAL "Level${LEVEL}")
  message(FATAL_ERROR "battle map is '${mapClass}', not Level${LEVEL}")
endif()

# The HUD's top bar shows a released wave.
hud_top_bar("${json}" 2 wave)
if(NOT wave MATCHES "^WAVE [1-9][0-9]*/[0-9]+$")
  message(FATAL_ERROR "no wave released in 60 s: the wave label reads '${wave}'")
endif()
message(STATUS "level ${LEVEL} mode ${MODE}: ${wave}")
