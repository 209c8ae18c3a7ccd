# Every battle map in every play mode is lost when the player builds nothing: the waves come on their own,
# and after 1500 s of game time the defeat panel shows and the save holds no star and no level result.
# Each level and mode is its own test so that they run in parallel.
#
# Included by the tests' CMakeLists it adds one test per level and mode; run with -P it is the check itself.
include(${CMAKE_CURRENT_LIST_DIR}/common/battle_checks.cmake)
if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_battle_tests(no_defence no_defence "${battle_levels}")
  return()
endif()

set(settings ${OUT}.settings.plist)
# A backup left by an earlier run would be restored in place of the missing file.
file(GLOB old ${settings}*)
file(REMOVE ${OUT}.json ${old})
execute_process(COMMAND ${OSTRAKAL} --headless --battle ${LEVEL}:${MODE} --seconds 1500 --seed 1
                        --dump-scene ${OUT}.json --settings ${settings}
                RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
check_clean_run(${rc} "${log}" "the battle")

file(READ ${OUT}.json json)
string(JSON mapClass GET "${json}" scene children 0 class)
if(NOT mapClass STREQUAL "Level${LEVEL}")
  message(FATAL_ERROR "battle map is '${mapClass}', not Level${LEVEL}:\n${log}")
endif()
string(REGEX MATCH "\"class\"[ ]*:[ ]*\"Failure\"" lost "${json}")
string(REGEX MATCH "\"class\"[ ]*:[ ]*\"Victory\"" won "${json}")
if(NOT lost OR won)
  message(FATAL_ERROR "level ${LEVEL} mode ${MODE} is not lost without a defence after 1500 s "
                      "(defeat panel: '${lost}', victory panel: '${won}'):\n${log}")
endif()

file(READ ${settings} saved)
# The slot is new, so no level may have a result (the 17th map records under level 15's number).
foreach(key "Slot1_Level_" "Slot1_Star<")
  string(FIND "${saved}" "<key>${key}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "a lost battle saved a '${key}' key:\n${saved}")
  endif()
endforeach()
message(STATUS "level ${LEVEL} mode ${MODE}: lost without a defence")
