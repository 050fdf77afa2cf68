#!/usr/bin/env bash
# Runs the scoreboard program the way a user or CI does and checks what it wrote.
#   program_test.sh CASE SCOREBOARD PNG_PROBE WORK_DIR SCRIPTS_DIR SCOREBOARD_DEV
# SCOREBOARD is the app as installed; SCOREBOARD_DEV the program built for tests, which has the
# developer's test card (--scene testcard) beside the app's scenes.
set -euo pipefail
case_name=$1 scoreboard=$2 probe=$3 work=$4 scripts=$5 scoreboard_dev=$6

rm -rf "$work"
mkdir -p "$work"
cd "$work"
# A run without --store keeps its store in the data home: this test's own, never the user's.
export XDG_DATA_HOME="$work/data"

fail() {
  echo "FAIL: $*"
  exit 1
}

# Colours of the test card at 1280x720 (window pixels from the top left).
background=202430
testcard_probes=(
  1150,200=$background   # empty canvas
  160,200=E62828         # solid image
  400,200=28B450         # rounded rectangle, middle
  302,132=$background    # rounded rectangle, outside the rounded corner
  640,132=FDFDFF         # gradient, top (white)
  640,268=2A52DC         # gradient, bottom (blue)
  820,160=FFDC00         # picture, top left quadrant
  940,160=DC00DC         # picture, top right quadrant
  820,240=00C8DC         # picture, bottom left quadrant
  940,240=FFFFFF         # picture, bottom right quadrant
  620,640=0000FF         # the swatch before any click
  980,540=FF8C00         # the flip card's face
  1060,330=$background   # where the flip card's top edge would be if it were not turned
)

case "$case_name" in
window)
  # A real window under a virtual X display, drawn by the default (OpenGL) renderer.
  xvfb-run -a -s "-screen 0 1280x720x24" "$scoreboard_dev" --store "$work/prefs.sqlite" --scene testcard \
    --screenshot "$work/window.png" --at 1
  "$probe" window.png --size 1280x720 "${testcard_probes[@]}"
  ;;
fills-frame)
  # A square frame: the test card's background reaches every edge and corner, nothing black, and
  # the card's parts sit centred on it.
  "$scoreboard_dev" --headless --size 1000x1000 --store "$work/prefs.sqlite" --scene testcard --screenshot square.png --at 1
  "$probe" square.png --size 1000x1000 0,0=$background 999,0=$background 0,999=$background 999,999=$background \
    500,0=$background 500,999=$background 0,500=$background 999,500=$background 500,100=$background 500,900=$background \
    125,375=E62828 898,375=$background
  ;;
replay)
  "$scoreboard_dev" --headless --store "$work/prefs.sqlite" --scene testcard --script "$scripts/replay.txt"
  "$probe" before.png --size 1280x720 620,640=0000FF
  "$probe" after.png --size 1280x720 620,640=FF8C00
  ;;
determinism)
  for run in a b; do
    mkdir "$run"
    (cd "$run" && "$scoreboard_dev" --headless --store "$work/$run/prefs.sqlite" --scene testcard --script "$scripts/determinism.txt")
  done
  cmake -E compare_files a/first.png b/first.png || fail "first.png differs between two runs of the same script"
  cmake -E compare_files a/second.png b/second.png || fail "second.png differs between two runs of the same script"
  # The pictures are of different moments, so the comparison above compared something.
  if cmake -E compare_files a/first.png a/second.png; then fail "first.png and second.png are the same picture"; fi
  ;;
demo)
  # The built-in demo through the real scenes, twice: the same pictures each time.
  for run in a b; do
    out=$("$scoreboard" --headless --store "$work/$run-prefs.sqlite" --demo "$work/$run")
    echo "$out"
    for name in board1 board2 board3 board4 board5 panel; do
      grep -qx "$work/$run/$name.png" <<<"$out" || fail "the demo did not print the path of $name.png"
    done
  done
  for n in 1 2 3 4 5; do
    "$probe" a/board$n.png --size 1280x720
    cmake -E compare_files a/board$n.png b/board$n.png || fail "the demo's board$n.png differs between two runs"
  done
  "$probe" a/panel.png --size 1280x720
  cmake -E compare_files a/panel.png b/panel.png || fail "the demo's panel.png differs between two runs"
  if cmake -E compare_files a/panel.png a/board1.png; then fail "panel.png shows no panel"; fi
  # Each board is a picture of its own.
  if cmake -E compare_files a/board3.png a/board4.png; then fail "board3.png and board4.png are the same picture"; fi
  ;;
board-screenshot)
  # A board shown without the splash, once the loading sequence has closed the panel onto it.
  "$scoreboard" --headless --store "$work/prefs.sqlite" --board 5 --screenshot board5.png --at 2.5
  "$probe" board5.png --size 1280x720
  "$scoreboard" --headless --store "$work/prefs.sqlite" --board 1 --screenshot board1.png --at 2.5
  if cmake -E compare_files board1.png board5.png; then fail "--board 5 shows the same picture as --board 1"; fi
  ;;
choose-board)
  # A person opens the panel with the gear, drags the carousel two cards on to board 3, makes it
  # the default, plays it and scores twice on its left half; the next start opens on board 3 with
  # that score, exactly as it was left.
  printf '%s\n' 'wait 4' 'click SettingButton' 'wait 1.3' 'swipe 1000 308 700 308 0.2' 'wait 0.6' \
    'swipe 1000 308 700 308 0.2' 'wait 0.6' 'tap 490 522' 'wait 0.3' 'tap 810 522' 'wait 1' \
    'tap 320 420' 'wait 0.8' 'tap 320 420' 'wait 1' 'screenshot scored.png' 'quit' >choose.txt
  "$scoreboard" --headless --store "$work/prefs.sqlite" --script choose.txt
  "$scoreboard" --headless --store "$work/prefs.sqlite" --screenshot restarted.png --at 5
  "$probe" restarted.png --size 1280x720
  cmake -E compare_files scored.png restarted.png || fail "the restart does not show board 3 as it was left"
  "$scoreboard" --headless --store "$work/fresh.sqlite" --screenshot fresh.png --at 5
  if cmake -E compare_files fresh.png restarted.png; then fail "the restart shows what a fresh store shows"; fi
  ;;
demo-sizes)
  # The demo finds its way at every window size: it places its taps and swipes in the layout and
  # clicks buttons by name, and checks after each group of steps that they took effect.
  for size in 800x600 390x844 2400x1080; do
    "$scoreboard" --headless --size "$size" --store "$work/$size.sqlite" --demo "$work/$size" >/dev/null 2>"$size.err" \
      || { cat "$size.err"; fail "the demo failed at $size"; }
    for name in board1 board1-swapped board2 board3 board4 board5 panel; do
      "$probe" "$size/$name.png" --size "$size"
    done
    for a in 1 2 3 4 5; do
      for b in 1 2 3 4 5; do
        if [ "$a" -lt "$b" ] && cmake -E compare_files "$size/board$a.png" "$size/board$b.png"; then
          fail "board$a.png and board$b.png are the same picture at $size"
        fi
      done
    done
  done
  # Where a step cannot take effect (a window of 8 pixels has no room for a swipe to count), the
  # demo stops with the line that found it and a non-zero status.
  if "$scoreboard" --headless --size 8x8 --store "$work/tiny.sqlite" --demo "$work/tiny" >/dev/null 2>tiny.err; then
    fail "the demo passed in an 8x8 window"
  fi
  grep -Eq '^demo:[0-9]+: expected .*: a step before this line did not take effect$' tiny.err || { cat tiny.err; fail "the demo's failure does not say which step"; }
  ;;
store-move)
  # Without --store the program keeps its store under the app id in the data home; a store that
  # an older version left in ~/.local/share/Scoreboard/Scoreboard/ moves there at the first start,
  # side files and all, and the name typed into it still shows.
  export HOME="$work/home"
  unset XDG_DATA_HOME
  old="$HOME/.local/share/Scoreboard/Scoreboard"
  new="$HOME/.local/share/app.scoreboard.Scoreboard"
  mkdir -p "$old"
  "$scoreboard" --headless --store "$work/fresh.sqlite" --board 3 --script "$scripts/names-look.txt"
  mv shown.png fresh.png
  "$scoreboard" --headless --store "$old/prefs.sqlite" --board 3 --script "$scripts/names-type.txt"
  # An older version stopped mid-write leaves its -wal and -shm beside the store.
  printf 'wal' >"$old/prefs.sqlite-wal-copy"
  "$scoreboard" --headless --board 3 --script "$scripts/names-look.txt" 2>move.log
  grep -q "moved the store from $old to $new" move.log || { cat move.log; fail "the program did not say it moved the store"; }
  [ -f "$new/prefs.sqlite" ] || fail "no store in $new"
  [ ! -e "$old/prefs.sqlite" ] || fail "the old store is still in $old"
  [ -f "$old/prefs.sqlite-wal-copy" ] || fail "a file that is not the store's went with it"
  cmake -E compare_files typed.png shown.png || fail "the moved store does not show the name typed before the move"
  if cmake -E compare_files fresh.png shown.png; then fail "the moved store shows a fresh board"; fi
  # A second start leaves it where it is and says nothing of a move.
  "$scoreboard" --headless --board 3 --script "$scripts/names-look.txt" 2>again.log
  if grep -q "moved the store" again.log; then fail "the store moved a second time"; fi
  cmake -E compare_files typed.png shown.png || fail "the store lost the name at the second start"
  ;;
names)
  # A name typed on board 3 is there on board 3 after a restart: the restarted program draws the
  # same picture as the one that typed it, and a different one from a store without it.
  "$scoreboard" --headless --store "$work/fresh.sqlite" --board 3 --script "$scripts/names-look.txt"
  mv shown.png fresh.png
  "$scoreboard" --headless --store "$work/prefs.sqlite" --board 3 --script "$scripts/names-type.txt"
  "$scoreboard" --headless --store "$work/prefs.sqlite" --board 3 --script "$scripts/names-look.txt"
  "$probe" typed.png --size 1280x720
  cmake -E compare_files typed.png shown.png || fail "board 3 after a restart differs from board 3 with the name just typed"
  if cmake -E compare_files typed.png fresh.png; then fail "the typed name changed nothing on board 3"; fi
  ;;
main-screenshot)
  # From the splash scene onto the main scene.
  "$scoreboard" --headless --store "$work/prefs.sqlite" --screenshot main.png --at 4
  "$probe" main.png --size 1280x720
  ;;
bad-scripts)
  # Each bad line fails with its file and line, and nothing of the script runs before it.
  check() {
    local line=$1 expected=$2 body=$3
    printf '%b' "$body" >bad.txt
    rm -f early.png
    set +e
    output=$("$scoreboard_dev" --headless --store "$work/prefs.sqlite" --scene testcard --script bad.txt 2>&1)
    status=$?
    set -e
    [ "$status" -ne 0 ] || fail "exit status 0 for a script failing at line $line"
    grep -q "^bad.txt:$line: .*$expected" <<<"$output" || fail "expected \"bad.txt:$line: ...$expected\", got: $output"
  }
  check 3 "tap takes X Y" 'screenshot early.png\n# a comment\ntap 10\n'
  [ ! -e early.png ] || fail "a command before a malformed line ran"
  check 2 "unknown command" 'wait 0.1\njump 3 4\n'
  check 1 "swipe takes" 'swipe 1 2 3\n'
  check 4 "key takes escape" '\n\n  \nkey space\n'
  check 1 "wait takes SECONDS" 'wait -1\n'
  # Failures found while running name their line too.
  check 2 "no active object named \"NoSuchThing\"" 'wait 0.1\nclick NoSuchThing\n'
  check 1 "no enabled text field" 'type TestButton hello\n'
  check 2 "cannot write /proc/no-such-dir/x.png" 'wait 0\nscreenshot /proc/no-such-dir/x.png\n'
  # Waits and swipes longer than a day would never end.
  check 1 "wait takes SECONDS" 'wait 1e7\n'
  check 1 "wait takes SECONDS" 'wait 1e300\n'
  check 1 "a swipe needs a duration" 'swipe 1 2 3 4 1e300\n'
  # A line that is not printable text is quoted with its bytes escaped, never echoed raw.
  check 2 "not printable text" 'wait 0\n\x1b]0;owned\x07tap 1 2\n'
  grep -qF 'not printable text: "\x1b]0;owned\x07tap 1 2"' <<<"$output" || fail "the bad bytes are not shown escaped: $output"
  if grep -q $'\x1b' <<<"$output"; then fail "a raw escape byte reached the terminal"; fi
  ;;
start-failures)
  # What stops the program before it runs says so in one line, and the exit status is not 0.
  check() {
    local expected=$1
    shift
    set +e
    output=$(timeout 60 "${program:-$scoreboard}" "$@" 2>&1)
    status=$?
    set -e
    [ "$status" -ne 0 ] || fail "exit status 0 for: $*"
    [ "$status" -ne 124 ] || fail "still running after 60 s: $*"
    [ "$(wc -l <<<"$output")" -eq 1 ] || fail "more than one line for: $* -> $output"
    grep -qF -- "$expected" <<<"$output" || fail "expected \"$expected\" for: $*, got: $output"
  }
  check "from the package fonts-dejavu-core" --headless --font /nonexistent/font.ttf --screenshot x.png --at 0
  program=$scoreboard_dev check 'no scene named "nope" (the scenes are myscene, splash, testcard)' --headless --scene nope --screenshot x.png --at 0
  # The app itself offers its own scenes only.
  check 'no scene named "testcard" (the scenes are myscene, splash)' --headless --scene testcard --screenshot x.png --at 0
  check 'unknown option "--bogus"' --bogus
  check "cannot read the script /nonexistent/script.txt" --headless --script /nonexistent/script.txt
  check "--headless needs --script, --screenshot or --demo" --headless
  # Values that would never end or would not fit in memory.
  check "--at needs a running time in seconds from 0 to 86400" --headless --screenshot x.png --at 1e300
  check "--size needs WIDTHxHEIGHT in pixels, each from 1 to 8192" --headless --size 16384x16384 --screenshot x.png --at 0
  # A script that is not a regular file is refused before anything is read from it.
  mkdir -p a-folder
  mkfifo a-fifo
  check "cannot read the script $work/a-folder: it is a folder" --headless --script "$work/a-folder"
  check "cannot read the script /dev/zero: it is not a regular file" --headless --script /dev/zero
  check "cannot read the script $work/a-fifo: it is not a regular file" --headless --script "$work/a-fifo"
  check 'unknown option "--\x1b[2J\x07"' $'--\x1b[2J\x07'
  if grep -q $'\x1b' <<<"$output"; then fail "a raw escape byte reached the terminal"; fi
  program=$scoreboard_dev check "scoreboard: cannot write /proc/no-such-dir/x.png" --headless --scene testcard --store "$work/p.sqlite" \
    --screenshot /proc/no-such-dir/x.png --at 0
  # The default font missing, as on a machine without the package: hide it in a private mount
  # namespace (needs root; skipped elsewhere).
  if unshare -m --propagation private true 2>/dev/null; then
    mkdir -p no-fonts
    set +e
    output=$(unshare -m --propagation private sh -c 'mount --bind "$1" /usr/share/fonts/truetype/dejavu && shift && exec "$@"' \
      sh "$work/no-fonts" "$scoreboard_dev" --headless --scene testcard --store "$work/p.sqlite" --screenshot x.png --at 0 2>&1)
    status=$?
    set -e
    [ "$status" -ne 0 ] || fail "exit status 0 without the default font"
    [ "$(wc -l <<<"$output")" -eq 1 ] || fail "more than one line without the default font: $output"
    grep -qF "cannot open the font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" <<<"$output" || fail "unexpected: $output"
    grep -qF "install the package fonts-dejavu-core" <<<"$output" || fail "the package is not named: $output"
  else
    echo "skipped the missing-default-font check: no private mount namespace here"
  fi
  [ ! -e x.png ] || fail "a failed start wrote a picture"
  ;;
file-size-limit)
  # Under ulimit -f a write past the limit fails like any other write instead of killing the
  # program with SIGXFSZ: the screenshot (about 190 KB) cannot be written whole under 100 KB, and the
  # program still ends on its own; the store it used stays valid.
  set +e
  output=$(ulimit -f 100 && exec "$scoreboard" --headless --store "$work/prefs.sqlite" --screenshot big.png --at 4 2>&1)
  status=$?
  set -e
  [ "$status" -lt 128 ] || fail "killed by signal $((status - 128)) under ulimit -f (25 is SIGXFSZ): $output"
  "$scoreboard" --headless --store "$work/prefs.sqlite" --screenshot small.png --at 4
  "$probe" small.png --size 1280x720
  ;;
read-only-store)
  # A valid store in a folder mounted read-only (which root honours too): it shows what it holds,
  # exactly as a writable copy of it does, says once that it cannot be written, and stays unchanged.
  if ! unshare -m --propagation private true 2>/dev/null; then
    echo "skipped: no private mount namespace here"
    echo "PASS: $case_name"
    exit 0
  fi
  mkdir -p store
  printf 'wait 3\ntap 900 360\nwait 0.5\ntap 900 360\nwait 0.5\ntap 300 360\nwait 0.5\nquit\n' >taps.txt
  "$scoreboard" --headless --store "$work/store/prefs.sqlite" --script taps.txt
  cp -a store writable
  cp store/prefs.sqlite before.sqlite
  "$scoreboard" --headless --store "$work/writable/prefs.sqlite" --screenshot writable.png --at 4
  set +e
  output=$(unshare -m --propagation private sh -c 'mount --bind -o ro "$1" "$1" && shift && exec "$@"' sh "$work/store" \
    "$scoreboard" --headless --store "$work/store/prefs.sqlite" --screenshot read-only.png --at 4 2>&1)
  status=$?
  set -e
  [ "$status" -eq 0 ] || fail "exit status $status on a read-only store: $output"
  [ "$(wc -l <<<"$output")" -eq 1 ] || fail "expected one line, got: $output"
  grep -qF "cannot write the store $work/store/prefs.sqlite" <<<"$output" || fail "unexpected: $output"
  cmake -E compare_files writable.png read-only.png || fail "the read-only store shows other values than a writable copy"
  cmake -E compare_files before.sqlite store/prefs.sqlite || fail "the read-only store changed"
  ;;
store-full-at-start)
  # A valid store on a disk that is full when the program starts (a small tmpfs filled up, in a
  # private mount namespace; needs root): the failed open leaves side files behind, and the store
  # still shows what it holds, exactly as a writable copy of it does, says once that it cannot be
  # written, and stays unchanged. Both the store alone and one whose last steps are still in its
  # write-ahead log (as a killed run leaves them) are read.
  if ! unshare -m --propagation private true 2>/dev/null; then
    echo "skipped: no private mount namespace here"
    echo "PASS: $case_name"
    exit 0
  fi
  mkdir -p store full
  printf 'wait 3\ntap 900 360\nwait 0.5\ntap 900 360\nwait 0.5\ntap 300 360\nwait 0.5\nquit\n' >taps.txt
  "$scoreboard" --headless --store "$work/store/prefs.sqlite" --board 3 --script taps.txt
  # The same store with one more step that only its log holds: the step's connection is killed.
  mkdir -p logged
  cp store/prefs.sqlite logged/
  python3 - "$work/logged/prefs.sqlite" <<'PY'
import os, signal, sqlite3, sys
if os.fork() == 0:
    db = sqlite3.connect(sys.argv[1], isolation_level=None)
    db.execute("PRAGMA journal_mode = WAL")
    db.execute("UPDATE prefs SET value = 78 WHERE key = 'B3BlueScoreText'")
    os.kill(os.getpid(), signal.SIGKILL)
os.wait()
PY
  [ -s logged/prefs.sqlite-wal ] || fail "the step is not in the log"
  rm -f logged/prefs.sqlite-shm
  for kind in store logged; do
    rm -rf writable && cp -a "$kind" writable
    "$scoreboard" --headless --store "$work/writable/prefs.sqlite" --board 3 --screenshot "writable-$kind.png" --at 4
    set +e
    output=$(unshare -m --propagation private sh -c '
      full=$1 from=$2
      shift 2
      mount -t tmpfs -o size=256k tmpfs "$full" || exit 90
      cp "$from"/prefs.sqlite* "$full"/
      dd if=/dev/zero of="$full/fill" bs=4k 2>/dev/null
      "$@"
      status=$?
      cmp -s "$from/prefs.sqlite" "$full/prefs.sqlite" || { echo "the store changed"; exit 91; }
      if [ -e "$from/prefs.sqlite-wal" ]; then cmp -s "$from/prefs.sqlite-wal" "$full/prefs.sqlite-wal" || { echo "its log changed"; exit 91; }; fi
      exit $status' sh "$work/full" "$work/$kind" \
      "$scoreboard" --headless --store "$work/full/prefs.sqlite" --board 3 --screenshot "$work/full-$kind.png" --at 4 2>&1)
    status=$?
    set -e
    [ "$status" -eq 0 ] || fail "exit status $status on a full disk ($kind): $output"
    [ "$(wc -l <<<"$output")" -eq 1 ] || fail "expected one line ($kind), got: $output"
    grep -qF "cannot write the store $work/full/prefs.sqlite" <<<"$output" || fail "unexpected ($kind): $output"
    cmake -E compare_files "writable-$kind.png" "full-$kind.png" || fail "the store on a full disk shows other values than a writable copy ($kind)"
    if [ "$kind" = logged ] && cmake -E compare_files writable-store.png writable-logged.png; then
      fail "the step in the log changed nothing on the board"
    fi
  done
  ;;
lost-steps)
  # Steps that cannot be saved until the end (a file size limit reached during the run) are lost:
  # the program says so (a step's undo history with it) and exits with status 3; the store keeps the
  # steps saved before.
  printf 'wait 3\ntap 300 360\nwait 0.5\nquit\n' >one.txt
  "$scoreboard" --headless --store "$work/prefs.sqlite" --board 3 --script one.txt
  { printf 'wait 3\n'; for i in $(seq 1 40); do printf 'tap 300 360\nwait 0.3\n'; done; printf 'quit\n'; } >taps.txt
  set +e
  output=$(ulimit -f 48 && exec "$scoreboard" --headless --store "$work/prefs.sqlite" --board 3 --script taps.txt 2>&1)
  status=$?
  set -e
  [ "$status" -eq 3 ] || fail "exit status $status after lost steps (expected 3): $output"
  grep -qF "lost the last changes to 3 keys (B3BlueScoreText, B3UndoApplied, B3UndoHistory): they could not be saved to $work/prefs.sqlite" <<<"$output" \
    || fail "the loss is not said: $output"
  # Without the limit the same store takes steps and the run ends with status 0.
  "$scoreboard" --headless --store "$work/prefs.sqlite" --board 3 --script one.txt
  ;;
walk-*)
  # A walk through the app as a person uses it, from the splash on a fresh store: the script's own
  # expect lines check the store and the scene, and any that does not hold fails the run.
  script="$scripts/walkthrough/${case_name#walk-}.txt"
  [ -f "$script" ] || fail "no walkthrough script $script"
  "$scoreboard" --headless --store "$work/prefs.sqlite" --script "$script" || fail "the walk through ${case_name#walk-} failed"
  "$probe" "${case_name#walk-}.png" --size 1280x720
  ;;
*)
  fail "unknown case $case_name"
  ;;
esac
echo "PASS: $case_name"
