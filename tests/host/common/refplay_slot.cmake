# The save slot a reference play starts on: slot 1 of a player who has won every earlier level with three
# stars (and this level too, for the heroic and iron modes, which open only then), has spent the stars on
# every star upgrade and gems on two of each backpack item, and takes the hero HERO into battle. The 17th map records under the 16th's number.
#
# Included, it defines write_refplay_slot(); run with -P and OUT, LEVEL, MODE, HERO it writes OUT.

# The level number a win of map `level` is recorded under.
function(refplay_record_level level out)
  if(level GREATER 15)
    set(${out} 15 PARENT_SCOPE)
  else()
    set(${out} ${level} PARENT_SCOPE)
  endif()
endfunction()

function(write_refplay_slot file level mode hero)
  refplay_record_level(${level} record)
  # Levels 0 to record - 1 won (the 17th map's record, 15, is still open for its campaign win).
  set(won ${record})
  if(mode GREATER 0)
    math(EXPR won "${record} + 1")
  endif()
  if(won GREATER 16)
    set(won 16)
  endif()
  # The newest flag open on the campaign map.
  set(newest ${won})
  if(newest GREATER 15)
    set(newest 15)
  endif()
  set(keys "")
  set(stars 0)
  if(won GREATER 0)
    math(EXPR last "${won} - 1")
    foreach(k RANGE ${last})
      string(APPEND keys "<key>Slot1_Level_${k}_star</key><integer>3</integer>\n")
      math(EXPR stars "${stars} + 3")
    endforeach()
  endif()
  foreach(item RANGE 5)
    string(APPEND keys "<key>Slot1_Shop_${item}</key><integer>2</integer>\n")
  endforeach()
  foreach(row RANGE 4)
    foreach(column RANGE 5)
      string(APPEND keys "<key>Slot1_${row}_${column}_Upgraded</key><integer>1</integer>\n")
    endforeach()
  endforeach()
  file(WRITE ${file} "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">
<plist version=\"1.0\"><dict>
<key>Slot1</key><integer>1</integer>
<key>Slot1_Gem</key><integer>0</integer>
<key>Slot1_Star</key><integer>${stars}</integer>
<key>Slot1_StarLeft</key><integer>0</integer>
<key>Slot1_NewDown</key><integer>${newest}</integer>
<key>Slot1_DownCount</key><integer>${newest}</integer>
<key>Slot1_HeroUsed</key><string>${hero}</string>
${keys}</dict></plist>
")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  write_refplay_slot(${OUT} ${LEVEL} ${MODE} ${HERO})
endif()
