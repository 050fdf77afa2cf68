cmake_minimum_required(VERSION 3.25)
# cmake -DSOURCE_DIR=<src> -P CheckLayers.cmake
# Fails when a file under <src>/<folder>/ includes a project header ("<folder>/...") of a layer above
# its own. The layers, lowest first, with the folders of a layer separated by commas: the app-logic
# folders are one layer and include each other freely. Includes of anything else (system and library
# headers) are not checked.
set(layers
  "runtime"
  "core,boards,chooser,settings"
  "content"
  "backend"
  "app")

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

set(failures "")
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z_]+)/.*" "\\1" included "${line}")
      if(included IN_LIST folders AND rank_${included} GREATER rank_${folder})
        string(APPEND failures "  ${file}: ${folder} must not include ${included}: ${line}\n")
      endif()
    endforeach()
  endforeach()
endforeach()
# The platform libraries (SDL, SQLite, ICU, fontconfig) belong to the back end; the runtime uses them
# only in its implementation files, behind the interfaces its headers declare.
foreach(folder IN LISTS folders)
  if(folder STREQUAL "backend" OR folder STREQUAL "app")
    continue()
  endif()
  if(folder STREQUAL "runtime")
    file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.h")
  else()
    file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  endif()
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*<(SDL|sqlite3|unicode/|fontconfig/)")
    foreach(line IN LISTS includes)
      string(APPEND failures "  ${file}: ${folder} must not include a platform library: ${line}\n")
    endforeach()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "Wrong-way includes:\n${failures}")
endif()
