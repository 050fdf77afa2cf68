cmake_minimum_required(VERSION 3.25)
# cmake -DSOURCE_DIR=<src> -P CheckLayers.cmake
# Fails when a file under <src>/<folder>/ includes a project header ("<folder>/...") of a layer above
# its own. The layers, lowest first, with the folders of a layer separated by commas: the app-logic
# folders are one layer and include each other freely. A folder may be a subfolder of another
# layer's ("runtime/testing"): its files and headers are its own layer's, not the outer folder's.
set(layers
  "runtime"
  # The runtime's contracts implemented on this machine: SQLite, ICU, files and threads.
  "platform"
  # Test support: the runtime on recording services, with the platform's text rules.
  "runtime/testing"
  "core,boards,chooser,settings"
  "content"
  "backend"
  "app")
# The platform is below app logic in the order, but only these layers use it: app logic and content
# see it through the runtime's contracts, so they run unchanged on another platform.
set(platform_users "runtime/testing" "backend" "app")

set(folders "")
set(rank 0)
foreach(layer IN LISTS layers)
  string(REPLACE "," ";" members "${layer}")
  foreach(folder IN LISTS members)
    list(APPEND folders ${folder})
    set(rank_${folder} ${rank})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()
# Subfolders first, so that a path is claimed by the most specific layer folder.
set(by_depth ${folders})
list(SORT by_depth ORDER DESCENDING)

# The layer folder that `path` (relative to <src>) lies in, or "" for none.
function(layer_of path out_var)
  foreach(folder IN LISTS by_depth)
    string(LENGTH "${folder}/" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    if(head STREQUAL "${folder}/")
      set(${out_var} ${folder} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out_var} "" PARENT_SCOPE)
endfunction()

# A relative folder is taken from where the check runs; a folder with no sources is a mistake (the
# check would pass on nothing).
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
file(GLOB_RECURSE all_files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
if(NOT all_files)
  message(FATAL_ERROR "no sources to check under ${SOURCE_DIR}")
endif()
list(SORT all_files)

set(failures "")
foreach(relative IN LISTS all_files)
  layer_of("${relative}" folder)
  if(NOT folder)
    continue()
  endif()
  set(file "${SOURCE_DIR}/${relative}")
  file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z_]+/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
    layer_of("${header}" included)
    if(NOT included)
      continue()
    endif()
    if(rank_${included} GREATER rank_${folder})
      string(APPEND failures "  ${file}: ${folder} must not include ${included}: ${line}\n")
    elseif(included STREQUAL "platform" AND NOT folder STREQUAL "platform" AND NOT folder IN_LIST platform_users)
      string(APPEND failures "  ${file}: ${folder} must not include platform: ${line}\n")
    endif()
  endforeach()
endforeach()

# The platform libraries (SDL, SQLite, ICU, fontconfig) belong to the platform and the back end.
# The runtime (its headers, its implementation files and its test support) includes none of them
# and no header of the operating system's files or threads either: it does no I/O and starts no
# threads of its own, it asks the platform through its contracts. App logic and content include
# no platform library.
set(library_headers "SDL|sqlite3|unicode/|fontconfig/")
set(system_headers "thread>|mutex>|shared_mutex>|condition_variable>|future>|semaphore>|latch>|barrier>|stop_token>|fstream>|filesystem>|unistd\\.h>|fcntl\\.h>|dirent\\.h>|pthread\\.h>|sys/")
foreach(relative IN LISTS all_files)
  layer_of("${relative}" folder)
  string(REGEX MATCH "^[^/]+" top "${relative}")
  if(NOT folder OR folder STREQUAL "platform" OR folder STREQUAL "backend" OR folder STREQUAL "app")
    continue()
  endif()
  if(top STREQUAL "runtime")
    set(refused "${library_headers}|${system_headers}")
  else()
    set(refused "${library_headers}")
  endif()
  set(file "${SOURCE_DIR}/${relative}")
  file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*<(${refused})")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*(<[^>]*>).*" "\\1" header "${line}")
    string(APPEND failures "  ${file}: ${top} must not include ${header}: ${line}\n")
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "Wrong-way includes:\n${failures}")
endif()
