# A seeded random-input soak ("monkey") on the real game: random taps, drags and back keys anywhere on the
# screen, from the title (slots, map, briefings and every screen the taps reach) or straight from a battle.
# A soak from the title is a chain of legs of at most 60 s of game time on one settings file: a back key on
# the title ends the game, and the next leg starts it again on the saved progress. Each leg's script comes from a small
# generator, deterministic from the seed (a 31-bit linear congruential generator, the same on every
# platform). Every leg must end cleanly with no error or sanitizer line in its log, and the settings file
# must parse as a property list after it.
#
# CI runs a fixed seed; OSTRAKAL_MONKEY_SEED picks another and OSTRAKAL_MONKEY_SECONDS the game time of each
# soak (default 300 s), e.g. OSTRAKAL_MONKEY_SEED=42 OSTRAKAL_MONKEY_SECONDS=3600 ctest -R host.monkey.
#
# Included by the tests' CMakeLists it adds one test per starting point; run with -P it is the soak itself.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  # Four soaks from the title (two on a new game, two on a slot with every level open, stars and gems to
  # spend), and battles of several levels in the three modes.
  set(starts title_new1 title_new2 title_open1 title_open2 0:0 2:1 4:2 6:0 8:1 10:2 12:0 14:1 16:2)
  foreach(start ${starts})
    string(REPLACE ":" "_" id ${start})
    set(name host.monkey_${id})
    add_test(NAME ${name}
      COMMAND ${CMAKE_COMMAND} -DOSTRAKAL=$<TARGET_FILE:ostrakal> -DSTART=${start}
              -DOUT=${CMAKE_CURRENT_BINARY_DIR}/monkey_${id} -P ${CMAKE_CURRENT_LIST_FILE})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy;OSTRAKAL_SETTINGS_TEST=1")
  endforeach()
  return()
endif()

set(seed 20261227)
if(DEFINED ENV{OSTRAKAL_MONKEY_SEED})
  set(seed $ENV{OSTRAKAL_MONKEY_SEED})
endif()
set(total 300)
if(DEFINED ENV{OSTRAKAL_MONKEY_SECONDS})
  set(total $ENV{OSTRAKAL_MONKEY_SECONDS})
endif()
if(NOT seed MATCHES "^[0-9]+$" OR NOT total MATCHES "^[1-9][0-9]*$")
  message(FATAL_ERROR "OSTRAKAL_MONKEY_SEED and OSTRAKAL_MONKEY_SECONDS are whole numbers (got '${seed}', '${total}')")
endif()
# From the title a soak is legs of 60 s; a battle soak is legs of the whole soak's time, each starting in the
# battle (on the progress the legs before saved).
set(leg 60)
if(NOT START MATCHES "^title")
  set(leg ${total})
endif()

# The generator's state, mixed from the seed and the starting point so that each soak plays its own game.
string(MD5 mix "${seed}/${START}")
string(SUBSTRING ${mix} 0 7 mix)
math(EXPR state "0x${mix} % 2147483648")

# Draws a number in [0, n) into `out`.
macro(draw n out)
  math(EXPR state "(1103515245 * ${state} + 12345) % 2147483648")
  math(EXPR ${out} "(${state} / 65536) % ${n}")
endmacro()

# One leg's script: events every 0.05 to 0.8 s: mostly taps, some drags of a few steps, a few back keys (a back key on
# the title ends the game, so they are rare).
# Times are written in hundredths of a second.
# On a new game every other leg first takes the way into a briefing that the journey test takes (the start
# button, slot 1, the first level's flag), so that the briefing is among the screens every soak goes through.
function(write_leg file n)
  set(lines "# monkey seed ${seed}, start ${START}\n")
  set(t 50)
  set(next_dump 200)
  math(EXPR odd "${n} % 2")
  if(START MATCHES "^title_new" AND odd)
    string(APPEND lines "2.00 dump look200.json\n2.00 tap 600 320\n2.60 tap 295 280\n4.00 dump look400.json\n"
                        "6.00 dump look600.json\n6.00 tap 280 366\n")
    set(t 700)
    set(next_dump 800)
  endif()
  math(EXPR end "${leg} * 100")
  while(t LESS end)
    if(NOT t LESS next_dump)
      string(APPEND lines "${t}e-2 dump look${next_dump}.json\n")
      math(EXPR next_dump "${next_dump} + 200")
    endif()
    draw(100 kind)
    draw(1200 x)
    draw(640 y)
    if(spots AND kind LESS 35)
      # A tower spot, then one of the ring or panel icons around it (build, upgrade, specialise, sell),
      # tapped one to four times.
      list(LENGTH spots n_spots)
      draw(${n_spots} i)
      list(GET spots ${i} spot)
      string(REPLACE "," ";" spot "${spot}")
      list(GET spot 0 x)
      list(GET spot 1 y)
      string(APPEND lines "${t}e-2 tap ${x} ${y}\n")
      draw(6 icon)
      list(GET icon_x ${icon} ix)
      list(GET icon_y ${icon} iy)
      math(EXPR x "${x} + ${ix}")
      math(EXPR y "${y} + ${iy}")
      # An icon is chosen by one tap and confirmed by the next.
      draw(3 taps)
      foreach(i RANGE ${taps})
        draw(30 dt)
        math(EXPR t "${t} + 10 + ${dt}")
        string(APPEND lines "${t}e-2 tap ${x} ${y}\n")
      endforeach()
    elseif(kind LESS 70)
      string(APPEND lines "${t}e-2 tap ${x} ${y}\n")
    elseif(kind LESS 99)
      string(APPEND lines "${t}e-2 down 0 ${x} ${y}\n")
      draw(6 steps)
      foreach(i RANGE ${steps})
        draw(5 dt)
        math(EXPR t "${t} + 1 + ${dt}")
        draw(241 dx)
        draw(241 dy)
        math(EXPR x "${x} + ${dx} - 120")
        math(EXPR y "${y} + ${dy} - 120")
        string(APPEND lines "${t}e-2 move 0 ${x} ${y}\n")
      endforeach()
      math(EXPR t "${t} + 2")
      string(APPEND lines "${t}e-2 up 0 ${x} ${y}\n")
    else()
      string(APPEND lines "${t}e-2 key back\n")
    endif()
    draw(76 gap)
    math(EXPR t "${t} + 5 + ${gap}")
  endwhile()
  file(WRITE ${file} "${lines}")
  set(state ${state} PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(settings ${OUT}/settings.plist)
if(START MATCHES "^title_open")
  set(keys "")
  foreach(level RANGE 15)
    string(APPEND keys "<key>Slot1_Level_${level}_star</key><integer>3</integer>\n")
  endforeach()
  file(WRITE ${settings} "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">
<plist version=\"1.0\"><dict>
<key>Slot1</key><integer>1</integer>
<key>Slot1_NewDown</key><integer>16</integer>
<key>Slot1_Star</key><integer>48</integer>
<key>Slot1_StarLeft</key><integer>48</integer>
<key>Slot1_Gem</key><integer>5000</integer>
${keys}</dict></plist>
")
endif()
set(battle "")
if(NOT START MATCHES "^title")
  set(battle --battle ${START})
endif()
# A battle soak also taps the map's tower spots and the icons around them, so that towers get built,
# upgraded, specialised and sold: the spots are read from a dump of the battle's first frames.
set(spots "")
set(icon_x 0 0 -67 67 -67 67)
set(icon_y 95 -95 77 77 -77 -77)
if(battle)
  file(MAKE_DIRECTORY ${OUT}/spots)
  execute_process(COMMAND ${OSTRAKAL} --headless --frames 2 ${battle} --settings ${OUT}/spots/settings.plist
                          --dump-scene ${OUT}/spots/dump.json
                  WORKING_DIRECTORY ${OUT} RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the battle ${START} does not start (exit ${rc}):\n${log}")
  endif()
  file(READ ${OUT}/spots/dump.json json)
  string(JSON count LENGTH "${json}" scene children 0 children)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON class GET "${json}" scene children 0 children ${i} class)
    if(class STREQUAL "Terrain")
      string(JSON x GET "${json}" scene children 0 children ${i} worldX)
      string(JSON y GET "${json}" scene children 0 children ${i} worldY)
      string(REGEX REPLACE "\\..*" "" x "${x}")
      string(REGEX REPLACE "\\..*" "" y "${y}")
      list(APPEND spots "${x},${y}")
    endif()
  endforeach()
  file(REMOVE_RECURSE ${OUT}/spots)
endif()

# Legs follow each other until the soak has played its game time (counted by the dumps every 2 s), at most
# four times as many legs as that needs when none is cut short.
math(EXPR legs "4 * ((${total} + ${leg} - 1) / ${leg})")
set(seen "")
set(covered 0)
foreach(n RANGE 1 ${legs})
  set(played ${n})
  set(script ${OUT}/leg${n}.txt)
  # The settings the leg starts from, kept so that a failing leg can be replayed as it ran.
  if(EXISTS ${settings})
    file(COPY_FILE ${settings} ${OUT}/before_leg${n}.plist)
  endif()
  write_leg(${script} ${n})
  execute_process(COMMAND ${OSTRAKAL} --headless --seconds ${leg} --seed ${n} --script ${script}
                          --settings ${settings} --dump-scene ${OUT}/leg${n}.json ${battle}
                  WORKING_DIRECTORY ${OUT}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
  set(replay "replay: ${OSTRAKAL} --headless --seconds ${leg} --seed ${n} --script ${script} ${battle} --settings COPY_OF_${OUT}/before_leg${n}.plist")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "leg ${n} (seed ${seed}): ostrakal exited with ${rc}\n${replay}\n${log}")
  endif()
  foreach(fault "[error]" "runtime error" "AddressSanitizer" "LeakSanitizer" "ERROR:")
    string(FIND "${log}" "${fault}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "leg ${n} (seed ${seed}) logged '${fault}'\n${replay}\n${log}")
    endif()
  endforeach()
  # A game that ends before it saves anything (a back key on the title in the first frames) leaves no file.
  if(EXISTS ${settings})
    file(READ ${settings} saved)
    if(NOT saved MATCHES "^<\\?xml[^\n]*\n<!DOCTYPE plist[^\n]*\n<plist version=\"1.0\">[ \t\r\n]*(<dict>.*</dict>|<dict */>)[ \t\r\n]*</plist>[ \t\r\n]*$")
      message(FATAL_ERROR "leg ${n} (seed ${seed}) left a settings file that is no property list:\n${saved}")
    endif()
  endif()
  # What the leg went through: the screens and panels in its dumps (the end, and every 2 s).
  file(GLOB looks ${OUT}/look*.json)
  foreach(look ${OUT}/leg${n}.json ${looks})
    if(NOT EXISTS ${look})
      continue()
    endif()
    file(READ ${look} json)
    string(JSON root ERROR_VARIABLE bad GET "${json}" scene class)
    if(bad)
      message(FATAL_ERROR "leg ${n} (seed ${seed}) wrote a scene dump that is not as expected: ${bad}")
    endif()
    string(REGEX MATCHALL "\"class\"[ ]*:[ ]*\"[A-Za-z0-9]*(Scene|View|Level[0-9]+|Difficulty|Victory|Failure|Option|Shop|Upgrade|Hero|Encyclopedia|Credit|Comic|Menu)[A-Za-z0-9]*\"" found "${json}")
    foreach(f ${found})
      string(REGEX REPLACE ".*\"([A-Za-z0-9]+)\"$" "\\1" f "${f}")
      list(APPEND seen ${f})
    endforeach()
  endforeach()
  list(LENGTH looks n_looks)
  math(EXPR covered "${covered} + 2 * ${n_looks}")
  if(looks)
    file(REMOVE ${looks})
  endif()
  if(NOT covered LESS total)
    break()
  endif()
endforeach()
# The game's own reader takes the last settings file without a complaint.
if(NOT EXISTS ${settings})
  message(FATAL_ERROR "the soak (seed ${seed}) left no settings file")
endif()
execute_process(COMMAND ${OSTRAKAL} --headless --frames 2 --settings ${settings}
                WORKING_DIRECTORY ${OUT} RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
string(FIND "${log}" "[error]" at)
if(NOT rc EQUAL 0 OR NOT at EQUAL -1)
  message(FATAL_ERROR "the settings file left by the soak (seed ${seed}) does not read back cleanly (exit ${rc}):\n${log}")
endif()
list(REMOVE_DUPLICATES seen)
message(STATUS "monkey ${START}, seed ${seed}: ${played} legs of at most ${leg} s clean, ${covered} s of game time played; screens seen: ${seen}")
