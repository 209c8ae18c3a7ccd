# A scripted headless battle on the first map that casts both spells and uses every backpack item, on a
# slot whose settings file was seeded with two of each item. Its scene dumps show the frozen monsters, the
# meteors falling on the road and the reinforcements fighting; afterwards every item's count in the
# settings file is one.
#
# Included by the tests' CMakeLists it adds the test; run with -P it is the check itself.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_test(NAME host.spells_battle
    COMMAND ${CMAKE_COMMAND} -DOSTRAKAL=$<TARGET_FILE:ostrakal> -DOUT=${CMAKE_CURRENT_BINARY_DIR}/spells_battle
            -DTEMPLATE=${CMAKE_CURRENT_LIST_DIR}/spells_battle.txt.in
            -DMANIFEST=${CMAKE_SOURCE_DIR}/assets/manifest/gui.txt -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(host.spells_battle PROPERTIES
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy;OSTRAKAL_SETTINGS_TEST=1")
  return()
endif()

# The width of a picture of the HUD's sheet, from the art manifest.
file(READ ${MANIFEST} manifest)
function(art_width frame out)
  string(REGEX MATCH "\n${frame} - ([0-9]+)x[0-9]+" found "${manifest}")
  if(NOT found)
    message(FATAL_ERROR "no ${frame} in ${MANIFEST}")
  endif()
  set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()
# The backpack panel's right edge is at 1200 - 60; item i's right edge 540 - 85 i from the panel's left.
art_width("backPack_hover.png" panel)
art_width("backPack_icons_0001.png" icon)
foreach(i RANGE 5)
  math(EXPR ITEM${i}_X "1140 - ${panel} + 540 - 85 * ${i} - ${icon} / 2")
endforeach()

get_filename_component(dir ${OUT} DIRECTORY)
set(settings ${OUT}.settings.plist)
set(script ${OUT}.txt)
file(REMOVE ${settings} ${OUT}.frozen.json ${OUT}.meteors.json ${OUT}.reinforcements.json ${OUT}.json)
configure_file(${TEMPLATE} ${script} @ONLY)

set(items "")
foreach(i RANGE 5)
  string(APPEND items "\t\t<key>Slot1_Shop_${i}</key>\n\t\t<integer>2</integer>\n")
endforeach()
file(WRITE ${settings} "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">
<plist version=\"1.0\">
\t<dict>
${items}\t</dict>
</plist>
")

execute_process(COMMAND ${OSTRAKAL} --headless --battle 0:0 --slot 1 --seconds 67 --script ${script}
                        --settings ${settings} --dump-scene ${OUT}.json
                WORKING_DIRECTORY ${dir}
                RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ostrakal exited with ${rc}:\n${log}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/common/battle_checks.cmake)
function(count json pattern out)
  string(REGEX MATCHALL "${pattern}" found "${json}")
  list(LENGTH found n)
  set(${out} ${n} PARENT_SCOPE)
endfunction()

# Frozen: the ice marks on the monsters and the frost frame at the screen's corners.
read_dump(frozen json)
count("${json}" "\"frame\"[ ]*:[ ]*\"freeze_creep_[0-9]+\\.png\"" marks)
count("${json}" "\"frame\"[ ]*:[ ]*\"freeze_gfx_corner\\.png\"" corners)
if(marks LESS 3 OR NOT corners EQUAL 4)
  message(FATAL_ERROR "after the ice rod: ${marks} frozen monsters (3 or more expected), ${corners} frost corners")
endif()

# The meteors in the air over the road.
read_dump(meteors json)
count("${json}" "\"class\"[ ]*:[ ]*\"FireBall\"" meteors)
count("${json}" "\"class\"[ ]*:[ ]*\"Smoke\"" puffs)
if(meteors LESS 3 OR puffs LESS 3)
  message(FATAL_ERROR "${meteors} meteors and ${puffs} smoke puffs while the shower falls")
endif()

# Both reinforcements on the map, at least one in its fight animation.
read_dump(reinforcements json)
count("${json}" "\"class\"[ ]*:[ ]*\"ReinforceSoldier[12]\"" soldiers)
count("${json}" "\"frame\"[ ]*:[ ]*\"reinforce_[BC]0_00(0[7-9]|1[0-2])\\.png\"" fighting)
if(NOT soldiers EQUAL 2 OR fighting LESS 1)
  message(FATAL_ERROR "${soldiers} reinforcements (2 expected), ${fighting} of them fighting")
endif()

# Every item was used once: the counts in the settings file went down from 2 to 1.
file(READ ${settings} saved)
foreach(i RANGE 5)
  string(REGEX MATCH "<key>Slot1_Shop_${i}</key>[ \t\r\n]*<integer>([0-9-]+)</integer>" found "${saved}")
  if(NOT CMAKE_MATCH_1 STREQUAL "1")
    message(FATAL_ERROR "item ${i}: count '${CMAKE_MATCH_1}' in the settings file, 1 expected:\n${log}")
  endif()
endforeach()
message(STATUS "spells battle: ${marks} frozen, ${meteors} meteors, ${soldiers} reinforcements (${fighting} fighting)")
