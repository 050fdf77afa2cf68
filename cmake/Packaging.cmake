# How Scoreboard installs as a desktop app (cmake --install) and packs as a Debian package
# (cpack -G DEB). Everything installed is named by SCOREBOARD_APP_ID (cmake/AppIdentity.cmake):
#   bin/scoreboard
#   share/applications/<id>.desktop
#   share/metainfo/<id>.metainfo.xml
#   share/icons/hicolor/<N>x<N>/apps/<id>.png, one per SCOREBOARD_ICON_SIZES
# There is no scalable icon: the emblem is painted in pixels (soft shadows, gradients, digits from
# the font), and an SVG would be a second drawing of it that could drift from the splash.
include(GNUInstallDirs)

# The font packages whose files the program opens (TextCache::kDefaultRegular and kDefaultBold);
# dpkg-shlibdeps sees only shared libraries, so these are named here.
set(SCOREBOARD_FONT_PACKAGES "fonts-dejavu-core")
# AppStream takes screenshots only as web addresses, and the project has no web host of its own
# yet: until it has one the metadata lists none. The pictures are in data/screenshots/.
set(SCOREBOARD_SCREENSHOT_URL "" CACHE STRING "The web address under which data/screenshots/ is served, for the AppStream metadata")
include(cmake/Metainfo.cmake)

# The icon, painted at build time by the same code as the splash's emblem.
set(SCOREBOARD_ICON_ROOT "${PROJECT_BINARY_DIR}/icons/hicolor")
set(icon_files "")
foreach(size IN LISTS SCOREBOARD_ICON_SIZES)
  list(APPEND icon_files "${SCOREBOARD_ICON_ROOT}/${size}x${size}/apps/${SCOREBOARD_APP_ID}.png")
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND scoreboard_icon "${SCOREBOARD_ICON_ROOT}" "${SCOREBOARD_APP_ID}" ${SCOREBOARD_ICON_SIZES}
  DEPENDS scoreboard_icon
  COMMENT "Painting the app icon at ${SCOREBOARD_ICON_SIZES} pixels")
add_custom_target(scoreboard_icons ALL DEPENDS ${icon_files})

set(desktop_file "${PROJECT_BINARY_DIR}/data/${SCOREBOARD_APP_ID}.desktop")
set(metainfo_file "${PROJECT_BINARY_DIR}/data/${SCOREBOARD_APP_ID}.metainfo.xml")
configure_file("${PROJECT_SOURCE_DIR}/data/scoreboard.desktop.in" "${desktop_file}" @ONLY)
scoreboard_metainfo("${metainfo_file}" "${SCOREBOARD_SCREENSHOT_URL}")

install(TARGETS scoreboard RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${desktop_file}" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${metainfo_file}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(DIRECTORY "${SCOREBOARD_ICON_ROOT}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons")

# The Debian package: shared-library dependencies come from dpkg-shlibdeps (package dpkg-dev).
set(CPACK_PACKAGE_NAME "scoreboard")
set(CPACK_PACKAGE_VENDOR "The Scoreboard developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two-team scoreboard with split-flap cards")
set(CPACK_PACKAGE_DESCRIPTION "Scoreboard shows the score of two teams in large split-flap cards.\nTap a side to give it a point, swipe down to take it back.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "scoreboard")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Scoreboard developers <scoreboard@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
string(REPLACE ";" ", " font_depends "${SCOREBOARD_FONT_PACKAGES}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${font_depends}")
set(CPACK_GENERATOR "DEB")
include(CPack)
