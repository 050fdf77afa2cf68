#!/usr/bin/env bash
# Checks the program as a desktop installs it.
#   desktop_test.sh CASE WORK_DIR BUILD_DIR SOURCE_DIR PNG_PROBE WM_PROBE SCOREBOARD APP_ID VERSION EXECUTABLE ICON_SIZES
# ICON_SIZES is comma-separated. Cases: install (cmake --install into a temporary DESTDIR),
# package (cpack -G DEB from the same build tree), window (the window's class and remembered
# placement under a virtual X display).
set -euo pipefail
case_name=$1 work=$2 build=$3 source=$4 probe=$5 wm_probe=$6 scoreboard=$7 id=$8 version=$9 executable=${10}
IFS=, read -r -a icon_sizes <<<"${11}"

rm -rf "$work"
mkdir -p "$work"
cd "$work"

fail() {
  echo "FAIL: $*"
  exit 1
}

# The files an install holds, relative to the prefix, sorted.
expected_files() {
  {
    echo "bin/$executable"
    echo "share/applications/$id.desktop"
    echo "share/doc/$executable/changelog.gz"
    echo "share/doc/$executable/copyright"
    echo "share/man/man1/$executable.1.gz"
    echo "share/metainfo/$id.metainfo.xml"
    for s in "${icon_sizes[@]}"; do echo "share/icons/hicolor/${s}x${s}/apps/$id.png"; done
  } | LC_ALL=C sort
}

# Installs the build tree into DESTDIR $1 under the prefix /usr and lists its files.
install_into() {
  DESTDIR="$1" cmake --install "$build" --prefix /usr >/dev/null
  (cd "$1/usr" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)
}

# The desktop entry's command line with its field codes (%U and the like) taken out.
exec_line() { sed -n 's/^Exec=//p' "$1" | sed 's/ *%[a-zA-Z]//g'; }

# Starts the program the way the menu does, from the tree under $1, headless, and checks its frame.
start_from_menu() {
  local root=$1 entry=$2
  local -a command
  read -r -a command <<<"$(exec_line "$entry")"
  [ -x "$root/usr/bin/${command[0]}" ] || fail "the menu's command ${command[0]} is not in $root/usr/bin"
  PATH="$root/usr/bin:$PATH" "${command[@]}" --headless --store "$work/menu-prefs.sqlite" --screenshot "$work/menu.png" --at 2
  "$probe" "$work/menu.png" --size 1280x720
}

case "$case_name" in
install)
  install_into root >installed.txt
  expected_files >expected.txt
  diff -u expected.txt installed.txt || fail "the install tree holds other files than expected"

  entry=root/usr/share/applications/$id.desktop
  metainfo=root/usr/share/metainfo/$id.metainfo.xml
  desktop-file-validate "$entry" || fail "desktop-file-validate refused $entry"
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refused $metainfo"

  # One id everywhere: the entry's icon and window class, the metadata's id and launchable.
  grep -qx "Icon=$id" "$entry" || fail "the desktop entry's Icon is not $id"
  grep -qx "StartupWMClass=$id" "$entry" || fail "the desktop entry's StartupWMClass is not $id"
  grep -q "<id>$id</id>" "$metainfo" || fail "the metadata's id is not $id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metadata does not launch $id.desktop"
  grep -q "<metadata_license>CC0-1.0</metadata_license>" "$metainfo" || fail "the metadata licence is not CC0-1.0"
  if grep -q "project_license" "$metainfo"; then fail "the metadata claims a project licence"; fi
  grep -q "<content_rating type=\"oars-1.1\"" "$metainfo" || fail "the metadata has no content rating"
  grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata's release is not $version"

  for s in "${icon_sizes[@]}"; do
    "$probe" "root/usr/share/icons/hicolor/${s}x${s}/apps/$id.png" --size "${s}x${s}"
  done

  # Given a web address for them (here a reserved example domain), the metadata lists the
  # screenshots in data/screenshots/ and still validates.
  cmake -DOUT="$work/shots.metainfo.xml" -DSCREENSHOT_URL=https://example.org/scoreboard/ -DPROJECT_VERSION="$version" \
    -P "$source/cmake/Metainfo.cmake"
  appstreamcli validate --no-net shots.metainfo.xml || fail "appstreamcli refused the metadata with screenshots"
  shots=$(sed -n 's|.*<image type="source" width="960" height="540">https://example.org/scoreboard/\([^<]*\)</image>.*|\1|p' shots.metainfo.xml)
  [ "$(wc -w <<<"$shots")" -ge 1 ] || fail "the metadata with an address lists no screenshot"
  for shot in $shots; do
    "$probe" "$source/data/screenshots/$shot" --size 960x540
  done

  [ "$(root/usr/bin/"$executable" --version)" = "scoreboard $version" ] || fail "--version does not print scoreboard $version"
  start_from_menu "$work/root" "$entry"

  # The manual page reads without a warning and names every option --help lists.
  man_text=$(MANWIDTH=200 man --warnings -l "root/usr/share/man/man1/$executable.1.gz" 2>man.err)
  [ ! -s man.err ] || { cat man.err; fail "man warns about the manual page"; }
  for option in $(root/usr/bin/"$executable" --help | grep -o -- '--[a-z-]*' | sort -u); do
    grep -q -- "$option" <<<"$man_text" || fail "the manual page does not describe $option"
  done
  zcat "root/usr/share/doc/$executable/changelog.gz" | head -1 | grep -q "^$executable ($version) " \
    || fail "the changelog's first entry is not version $version"

  # --strip installs the program without its symbol table; a plain install keeps it.
  readelf -S "root/usr/bin/$executable" | grep -q '\.symtab' || fail "a plain install has no symbol table: nothing shows --strip worked"
  DESTDIR="$work/stripped" cmake --install "$build" --prefix /usr --strip >/dev/null
  if readelf -S "stripped/usr/bin/$executable" | grep -q '\.symtab'; then fail "cmake --install --strip left the symbol table in"; fi
  [ "$(stripped/usr/bin/"$executable" --version)" = "scoreboard $version" ] || fail "the stripped program does not run"
  ;;
package)
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >cpack.log || { cat cpack.log; fail "cpack -G DEB failed"; }
  debs=(pkg/*.deb)
  [ ${#debs[@]} -eq 1 ] || fail "cpack made ${#debs[@]} packages"
  deb=${debs[0]}

  # Exactly the installed files, under /usr.
  dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | LC_ALL=C sort >packaged.txt
  install_into root >installed.txt
  diff -u installed.txt packaged.txt || fail "the package holds other files than the install tree"

  [ "$(dpkg-deb -f "$deb" Package)" = scoreboard ] || fail "the package is not named scoreboard"
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
  [ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "the package is not for $(dpkg --print-architecture)"
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "Depends: $depends"
  # The fonts the program opens, and what dpkg-shlibdeps finds the program linked to.
  names=$(tr ',' '\n' <<<"$depends" | awk '{ print $1 }')
  for package in fonts-dejavu-core libc6 libsdl2-2.0-0 libsdl2-ttf-2.0-0 libpng16-16 libsqlite3-0 libstdc++6; do
    grep -qxF "$package" <<<"$names" || fail "the package does not depend on $package"
  done
  # Sounds go through SDL's own audio and screenshots through libpng: neither SDL2_mixer nor
  # SDL_image (with the image libraries it loads) is linked into the program.
  for package in libsdl2-mixer-2.0-0 libsdl2-image-2.0-0; do
    if grep -qxF "$package" <<<"$names"; then fail "the package depends on $package, which the program does not use"; fi
  done

  # The fallback fonts for names in other scripts and for emoji are recommended.
  [ "$(dpkg-deb -f "$deb" Recommends)" = "fonts-noto-core, fonts-noto-cjk, fonts-noto-color-emoji" ] \
    || fail "the package recommends $(dpkg-deb -f "$deb" Recommends)"
  maintainer=$(dpkg-deb -f "$deb" Maintainer)
  grep -Eq '^[^<>]+ <[^@<>]+@[^@<>]+\.[a-z]+>$' <<<"$maintainer" || fail "the maintainer \"$maintainer\" has no mail address"
  if grep -Eqi '@(localhost|[^>]*\.local(domain)?)>' <<<"$maintainer"; then fail "the maintainer's address $maintainer is not deliverable"; fi
  # Lintian, where it is installed: no error and no warning.
  if command -v lintian >/dev/null; then
    lintian --fail-on error,warning "$deb" >lintian.txt 2>&1 || { cat lintian.txt; fail "lintian found faults in the package"; }
  else
    echo "lintian not installed: its check is left out"
  fi

  dpkg-deb -x "$deb" unpacked
  [ "$(unpacked/usr/bin/"$executable" --version)" = "scoreboard $(dpkg-deb -f "$deb" Version)" ] \
    || fail "the packaged program's --version is not the package's version"
  start_from_menu "$work/unpacked" "unpacked/usr/share/applications/$id.desktop"
  ;;
window)
  # The user's config folder of this test only.
  export XDG_CONFIG_HOME="$work/config"
  ini="$XDG_CONFIG_HOME/$id/window.ini"
  # Runs the program in a window on a 1024x768 virtual screen until wm_probe has seen it, then
  # closes it as a desktop does (SIGTERM arrives as SDL_QUIT) and keeps what wm_probe saw.
  run_window() {
    xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
      "$1" --store "$2" "${@:4}" & pid=$!
      status=0
      "$3" 30 >"$2.probe" || status=1
      kill -TERM $pid
      wait $pid || status=1
      exit $status' _ "$scoreboard" "$work/prefs.sqlite" "$wm_probe" "$@" || fail "the window run $* failed"
    cat "$work/prefs.sqlite.probe"
  }
  placement() { printf '[window]\nx=%s\ny=%s\nwidth=%s\nheight=%s\nfullscreen=%s\n' "$@"; }
  check_ini() {
    local want
    want=$(placement "$@")
    [ "$(cat "$ini")" = "$want" ] || fail "window.ini holds $(tr '\n' ' ' <"$ini"), expected $(tr '\n' ' ' <<<"$want")"
  }

  # A first start: the default size shrunk to the screen, centred, and the window's class is the
  # app id, which names the desktop entry.
  seen=$(run_window)
  grep -qx "class $id $id" <<<"$seen" || fail "the window's class is not $id: $seen"
  grep -qx "geometry 1024x720+0+24" <<<"$seen" || fail "the first window is not the fitted default: $seen"
  # The app's icon, as the task bar shows it: the painted emblem, mostly opaque, on a clear ground.
  icon=$(grep '^icon ' <<<"$seen")
  read -r _ icon_size icon_opaque <<<"$icon"
  [ "$icon_size" = 64x64 ] || fail "the window's icon is not 64x64: $icon"
  [ "$icon_opaque" -gt 1000 ] && [ "$icon_opaque" -lt 4096 ] || fail "the window's icon is not the emblem on a clear ground: $icon"
  check_ini 0 24 1024 720 0

  # Back where it was left, fullscreen or not (a bare X server grants no fullscreen, so the
  # fullscreen run shows its windowed geometry and keeps it for leaving fullscreen).
  for fullscreen in 0 1; do
    placement 100 50 640 480 $fullscreen >"$ini"
    seen=$(run_window)
    grep -qx "geometry 640x480+100+50" <<<"$seen" || fail "the window is not where it was left (fullscreen=$fullscreen): $seen"
    check_ini 100 50 640 480 $fullscreen
  done

  # Left on a display that is gone: centred on the screen there is.
  placement 3000 50 640 480 0 >"$ini"
  seen=$(run_window)
  grep -qx "geometry 640x480+192+144" <<<"$seen" || fail "the window left off-screen is not centred: $seen"
  check_ini 192 144 640 480 0

  # --size wins, and asks for a window rather than the remembered fullscreen.
  placement 100 50 640 480 1 >"$ini"
  seen=$(run_window --size 500x400)
  grep -qx "geometry 500x400+262+184" <<<"$seen" || fail "--size did not win over the remembered placement: $seen"
  check_ini 262 184 500 400 0

  # A screenshot run keeps to its command line and leaves the remembered placement alone.
  cp "$ini" before.ini
  xvfb-run -a -s "-screen 0 1024x768x24" "$scoreboard" --store "$work/prefs.sqlite" --screenshot shot.png --at 0.5
  "$probe" shot.png --size 1280x720
  cmp -s before.ini "$ini" || fail "a screenshot run changed window.ini"
  ;;
*)
  fail "unknown case $case_name"
  ;;
esac
echo "PASS: $case_name"
