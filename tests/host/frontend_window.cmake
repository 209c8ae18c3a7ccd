# The front end in a real window under a virtual X server: the title, the campaign map after slot 1 is
# started and the briefing of level 0, each screenshot checked at a few pixels (the logo, the title's
# background, the map's desert and meadow, the briefing's board and the tiles above it). Skipped (not failed) where
# xvfb-run is not installed. It uses the X11 driver, and leak checking is off as for the game's other window
# run (the GL driver).
set(shots ${CMAKE_CURRENT_BINARY_DIR}/frontend_window)
file(WRITE ${shots}.script.txt
"1.50 shot ${shots}.title.png
2.00 tap 600 320
2.60 tap 295 280
5.50 shot ${shots}.map.png
6.00 tap 280 366
6.50 shot ${shots}.briefing.png
")
add_executable(frontend_shots ${CMAKE_CURRENT_LIST_DIR}/window/FrontEndShots.cpp)
target_link_libraries(frontend_shots PRIVATE hostlib ostrakal_warnings)
# Window pixels of the 1138 x 640 window (the 1200 x 640 screen at 0.948, 16 pixels of bar above).
set(title_probes "420,60,192,138,48 140,300,106,138,176")
set(map_probes "265,476,232,204,142 626,277,127,166,78")
set(briefing_probes "700,300,214,190,140 700,20,90,64,48")
add_test(NAME host.frontend_window_xvfb
  COMMAND sh -c "command -v xvfb-run >/dev/null 2>&1 || { echo 'xvfb-run not installed: skipped'; exit 77; }; \
rm -f \"$2\".*.png \"$2\".settings.plist*; \
xvfb-run -a -s '-screen 0 1280x720x24' \"$0\" --windowed 1138x640 --mute --seconds 7 --script \"$2\".script.txt --settings \"$2\".settings.plist \
&& \"$1\" \"$2\".title.png ${title_probes} && \"$1\" \"$2\".map.png ${map_probes} && \"$1\" \"$2\".briefing.png ${briefing_probes}"
          $<TARGET_FILE:ostrakal> $<TARGET_FILE:frontend_shots> ${shots})
set_tests_properties(host.frontend_window_xvfb PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120
  ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=x11;ASAN_OPTIONS=detect_leaks=0")
