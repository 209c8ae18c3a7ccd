# A scripted headless battle won with towers: level 0 in campaign mode, the script level0_win.txt taps build
# spots and ring icons to build archer towers, the towers kill the monsters and the battle is won. The save
# slot's settings file is seeded with the archers' star upgrades; afterwards it holds the level's star value
# and the next level is open.
#
# Disabled until the first map places its build spots and a `--battle` run plays in save slot 1 (the
# in-process twin, LevelZeroBattleTest, places the spots itself and runs meanwhile).
#
# Included by the tests' CMakeLists it adds the test; run with -P it is the check itself.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_test(NAME host.towers_win
    COMMAND ${CMAKE_COMMAND} -DOSTRAKAL=$<TARGET_FILE:ostrakal> -DOUT=${CMAKE_CURRENT_BINARY_DIR}/towers_win
            -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/level0_win.txt -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(host.towers_win PROPERTIES DISABLED TRUE
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy;OSTRAKAL_SETTINGS_TEST=1")
  return()
endif()

set(settings ${OUT}.settings.plist)
file(REMOVE ${settings} ${OUT}.json)
set(seed "")
foreach(row 0 1 2 3)
  string(APPEND seed "\t\t<key>Slot1_${row}_0_Upgraded</key>\n\t\t<integer>1</integer>\n")
endforeach()
file(WRITE ${settings} "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">
<plist version=\"1.0\">
\t<dict>
${seed}\t</dict>
</plist>
")

execute_process(COMMAND ${OSTRAKAL} --headless --battle 0:0 --seconds 300 --script ${SCRIPT} --settings ${settings}
                        --dump-scene ${OUT}.json
                RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ostrakal exited with ${rc}:\n${log}")
endif()

file(READ ${settings} saved)
# The value of an integer key of the saved property list, or "" when the key is missing.
function(saved_integer key out)
  string(REGEX MATCH "<key>${key}</key>[ \t\r\n]*<integer>([0-9]+)</integer>" found "${saved}")
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

saved_integer("Slot1_Level_0_star" stars)
if(stars STREQUAL "" OR stars LESS 1 OR stars GREATER 3)
  message(FATAL_ERROR "no campaign star value for level 0 (got '${stars}'):\n${log}")
endif()
saved_integer("Slot1_NewDown" opened)
if(NOT opened STREQUAL "1")
  message(FATAL_ERROR "level 1 is not open (Slot1_NewDown '${opened}')")
endif()

file(READ ${OUT}.json json)
string(REGEX MATCH "\"class\"[ ]*:[ ]*\"Victory\"" victory "${json}")
if(NOT victory)
  message(FATAL_ERROR "no victory panel in the final scene")
endif()
message(STATUS "level 0 won with ${stars} stars")
