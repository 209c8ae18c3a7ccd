# Helpers the scripted battle tests share (include it from the -P part of a test script).

# How many nodes of `class` a scene dump holds.
function(count_class json class out)
  string(REGEX MATCHALL "\"class\"[ ]*:[ ]*\"${class}\"" found "${json}")
  list(LENGTH found n)
  set(${out} ${n} PARENT_SCOPE)
endfunction()

# Writes the settings file `settings`: slot 1 started, with every star upgrade of the four tower lines bought.
function(write_upgraded_slot settings)
  set(keys "")
  foreach(row RANGE 4)
    foreach(column RANGE 3)
      string(APPEND keys "<key>Slot1_${row}_${column}_Upgraded</key><integer>1</integer>\n")
    endforeach()
  endforeach()
  file(WRITE ${settings} "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">
<plist version=\"1.0\"><dict>
<key>Slot1</key><integer>1</integer>
${keys}</dict></plist>
")
endfunction()

# Reads the scene dump `${OUT}.<name>.json` into `out`; a missing one fails the test with the game's output
# (`log`, as the caller's execute_process left it).
function(read_dump name out)
  if(NOT EXISTS ${OUT}.${name}.json)
    message(FATAL_ERROR "no scene dump '${name}' (the game ended early?):\n${log}")
  endif()
  file(READ ${OUT}.${name}.json json)
  set(${out} "${json}" PARENT_SCOPE)
endfunction()
