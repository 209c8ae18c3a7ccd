# Scripted headless battles won with archer towers, each on a fresh save slot in campaign mode:
# - level 0: level0_win.txt taps build spots and ring icons to build level-1 archer towers (the first map
#   allows no upgrades), the towers kill the monsters, their rewards pay for four more towers;
# - level 1: level1_win.txt builds five towers along its roads, then more and two upgrades from the
#   rewards, against thugs, wolves and raiders (the wolves are hit walking every way).
# Afterwards the slot's settings file holds the level's star value and the next level is open.
#
# Included by the tests' CMakeLists it adds the tests; run with -P it is the check itself.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  function(add_win_test name level seconds first last)
    add_test(NAME ${name}
      COMMAND ${CMAKE_COMMAND} -DOSTRAKAL=$<TARGET_FILE:ostrakal> -DOUT=${CMAKE_CURRENT_BINARY_DIR}/level${level}_win
              -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/level${level}_win.txt -DLEVEL=${level} -DSECONDS=${seconds}
              -DFIRST=${first} -DLAST=${last} -P ${CMAKE_CURRENT_LIST_FILE})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy;OSTRAKAL_SETTINGS_TEST=1")
  endfunction()
  # level, seconds, archer towers after the first builds, archer towers at the end
  add_win_test(host.towers_win 0 300 5 9)
  add_win_test(host.towers_win_level1 1 330 5 12)
  return()
endif()

# The script's own dump (after the first builds) is written next to OUT, in the working directory.
get_filename_component(dir ${OUT} DIRECTORY)
set(settings ${OUT}.settings.plist)
get_filename_component(stem ${OUT} NAME)
set(start_dump ${dir}/${stem}.start.json)
file(REMOVE ${settings} ${OUT}.json ${start_dump})

execute_process(COMMAND ${OSTRAKAL} --headless --battle ${LEVEL}:0 --seconds ${SECONDS} --script ${SCRIPT} --settings ${settings}
                        --dump-scene ${OUT}.json
                WORKING_DIRECTORY ${dir}
                RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ostrakal exited with ${rc}:\n${log}")
endif()

# The number of archer towers (any level) in a scene dump.
function(archer_towers file out)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "no scene dump ${file}:\n${log}")
  endif()
  file(READ ${file} json)
  string(REGEX MATCHALL "\"class\"[ ]*:[ ]*\"SimpleArrowTowerlvl[123]\"" found "${json}")
  list(LENGTH found n)
  set(${out} ${n} PARENT_SCOPE)
endfunction()

# The start gold buys the first towers; the others are paid by the rewards.
archer_towers(${start_dump} first)
if(NOT first EQUAL FIRST)
  message(FATAL_ERROR "${first} archer towers after the first builds, expected ${FIRST}:\n${log}")
endif()
archer_towers(${OUT}.json last)
if(NOT last EQUAL LAST)
  message(FATAL_ERROR "${last} archer towers at the end, expected ${LAST} (the rewards did not pay):\n${log}")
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

saved_integer("Slot1_Level_${LEVEL}_star" stars)
if(stars STREQUAL "" OR stars LESS 1 OR stars GREATER 3)
  message(FATAL_ERROR "no campaign star value for level ${LEVEL} (got '${stars}'):\n${log}")
endif()
saved_integer("Slot1_Star" total)
if(NOT total STREQUAL stars)
  message(FATAL_ERROR "the slot's star count '${total}' is not level ${LEVEL}'s ${stars}")
endif()
saved_integer("Slot1_NewDown" opened)
math(EXPR next "${LEVEL} + 1")
if(NOT opened STREQUAL "${next}")
  message(FATAL_ERROR "level ${next} is not open (Slot1_NewDown '${opened}')")
endif()
message(STATUS "level ${LEVEL} won with ${stars} stars")
