# Runs that must fail: each case runs the executable and expects its exit status and a message on stderr,
# and leaves the path it was given as it was.
#
# Included by the tests' CMakeLists it adds the test; run with -P it is the check itself.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_test(NAME host.exit_status
    COMMAND ${CMAKE_COMMAND} -DOSTRAKAL=$<TARGET_FILE:ostrakal> -DDIR=${CMAKE_CURRENT_BINARY_DIR}/exit_status
            -DASSETS=${CMAKE_BINARY_DIR}/assets -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(host.exit_status PROPERTIES
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy;OSTRAKAL_SETTINGS_TEST=1")
  return()
endif()

file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR}/folder)
set(settings --settings ${DIR}/settings.plist)

# case(<name> <expected status> <stderr regex> <args...>), run through ${launcher} when it is set.
function(case name status pattern)
  execute_process(COMMAND ${launcher} ${OSTRAKAL} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc STREQUAL "${status}")
    message(SEND_ERROR "${name}: expected status ${status}, got ${rc}\n${err}")
  elseif(NOT err MATCHES "${pattern}")
    message(SEND_ERROR "${name}: stderr does not match '${pattern}':\n${err}")
  else()
    message(STATUS "${name}: ${rc}")
  endif()
endfunction()

case("settings is a folder" 2 "bad --settings" --headless --frames 2 --settings ${DIR}/folder)
if(NOT IS_DIRECTORY ${DIR}/folder OR EXISTS ${DIR}/folder.corrupt)
  message(SEND_ERROR "the settings folder was moved")
endif()

# Steps and frame counts.
case("step too short" 2 "bad --dt" --headless --dt 1e-9 --seconds 2 ${settings})
case("too many frames" 2 "too many frames" --headless --seconds 1e6 --dt 0.0001 ${settings})

# The frame log: only in a window, and only to a file that can be written (checked before the window opens).
case("frame log headless" 2 "--frame-log works only in a window" --headless --frames 2 --frame-log ${DIR}/frames.txt
     ${settings})
case("frame log is a folder" 2 "bad --frame-log" --frames 2 --frame-log ${DIR}/folder ${settings})

# Scripts: only a bounded regular file.
execute_process(COMMAND mkfifo ${DIR}/fifo)
case("script is a folder" 2 "not a regular file" --headless --frames 2 --script ${DIR}/folder ${settings})
case("script is a FIFO" 2 "not a regular file" --headless --frames 2 --script ${DIR}/fifo ${settings})
case("script is endless" 2 "not a regular file" --headless --frames 2 --script /dev/zero ${settings})

# A missing asset folder, a battle that cannot be built, a final save that fails.
case("assets folder missing" 2 "bad --assets" --headless --frames 2 --assets ${DIR}/no-such-folder ${settings})
file(GLOB assets RELATIVE ${ASSETS} ${ASSETS}/*)
file(MAKE_DIRECTORY ${DIR}/assets)
foreach(name ${assets})
  if(NOT name STREQUAL "level3_paths.plist")
    file(CREATE_LINK ${ASSETS}/${name} ${DIR}/assets/${name} SYMBOLIC)
  endif()
endforeach()
case("battle refused" 1 "battle 3:0 could not be built" --headless --seconds 2 --battle 3:0 --assets ${DIR}/assets
     ${settings})
file(MAKE_DIRECTORY ${DIR}/unsaved.plist.tmp)
case("final save failed" 1 "could not be saved" --headless --seconds 2 --battle 0:0 --settings ${DIR}/unsaved.plist)

# Under a file-size limit (2 KiB) a write that passes it fails like any failed write: the error is named, the
# status is 1, the previous settings file stays whole and no temp file is left. (Unless the game ignores
# SIGXFSZ, the signal kills it without a word.)
set(launcher sh -c "ulimit -f 2 && exec \"$0\" \"$@\"")
string(REPEAT "x" 3000 long)
set(previous "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>\
<key>Slot1</key><integer>1</integer><key>note</key><string>${long}</string></dict></plist>")
file(WRITE ${DIR}/limited.plist "${previous}")
# Starting slot 2 changes the settings, so the run writes them.
case("settings past a file-size limit" 1 "File too large.*could not be saved" --headless --battle 0:0 --slot 2
     --seconds 1 --settings ${DIR}/limited.plist)
file(READ ${DIR}/limited.plist kept)
file(GLOB left ${DIR}/limited.plist*.tmp)
if(NOT kept STREQUAL previous OR left)
  message(SEND_ERROR "the settings file was changed or a temp file left: ${left}")
endif()
case("scene dump past a file-size limit" 1 "File too large" --headless --battle 0:0 --seconds 1
     --dump-scene ${DIR}/dump.json ${settings})
