# The executable, headless: a clean run writes valid JSON, a bad flag fails with a message.
add_test(NAME host.headless_dump
  COMMAND ${CMAKE_COMMAND} -DOSTRAKAL=$<TARGET_FILE:ostrakal> -DOUT=${CMAKE_CURRENT_BINARY_DIR}/host_dump.json
          -P ${CMAKE_CURRENT_LIST_DIR}/checks/check_dump.cmake)
add_test(NAME host.bad_flag COMMAND ostrakal --no-such-flag)
set_tests_properties(host.bad_flag PROPERTIES WILL_FAIL TRUE)
add_test(NAME host.bad_script COMMAND ostrakal --headless --frames 2 --script ${CMAKE_CURRENT_LIST_DIR}/checks/bad_script.txt)
set_tests_properties(host.bad_script PROPERTIES WILL_FAIL TRUE)
set_tests_properties(host.headless_dump host.bad_flag host.bad_script PROPERTIES
  ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy;OSTRAKAL_SETTINGS_TEST=1")
