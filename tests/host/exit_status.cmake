# Runs that must fail: each case runs the executable and expects its exit status and a message on stderr,
# and leaves the path it was given as it was.
#
# Included by the tests' CMakeLists it adds the test; run with -P it is the check itself.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_test(NAME host.exit_status
    COMMAND ${CMAKE_COMMAND} -DOSTRAKAL=$<TARGET_FILE:ostrakal> -DDIR=${CMAKE_CURRENT_BINARY_DIR}/exit_status
            -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(host.exit_status PROPERTIES
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy;OSTRAKAL_SETTINGS_TEST=1")
  return()
endif()

file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR}/folder)
set(settings --settings ${DIR}/settings.plist)

# case(<name> <expected status> <stderr regex> <args...>)
function(case name status pattern)
  execute_process(COMMAND ${OSTRAKAL} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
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
