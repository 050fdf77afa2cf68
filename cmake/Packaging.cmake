# How Scoreboard installs as a desktop app (cmake --install) and packs as a Debian package
# (cpack -G DEB). Everything installed is named by SCOREBOARD_APP_ID (cmake/AppIdentity.cmake):
#   bin/scoreboard
#   share/applications/<id>.desktop
#   share/metainfo/<id>.metainfo.xml
#   share/icons/hicolor/<N>x<N>/apps/<id>.png, one per SCOREBOARD_ICON_SIZES
#   share/man/man1/scoreboard.1.gz
#   share/doc/scoreboard/copyright and changelog.gz (what a Debian package must carry)
# `cmake --install <build> --strip` installs the program stripped of its symbols; cpack always
# strips (CPACK_STRIP_FILES).
# There is no scalable icon: the emblem is painted in pixels (soft shadows, gradients, digits from
# the font), and an SVG would be a second drawing of it that could drift from the splash.
include(GNUInstallDirs)

# The font packages whose files the program opens (TextCache::kDefaultRegular and kDefaultBold);
# dpkg-shlibdeps sees only shared libraries, so these are named here.
set(SCOREBOARD_FONT_PACKAGES "fonts-dejavu-core")
# The fallback fonts that fontconfig offers for names in other scripts and for emoji
# (FontFallback); without them such names show as boxes, so they are recommended, not required.
set(SCOREBOARD_FALLBACK_FONT_PACKAGES "fonts-noto-core" "fonts-noto-cjk" "fonts-noto-color-emoji")
# Who answers for the package: the Maintainer field, the changelog's signature and the copyright
# file's contact. The default is the address of the domain the app id is named after.
set(SCOREBOARD_MAINTAINER "The Scoreboard developers <developers@scoreboard.app>" CACHE STRING
  "The package's maintainer, \"Name <address>\"")
# The changelog's date of the release PROJECT_VERSION names (SCOREBOARD_RELEASE_DATE), as
# Debian writes it.
set(SCOREBOARD_CHANGELOG_DATE "Wed, 23 Dec 2026 00:00:00 +0000")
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

# The manual page and the package's documents, compressed as Debian wants them (gzip -n: no name
# or time stamp in the file, so the package builds the same twice).
find_program(GZIP_PROGRAM gzip REQUIRED)
set(doc_dir "${PROJECT_BINARY_DIR}/doc")
configure_file("${PROJECT_SOURCE_DIR}/data/scoreboard.1.in" "${doc_dir}/scoreboard.1" @ONLY)
configure_file("${PROJECT_SOURCE_DIR}/data/changelog.in" "${doc_dir}/changelog" @ONLY)
configure_file("${PROJECT_SOURCE_DIR}/data/copyright.in" "${doc_dir}/copyright" @ONLY)
add_custom_command(OUTPUT "${doc_dir}/scoreboard.1.gz" "${doc_dir}/changelog.gz"
  COMMAND ${GZIP_PROGRAM} -9nkf "${doc_dir}/scoreboard.1" "${doc_dir}/changelog"
  DEPENDS "${doc_dir}/scoreboard.1" "${doc_dir}/changelog"
  COMMENT "Compressing the manual page and the changelog")
add_custom_target(scoreboard_docs ALL DEPENDS "${doc_dir}/scoreboard.1.gz" "${doc_dir}/changelog.gz")

install(TARGETS scoreboard RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${doc_dir}/scoreboard.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${doc_dir}/copyright" "${doc_dir}/changelog.gz" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/scoreboard")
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
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SCOREBOARD_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
string(REPLACE ";" ", " font_depends "${SCOREBOARD_FONT_PACKAGES}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${font_depends}")
string(REPLACE ";" ", " font_recommends "${SCOREBOARD_FALLBACK_FONT_PACKAGES}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "${font_recommends}")
set(CPACK_GENERATOR "DEB")
include(CPack)
