# The layout check (tools/layoutcheck): every screen and panel of the game, visited headless and settled, has
# its texts on screen, on their boards, apart from each other and uncovered. It runs its journeys four at a
# time and names each broken rule with the text, the screen and the node.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(layout_check_jobs 4)
add_test(NAME host.layout_check
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/layoutcheck/layout_check.py
          --ostrakal $<TARGET_FILE:ostrakal> --screens $<TARGET_FILE:ostrakal_screens>
          --assets ${CMAKE_BINARY_DIR}/assets --manifest ${CMAKE_SOURCE_DIR}/assets/manifest
          --out ${CMAKE_CURRENT_BINARY_DIR}/layout_check --jobs ${layout_check_jobs})
set_tests_properties(host.layout_check PROPERTIES PROCESSORS ${layout_check_jobs} TIMEOUT 300
  ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy;OSTRAKAL_SETTINGS_TEST=1")
