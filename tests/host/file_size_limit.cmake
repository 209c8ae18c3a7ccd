# Under a file-size limit (ulimit -f) a write that passes it fails like any other failed write: the game
# names the error, exits 1, keeps the previous settings file whole and leaves no temp file. Without the
# signal ignored the kernel's SIGXFSZ would kill it silently.
#
# Included by the tests' CMakeLists it adds the test; run with -P it is the check itself.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_test(NAME host.file_size_limit
    COMMAND ${CMAKE_COMMAND} -DOSTRAKAL=$<TARGET_FILE:ostrakal> -DOUT=${CMAKE_CURRENT_BINARY_DIR}/file_size_limit
            -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(host.file_size_limit PROPERTIES
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy;OSTRAKAL_SETTINGS_TEST=1")
  return()
endif()

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(settings ${OUT}/settings.plist)
# A file larger than the limit (2 KiB), so that every write of it passes the limit; reading is not limited.
string(REPEAT "x" 3000 long)
set(previous "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>\
<key>Slot1</key><integer>1</integer><key>Slot1_Gem</key><integer>5000</integer>\
<key>note</key><string>${long}</string></dict></plist>")
file(WRITE ${settings} "${previous}")

# limited(<name> <stderr regex> <args...>): runs the game under the limit and expects status 1.
function(limited name pattern)
  execute_process(COMMAND sh -c "ulimit -f 2 && exec \"$0\" \"$@\"" ${OSTRAKAL} ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc STREQUAL "1")
    message(SEND_ERROR "${name}: expected status 1, got ${rc}\n${err}")
  elseif(NOT err MATCHES "${pattern}")
    message(SEND_ERROR "${name}: stderr does not match '${pattern}':\n${err}")
  else()
    message(STATUS "${name}: ${rc}")
  endif()
endfunction()

# Starting slot 2 changes the settings, so the run writes them.
limited("settings write" "File too large.*could not be saved" --headless --battle 0:0 --slot 2 --seconds 1
        --settings ${settings})
file(READ ${settings} kept)
if(NOT kept STREQUAL previous)
  message(SEND_ERROR "the previous settings file was changed")
endif()
file(GLOB left ${OUT}/*.tmp)
if(left)
  message(SEND_ERROR "temp files left: ${left}")
endif()

limited("scene dump" "File too large" --headless --battle 0:0 --seconds 1 --dump-scene ${OUT}/dump.json
        --settings ${OUT}/dump-settings.plist)
