# The same script, seed and settings give the same game: a long level-9 battle in which every tower kind
# stands (level9_every_kind.txt, written by tools/refplay/plan.py with its "kinds" strategy: eight towers,
# one of each line and specialisation, raised through their three levels; with the hero, its skill, the spells
# and rally points) runs twice from the same settings file, and the final scene dumps and the saved settings
# files are equal byte for byte. The final scene shows all eight specialisations and the victory panel.
#
# Included by the tests' CMakeLists it adds the test; run with -P it is the check itself.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_test(NAME host.determinism
    COMMAND ${CMAKE_COMMAND} -DOSTRAKAL=$<TARGET_FILE:ostrakal> -DOUT=${CMAKE_CURRENT_BINARY_DIR}/determinism
            -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/level9_every_kind.txt -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(host.determinism PROPERTIES
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy;OSTRAKAL_SETTINGS_TEST=1")
  return()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/common/battle_checks.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/common/refplay_slot.cmake)
file(STRINGS ${SCRIPT} hero REGEX "^# hero: ")
string(REPLACE "# hero: " "" hero "${hero}")
file(STRINGS ${SCRIPT} seconds REGEX "^# seconds: [0-9]+$")
string(REPLACE "# seconds: " "" seconds "${seconds}")
math(EXPR seconds "${seconds} + 3")

foreach(run 1 2)
  set(dir ${OUT}/run${run})
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir})
  write_refplay_slot(${dir}/settings.plist 9 0 ${hero})
  execute_process(COMMAND ${OSTRAKAL} --headless --battle 9:0 --seconds ${seconds} --seed 1 --script ${SCRIPT}
                          --settings ${dir}/settings.plist --dump-scene ${dir}/final.json
                  WORKING_DIRECTORY ${dir}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run ${run}: ostrakal exited with ${rc}:\n${log}")
  endif()
  set(log${run} "${log}")
endforeach()

file(READ ${OUT}/run1/final.json json)
string(REGEX MATCH "\"class\"[ ]*:[ ]*\"Victory\"" won "${json}")
if(NOT won)
  message(FATAL_ERROR "the battle was not won, so it is not the long battle this test is about:\n${log1}")
endif()
# The towers are the children of their spots; the two barracks specialisations show in their pictures.
foreach(kind CossbowHunterTower TotemTower EarthquakeTower MechsTower NecromancerTower ArchMageTower)
  count_class("${json}" ${kind} n)
  if(NOT n EQUAL 1)
    message(FATAL_ERROR "the final scene holds ${n} ${kind}, not one")
  endif()
endforeach()
foreach(picture tower_assasins_layer1 tower_templars_layer1)
  string(FIND "${json}" "\"${picture}_" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no barracks shows ${picture} in the final scene")
  endif()
endforeach()

# Every file of the first run (final dump, settings and its side files) against the second's.
file(GLOB files RELATIVE ${OUT}/run1 ${OUT}/run1/*)
list(LENGTH files n)
if(n LESS 2)
  message(FATAL_ERROR "run 1 wrote only ${files}")
endif()
foreach(f ${files})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/run1/${f} ${OUT}/run2/${f} RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "two runs of the same script, seed and settings differ in ${f}")
  endif()
endforeach()
message(STATUS "two runs equal in ${n} files")
