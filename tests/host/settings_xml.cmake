# A settings file holding texts XML cannot hold (a character reference to a control character, bytes that
# are not UTF-8) is read, and what the game writes back is well-formed for a strict parser (xmllint) and
# keeps every count of the slots.
#
# Included by the tests' CMakeLists it adds the test; run with -P it is the check itself.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_test(NAME host.settings_xml
    COMMAND ${CMAKE_COMMAND} -DOSTRAKAL=$<TARGET_FILE:ostrakal> -DOUT=${CMAKE_CURRENT_BINARY_DIR}/settings_xml
            -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(host.settings_xml PROPERTIES
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy;OSTRAKAL_SETTINGS_TEST=1")
  return()
endif()

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(settings ${OUT}/settings.plist)
# The raw bytes 0xFF and 0xC3 (a lead byte with nothing after it), which are not UTF-8.
string(ASCII 255 ff)
string(ASCII 195 lead)
file(WRITE ${settings} "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>\
<key>Slot1</key><integer>1</integer><key>Slot1_Gem</key><integer>5000</integer>\
<key>Slot1_HeroUsed</key><string>arch&#01;er${ff}${lead}</string><key>Slot1_Star</key><integer>9</integer>\
</dict></plist>")

# Starting slot 2 writes the file.
execute_process(COMMAND ${OSTRAKAL} --headless --battle 0:0 --slot 2 --seconds 1 --settings ${settings}
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ostrakal exited with ${rc}:\n${err}")
endif()
if(NOT err MATCHES "U\\+FFFD")
  message(SEND_ERROR "the replacement is not logged:\n${err}")
endif()

foreach(file ${settings} ${settings}.bak)
  execute_process(COMMAND xmllint --noout --nonet ${file} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(SEND_ERROR "${file} is not well-formed XML:\n${err}")
  endif()
endforeach()

file(READ ${settings} saved)
foreach(pair "Slot1_Gem;5000" "Slot1_Star;9" "Slot2;1" "Slot2_Gem;20")
  list(GET pair 0 key)
  list(GET pair 1 expected)
  string(REGEX MATCH "<key>${key}</key>[ \t\r\n]*<integer>([0-9]+)</integer>" found "${saved}")
  if(NOT CMAKE_MATCH_1 STREQUAL "${expected}")
    message(SEND_ERROR "${key} is '${CMAKE_MATCH_1}', expected ${expected}:\n${saved}")
  endif()
endforeach()
if(EXISTS ${settings}.corrupt)
  message(SEND_ERROR "the file was taken for damaged")
endif()
