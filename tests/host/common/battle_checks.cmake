# Helpers the scripted battle tests share: include it from a test script (where the tests are added, for
# add_battle_tests and battle_levels; under -P, for the checks).

# How many nodes of `class` a scene dump holds.
function(count_class json class out)
  string(REGEX MATCHALL "\"class\"[ ]*:[ ]*\"${class}\"" found "${json}")
  list(LENGTH found n)
  set(${out} ${n} PARENT_SCOPE)
endfunction()

# Writes the settings file `settings`: slot 1 started, with every star upgrade of the four tower lines bought.
function(write_upgraded_slot settings)
  set(keys "")
  foreach(row RANGE 4)
    foreach(column RANGE 3)
      string(APPEND keys "<key>Slot1_${row}_${column}_Upgraded</key><integer>1</integer>\n")
    endforeach()
  endforeach()
  file(WRITE ${settings} "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">
<plist version=\"1.0\"><dict>
<key>Slot1</key><integer>1</integer>
${keys}</dict></plist>
")
endfunction()

# Reads the scene dump `${OUT}.<name>.json` into `out`; a missing one fails the test with the game's output
# (`log`, as the caller's execute_process left it).
function(read_dump name out)
  if(NOT EXISTS ${OUT}.${name}.json)
    message(FATAL_ERROR "no scene dump '${name}' (the game ended early?):\n${log}")
  endif()
  file(READ ${OUT}.${name}.json json)
  set(${out} "${json}" PARENT_SCOPE)
endfunction()

# The battle maps: the campaign's sixteen and the 17th.
set(battle_levels 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16)

# Adds the test host.<name>_<level>_<mode> for each level of `levels` and each mode 0 to 2, or each mode given
# after `levels` (include this file where the tests are added). Each runs the file that calls this with -P,
# with OSTRAKAL, LEVEL, MODE and OUT (<build folder>/<stem>_<level>_<mode>) set, headless on the dummy drivers.
function(add_battle_tests name stem levels)
  set(modes 0 1 2)
  if(ARGN)
    set(modes ${ARGN})
  endif()
  foreach(level IN LISTS levels)
    foreach(mode IN LISTS modes)
      add_test(NAME host.${name}_${level}_${mode}
        COMMAND ${CMAKE_COMMAND} -DOSTRAKAL=$<TARGET_FILE:ostrakal> -DLEVEL=${level} -DMODE=${mode}
                -DOUT=${CMAKE_CURRENT_BINARY_DIR}/${stem}_${level}_${mode} -P ${CMAKE_CURRENT_LIST_FILE})
      set_tests_properties(host.${name}_${level}_${mode} PROPERTIES
        ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy;OSTRAKAL_SETTINGS_TEST=1")
    endforeach()
  endforeach()
endfunction()

# Fails the test unless the game exited with 0 and its output (`log`) holds no error or sanitizer line, nor
# any of the further texts given after `what`, which names the run in the message.
function(check_clean_run rc log what)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what}: ostrakal exited with ${rc}:\n${log}")
  endif()
  foreach(fault "[error]" "runtime error" "AddressSanitizer" "LeakSanitizer" ${ARGN})
    string(FIND "${log}" "${fault}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${what} logged '${fault}':\n${log}")
    endif()
  endforeach()
endfunction()

# The text of label `index` of the battle HUD's top bar in a scene dump (0 lives, 1 gold, 2 the wave), or "".
function(hud_top_bar json index out)
  set(text "")
  string(JSON hudChildren ERROR_VARIABLE missing LENGTH "${json}" scene children 1 children)
  if(NOT missing AND hudChildren GREATER 0)
    math(EXPR last "${hudChildren} - 1")
    foreach(i RANGE ${last})
      string(JSON frame ERROR_VARIABLE noFrame GET "${json}" scene children 1 children ${i} frame)
      if(NOT noFrame AND frame STREQUAL "hud_background.png")
        string(JSON text GET "${json}" scene children 1 children ${i} children ${index} text)
      endif()
    endforeach()
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
