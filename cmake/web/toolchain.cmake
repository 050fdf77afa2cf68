# Toolchain file of the web (browser) build: emscripten's toolchain and the prefix of libraries that
# scripts/web-deps built with emcc. The prefix is SCOREBOARD_WEB_PREFIX when that is set, else the
# newest one the script built, in the folder the script uses: $SCOREBOARD_WEB_DEPS, else
# ${XDG_CACHE_HOME:-~/.cache}/scoreboard/web-deps.
if(NOT SCOREBOARD_WEB_PREFIX)
  if(NOT "$ENV{SCOREBOARD_WEB_DEPS}" STREQUAL "")
    set(_scoreboard_web_deps "$ENV{SCOREBOARD_WEB_DEPS}")
  elseif(NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(_scoreboard_web_deps "$ENV{XDG_CACHE_HOME}/scoreboard/web-deps")
  else()
    set(_scoreboard_web_deps "$ENV{HOME}/.cache/scoreboard/web-deps")
  endif()
  set(SCOREBOARD_WEB_PREFIX "${_scoreboard_web_deps}/current")
endif()
if(NOT EXISTS "${SCOREBOARD_WEB_PREFIX}/share/scoreboard-web.cmake")
  message(FATAL_ERROR "No web libraries in ${SCOREBOARD_WEB_PREFIX}: run scripts/web-deps first")
endif()
# Checks that CMake compiles in projects of their own see the same prefix.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES SCOREBOARD_WEB_PREFIX)
include("${SCOREBOARD_WEB_PREFIX}/share/scoreboard-web.cmake")
