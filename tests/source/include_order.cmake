# The include order of the source tree: engine/ includes nothing but engine/, and a folder of Classes/
# includes only itself, engine/ and the folders below it in the order that docs/architecture.md gives.
#
# Included by the tests' CMakeLists it adds the test; run with -P it is the check itself:
#   cmake [-DROOT=<source tree>] [-DDOC=<document with the order>] -P tests/source/include_order.cmake
if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_test(NAME source.include_order
           COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -P ${CMAKE_CURRENT_LIST_FILE})
  return()
endif()
cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  get_filename_component(ROOT "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
endif()

# The order, bottom to top, is the one line of the design document that says so.
set(doc ${DOC})
if(NOT doc)
  set(doc ${ROOT}/docs/architecture.md)
endif()
if(NOT EXISTS ${doc})
  message(FATAL_ERROR "${doc} is missing: it gives the order of the Classes/ folders")
endif()
file(STRINGS ${doc} orderLine REGEX "^Order of the Classes/ folders, bottom to top:")
list(LENGTH orderLine found)
if(NOT found EQUAL 1)
  message(FATAL_ERROR "${doc} must hold exactly one line 'Order of the Classes/ folders, bottom to top: ...'")
endif()
string(REGEX REPLACE "^[^:]*:" "" orderText "${orderLine}")
string(REGEX MATCHALL "[a-z]+" order "${orderText}")

# Every folder of Classes/ has its place in the order.
set(problems "")
file(GLOB entries LIST_DIRECTORIES true RELATIVE ${ROOT}/Classes ${ROOT}/Classes/*)
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY ${ROOT}/Classes/${entry})
    list(FIND order ${entry} rank)
    if(rank LESS 0)
      string(APPEND problems "Classes/${entry}/ has no place in the order of ${doc}\n")
    endif()
  endif()
endforeach()

# Checks the quoted includes of every source and header under `folder`: the folder an include names (its
# first path part) must be allowed by `allowed`, a list of folder names.
function(check_includes folder allowed)
  file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" path "${line}")
      if(NOT path MATCHES "/")
        continue()
      endif()
      string(REGEX REPLACE "/.*" "" target "${path}")
      list(FIND allowed ${target} ok)
      if(ok LESS 0)
        string(APPEND problems "${source} includes \"${path}\": ${folder}/ may not include ${target}/\n")
      endif()
    endforeach()
  endforeach()
  set(problems "${problems}" PARENT_SCOPE)
endfunction()

check_includes(engine "engine")
set(below "")
foreach(folder IN LISTS order)
  list(APPEND below ${folder})
  if(IS_DIRECTORY ${ROOT}/Classes/${folder})
    check_includes(Classes/${folder} "engine;${below}")
  endif()
endforeach()

list(JOIN order " < " shown)
if(problems)
  message(FATAL_ERROR "includes against the order ${shown}:\n${problems}")
endif()
message(STATUS "includes follow the order ${shown}")
