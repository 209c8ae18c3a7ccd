# The desktop window under a virtual X server: the window opens, a scripted click reaches a button and a
# screenshot is taken. Skipped (not failed) where xvfb-run is not installed. The window tests have their
# own binary, run only through this entry, on SDL's X11 driver (no fallback to an invisible one): the test
# checks that its window is an X11 window on a display. Leak checking is off as for the game's window run:
# Xlib and the GL driver keep allocations LeakSanitizer cannot attribute; the headless tests check ours.
add_executable(host_window_tests ${CMAKE_CURRENT_LIST_DIR}/window/DesktopHostWindowTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/WindowSystem.cpp)
target_link_libraries(host_window_tests PRIVATE testsupport hostlib ostrakal_warnings)
add_test(NAME host.desktop_xvfb
  COMMAND sh -c "command -v xvfb-run >/dev/null 2>&1 || { echo 'xvfb-run not installed: skipped'; exit 77; }; exec xvfb-run -a -s '-screen 0 1280x720x24' \"$0\" --gtest_filter='DesktopHostWindow.*'"
          $<TARGET_FILE:host_window_tests>)
set_tests_properties(host.desktop_xvfb PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120
  ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=x11;ASAN_OPTIONS=detect_leaks=0")
