# One scripted headless battle per hero on the first map, the hero chosen through the settings file: the
# hero is selected by a tap, moved onto the road, fights, and casts its skill from the HUD's button. The
# scene dumps show the hero's class, its experience and (for the heroes that earn 450 a kill) its level
# rising, the skill's effect nodes while they play and none of them once their sequences ended.
#
# Included by the tests' CMakeLists it adds one test per hero; run with -P it is the check itself.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  foreach(hero KESTRUN VALDRIN DRAVICK ORRISEN FEYRAND)
    string(TOLOWER ${hero} lower)
    add_test(NAME host.hero_battle_${lower}
      COMMAND ${CMAKE_COMMAND} -DOSTRAKAL=$<TARGET_FILE:ostrakal> -DHERO=${hero}
              -DOUT=${CMAKE_CURRENT_BINARY_DIR}/hero_battle_${lower}
              -DTEMPLATE=${CMAKE_CURRENT_LIST_DIR}/hero_battle.txt.in -P ${CMAKE_CURRENT_LIST_FILE})
    set_tests_properties(host.hero_battle_${lower} PROPERTIES
      ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy;OSTRAKAL_SETTINGS_TEST=1")
  endforeach()
  return()
endif()

# The hero's class and what its skill leaves on the map while it plays.
set(KESTRUN_CLASS Kestrun)
set(KESTRUN_EFFECT "\"class\"[ ]*:[ ]*\"ReinforceSoldier1\"")
set(VALDRIN_CLASS Valdrin)
set(VALDRIN_EFFECT "\"class\"[ ]*:[ ]*\"ValdrinWave\"")
set(DRAVICK_CLASS Dravick)
set(DRAVICK_EFFECT "\"class\"[ ]*:[ ]*\"StompEffect\"")
set(ORRISEN_CLASS Orrisen)
set(ORRISEN_EFFECT "\"heroState\"[ ]*:[ ]*5")
set(FEYRAND_CLASS Feyrand)
set(FEYRAND_EFFECT "\"heroState\"[ ]*:[ ]*5")
set(class ${${HERO}_CLASS})
set(effect "${${HERO}_EFFECT}")

get_filename_component(dir ${OUT} DIRECTORY)
set(settings ${OUT}.settings.plist)
set(script ${OUT}.txt)
file(GLOB old ${OUT}.*.json)
if(old)
  file(REMOVE ${old})
endif()
file(REMOVE ${settings} ${OUT}.json)
configure_file(${TEMPLATE} ${script} @ONLY)
file(WRITE ${settings} "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">
<plist version=\"1.0\">
\t<dict>
\t\t<key>Slot1_HeroUsed</key>
\t\t<string>${HERO}</string>
\t</dict>
</plist>
")

execute_process(COMMAND ${OSTRAKAL} --headless --battle 0:0 --slot 1 --seconds 49 --script ${script}
                        --settings ${settings} --dump-scene ${OUT}.json
                WORKING_DIRECTORY ${dir}
                RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ostrakal exited with ${rc}:\n${log}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/common/battle_checks.cmake)
# The hero's own fields in a dump: "<field>": <number> after its class.
function(hero_field json field out)
  string(REGEX MATCH "\"class\"[ ]*:[ ]*\"${class}\"[^[]*\"${field}\"[ ]*:[ ]*(-?[0-9]+)" found "${json}")
  if(NOT found)
    message(FATAL_ERROR "no ${class} with a ${field} in the dump")
  endif()
  set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

# Selected: the hero bar is up.
read_dump(selected json)
if(NOT json MATCHES "\"class\"[ ]*:[ ]*\"HeroInfoLayer\"")
  message(FATAL_ERROR "tapping the ${class} showed no hero bar")
endif()
# Moved: running (state 1) off its hero point.
read_dump(moved json)
hero_field("${json}" heroState state)
if(NOT state EQUAL 1)
  message(FATAL_ERROR "the ${class} is in state ${state} after the move order, not running")
endif()
# Fighting (state 2) in at least one of the dumps.
set(fought FALSE)
foreach(i RANGE 1 5)
  read_dump(fight${i} json)
  hero_field("${json}" heroState state)
  if(state EQUAL 2)
    set(fought TRUE)
  endif()
endforeach()
if(NOT fought)
  message(FATAL_ERROR "the ${class} was never seen fighting")
endif()
# The skill: its effect while it plays.
set(seen FALSE)
foreach(name cast effect effect2)
  read_dump(${name} json)
  if(json MATCHES "${effect}")
    set(seen TRUE)
  endif()
endforeach()
if(NOT seen)
  message(FATAL_ERROR "the ${class}'s skill showed no effect (${effect})")
endif()
# After: the wave, the lava and the decal are gone; the experience (and the level) rose.
read_dump(after json)
if(json MATCHES "\"class\"[ ]*:[ ]*\"(ValdrinWave|StompEffect)\"" OR json MATCHES "EarthquakeTower_HitDecal3")
  message(FATAL_ERROR "an effect of the ${class}'s skill is still on the map after its sequence")
endif()
hero_field("${json}" heroLevel level)
hero_field("${json}" exp exp)
if(HERO MATCHES "DRAVICK|ORRISEN|FEYRAND")
  if(level LESS 2)
    message(FATAL_ERROR "the ${class} is still at level ${level}")
  endif()
elseif(level LESS 2 AND exp LESS 1)
  message(FATAL_ERROR "the ${class} gained no experience")
endif()
message(STATUS "${class}: level ${level}, experience ${exp}")
