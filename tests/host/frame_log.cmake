# The frame log of a window run under a virtual X server: 120 frames of the title in a real X11 window, and a
# log of one well-formed line per frame under its header: the frame number counting from 0, the work time and
# the time since the previous present in ms, "-" only where there is no previous present (the first frame).
# Skipped (not failed) where xvfb-run is not installed; leak checking is off as for the game's other window
# runs (the GL driver). host.exit_status checks the refusals (headless, a log that cannot be written).
#
# Included by the tests' CMakeLists it adds the test; run with -P it is the check itself.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_test(NAME host.frame_log_xvfb
    COMMAND sh -c "command -v xvfb-run >/dev/null 2>&1 || { echo 'xvfb-run not installed: skipped'; exit 77; }; exec \"$0\" -DOSTRAKAL=\"$1\" -DOUT=\"$2\" -P \"$3\""
            ${CMAKE_COMMAND} $<TARGET_FILE:ostrakal> ${CMAKE_CURRENT_BINARY_DIR}/frame_log ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(host.frame_log_xvfb PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=x11;ASAN_OPTIONS=detect_leaks=0")
  return()
endif()

set(frames 120)
file(REMOVE ${OUT}.txt ${OUT}.settings.plist)
execute_process(COMMAND xvfb-run -a -s "-screen 0 1280x720x24" ${OSTRAKAL} --windowed 1138x640 --mute --frames ${frames}
                        --settings ${OUT}.settings.plist --frame-log ${OUT}.txt
                RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the window run failed (${rc}):\n${log}")
endif()
if(NOT log MATCHES "window on video driver x11")
  message(FATAL_ERROR "the run did not get an X11 window:\n${log}")
endif()

file(STRINGS ${OUT}.txt lines)
list(POP_FRONT lines header)
if(NOT header STREQUAL "# frame work_ms since_present_ms")
  message(FATAL_ERROR "the frame log's header is '${header}'")
endif()
list(LENGTH lines count)
if(NOT count EQUAL frames)
  message(FATAL_ERROR "${count} frame lines for ${frames} frames")
endif()
set(expected 0)
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^([0-9]+) ([0-9]+)\\.[0-9][0-9][0-9] (-|([0-9]+)\\.[0-9][0-9][0-9])$")
    message(FATAL_ERROR "malformed frame log line '${line}'")
  endif()
  set(frame ${CMAKE_MATCH_1})
  set(since "${CMAKE_MATCH_3}")
  if(NOT frame EQUAL expected)
    message(FATAL_ERROR "frame ${frame} where ${expected} was due: '${line}'")
  endif()
  if(since STREQUAL "-" AND frame GREATER 0)
    message(FATAL_ERROR "frame ${frame} has no time since the previous present: '${line}'")
  endif()
  if(NOT since STREQUAL "-" AND CMAKE_MATCH_4 GREATER 0)
    set(timed_present TRUE)
  endif()
  math(EXPR expected "${expected} + 1")
endforeach()
# Presents are timed: some come a millisecond or more after the one before (vsync or the host's own pace).
if(NOT timed_present)
  message(FATAL_ERROR "no frame came a millisecond or more after the previous present")
endif()
message(STATUS "${count} frames logged")
