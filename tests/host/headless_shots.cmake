# Headless screenshots: drawing only the captured frames gives the same pictures as drawing every frame,
# both at the end and from a script's shot lines, in a frame of the design size (1200 x 640).
#
# Included by the tests' CMakeLists it adds the test; run with -P it is the check itself.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_test(NAME host.headless_shots
    COMMAND ${CMAKE_COMMAND} -DOSTRAKAL=$<TARGET_FILE:ostrakal> -DOUT=${CMAKE_CURRENT_BINARY_DIR}/headless_shots
            -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(host.headless_shots PROPERTIES
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy;OSTRAKAL_SETTINGS_TEST=1")
  return()
endif()

file(MAKE_DIRECTORY ${OUT})
# The second shot shows the ring menu of a build spot tapped between the two.
file(WRITE ${OUT}/script.txt "0.50 shot mid.png\n1.00 tap 475 350\n1.50 shot late.png\n")
foreach(mode demand every)
  set(extra "")
  if(mode STREQUAL "every")
    set(extra --draw-every-frame)
  endif()
  file(MAKE_DIRECTORY ${OUT}/${mode})
  file(REMOVE ${OUT}/${mode}/end.png ${OUT}/${mode}/mid.png ${OUT}/${mode}/late.png ${OUT}/${mode}/settings.plist)
  execute_process(COMMAND ${OSTRAKAL} --headless --battle 0:0 --seconds 2 --script ${OUT}/script.txt
                          --screenshot end.png --settings settings.plist ${extra}
                  WORKING_DIRECTORY ${OUT}/${mode}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "ostrakal (${mode}) exited with ${rc}:\n${log}")
  endif()
endforeach()

foreach(shot end mid late)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/demand/${shot}.png ${OUT}/every/${shot}.png
                  RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${shot}.png differs between drawing on demand and drawing every frame")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/demand/mid.png ${OUT}/demand/late.png
                RESULT_VARIABLE differ)
if(differ EQUAL 0)
  message(FATAL_ERROR "the two shots of the script show the same frame")
endif()

# Width and height from the PNG header (bytes 16-23, big-endian).
file(READ ${OUT}/demand/end.png header OFFSET 16 LIMIT 8 HEX)
string(SUBSTRING "${header}" 0 8 w)
string(SUBSTRING "${header}" 8 8 h)
math(EXPR width "0x${w}")
math(EXPR height "0x${h}")
if(NOT width EQUAL 1200 OR NOT height EQUAL 640)
  message(FATAL_ERROR "the offscreen frame is ${width}x${height}, expected the design size 1200x640")
endif()
