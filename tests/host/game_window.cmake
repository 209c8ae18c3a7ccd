# The real game in a window under a virtual X server: loading, then the title, a screenshot at the end.
# Skipped (not failed) where xvfb-run is not installed. Leak checking is off for this run: the GL driver under
# Xvfb leaves allocations in modules it unloads at exit, which LeakSanitizer cannot attribute or suppress;
# the game's own leaks are checked by every headless test. SDL's X11 driver is asked for by name, so the game
# opens its window on the virtual display or fails (SDL does not fall back to an invisible driver then), and
# the run must say that its window is on the X11 driver.
add_test(NAME host.game_window_xvfb
  COMMAND sh -c "command -v xvfb-run >/dev/null 2>&1 || { echo 'xvfb-run not installed: skipped'; exit 77; }; rm -f \"$1\"; xvfb-run -a -s '-screen 0 1280x720x24' \"$0\" --windowed 1138x640 --mute --frames 120 --screenshot \"$1\" --settings \"$1.settings.plist\" > \"$1.log\" 2>&1; rc=\$?; cat \"$1.log\"; test \$rc -eq 0 && grep -q 'window on video driver x11' \"$1.log\" && test -s \"$1\""
          $<TARGET_FILE:ostrakal> ${CMAKE_CURRENT_BINARY_DIR}/game_window.png)
set_tests_properties(host.game_window_xvfb PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120
  ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=x11;ASAN_OPTIONS=detect_leaks=0")
