# A scripted headless battle won with towers: level 0 in campaign mode on a fresh save slot, the script
# level0_win.txt taps build spots and ring icons to build level-1 archer towers (the first map allows no
# upgrades), the towers kill the monsters, their rewards pay for four more towers and the battle is won.
# Afterwards the slot's settings file holds the level's star value and the next level is open.
#
# Included by the tests' CMakeLists it adds the test; run with -P it is the check itself.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_test(NAME host.towers_win
    COMMAND ${CMAKE_COMMAND} -DOSTRAKAL=$<TARGET_FILE:ostrakal> -DOUT=${CMAKE_CURRENT_BINARY_DIR}/towers_win
            -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/level0_win.txt -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(host.towers_win PROPERTIES
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy;OSTRAKAL_SETTINGS_TEST=1")
  return()
endif()

# The script's own dump (after the first builds) is written next to OUT, in the working directory.
get_filename_component(dir ${OUT} DIRECTORY)
set(settings ${OUT}.settings.plist)
set(start_dump ${dir}/towers_win.start.json)
file(REMOVE ${settings} ${OUT}.json ${start_dump})

execute_process(COMMAND ${OSTRAKAL} --headless --battle 0:0 --seconds 300 --script ${SCRIPT} --settings ${settings}
                        --dump-scene ${OUT}.json
                WORKING_DIRECTORY ${dir}
                RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ostrakal exited with ${rc}:\n${log}")
endif()

# The number of archer towers in a scene dump.
function(archer_towers file out)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "no scene dump ${file}:\n${log}")
  endif()
  file(READ ${file} json)
  string(REGEX MATCHALL "\"class\"[ ]*:[ ]*\"SimpleArrowTowerlvl1\"" found "${json}")
  list(LENGTH found n)
  set(${out} ${n} PARENT_SCOPE)
endfunction()

# The start gold buys five towers; the other four are paid by the rewards.
archer_towers(${start_dump} first)
if(NOT first EQUAL 5)
  message(FATAL_ERROR "${first} archer towers after the first builds, expected 5:\n${log}")
endif()
archer_towers(${OUT}.json last)
if(NOT last EQUAL 9)
  message(FATAL_ERROR "${last} archer towers at the end, expected 9 (the rewards did not pay):\n${log}")
endif()

file(READ ${OUT}.json json)
string(REGEX MATCH "\"class\"[ ]*:[ ]*\"Victory\"" victory "${json}")
if(NOT victory)
  message(FATAL_ERROR "no victory panel in the final scene:\n${log}")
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
saved_integer("Slot1_Star" total)
if(NOT total STREQUAL stars)
  message(FATAL_ERROR "the slot's star count '${total}' is not level 0's ${stars}")
endif()
saved_integer("Slot1_NewDown" opened)
if(NOT opened STREQUAL "1")
  message(FATAL_ERROR "level 1 is not open (Slot1_NewDown '${opened}')")
endif()
message(STATUS "level 0 won with ${stars} stars")
