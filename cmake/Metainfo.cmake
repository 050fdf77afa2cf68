# scoreboard_metainfo(<out-file> <screenshot-url>)
# Writes the AppStream metadata from data/scoreboard.metainfo.xml.in with the app's identity
# (cmake/AppIdentity.cmake), PROJECT_VERSION and SCOREBOARD_RELEASE_DATE. AppStream takes
# screenshots only as web addresses: given the address under which data/screenshots/ is served, the
# metadata lists those pictures; given an empty one, it lists none.
#
# Also a script, so a test can make the metadata with a screenshot address:
#   cmake -DOUT=<file> -DSCREENSHOT_URL=<url> -DPROJECT_VERSION=<v> -P cmake/Metainfo.cmake
include("${CMAKE_CURRENT_LIST_DIR}/AppIdentity.cmake")

# The date of the release that PROJECT_VERSION names: change the two together.
set(SCOREBOARD_RELEASE_DATE "2026-12-23")

# The pictures in data/screenshots/ (scripts/make-screenshots renders them), the default first.
set(SCOREBOARD_SCREENSHOTS
  "board1.png|Board one: a flip card with the score and the name of each team"
  "splash.png|The start screen with the emblem of two score cards")

function(scoreboard_metainfo out url)
  set(SCOREBOARD_METAINFO_SCREENSHOTS "")
  if(NOT url STREQUAL "")
    string(REGEX REPLACE "/+$" "" url "${url}")
    set(shots "  <screenshots>\n")
    set(type "default")
    foreach(entry IN LISTS SCOREBOARD_SCREENSHOTS)
      string(REPLACE "|" ";" parts "${entry}")
      list(GET parts 0 file)
      list(GET parts 1 caption)
      string(APPEND shots "    <screenshot type=\"${type}\">\n      <caption>${caption}</caption>\n"
        "      <image type=\"source\" width=\"960\" height=\"540\">${url}/${file}</image>\n    </screenshot>\n")
      set(type "extra")
    endforeach()
    string(APPEND shots "  </screenshots>")
    set(SCOREBOARD_METAINFO_SCREENSHOTS "${shots}")
  endif()
  configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../data/scoreboard.metainfo.xml.in" "${out}" @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT DEFINED OUT OR NOT DEFINED PROJECT_VERSION)
    message(FATAL_ERROR "usage: cmake -DOUT=<file> [-DSCREENSHOT_URL=<url>] -DPROJECT_VERSION=<v> -P Metainfo.cmake")
  endif()
  scoreboard_metainfo("${OUT}" "${SCREENSHOT_URL}")
endif()
