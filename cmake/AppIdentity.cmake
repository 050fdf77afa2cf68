# The app's identity on the desktop. The id names the desktop entry, the AppStream metadata, the
# icon and the window's class (X11 WM_CLASS, Wayland app id), so the desktop matches a window to its
# entry. It never changes once released: to a desktop and a software centre a new id is a new app.
# The per-user store keeps its own folder names (SdlServices.cpp), which never change either.
set(SCOREBOARD_APP_ID "app.scoreboard.Scoreboard")
set(SCOREBOARD_APP_NAME "Scoreboard")
# The program's name in bin/ and on the desktop entry's Exec line.
set(SCOREBOARD_EXECUTABLE "scoreboard")
# The hicolor sizes the icon is painted at; below artwork::kIconDetailFrom the art is simplified.
set(SCOREBOARD_ICON_SIZES 16 22 24 32 48 64 128 256 512)

if(CMAKE_SCRIPT_MODE_FILE)
  return()
endif()
# One header carries the identity and the project version into the code, so --version prints the
# version the package carries.
set(SCOREBOARD_GENERATED_DIR "${PROJECT_BINARY_DIR}/generated")
configure_file("${PROJECT_SOURCE_DIR}/src/backend/sdl/services/AppIdentity.h.in" "${SCOREBOARD_GENERATED_DIR}/backend/sdl/services/AppIdentity.h" @ONLY)
