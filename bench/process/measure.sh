#!/usr/bin/env bash
# Compares the whole scoreboard process with a bare SDL2 loop under one virtual X display: CPU
# seconds (user + system, read from /proc just before the process is stopped), peak resident memory
# (VmHWM) and the time from process start to the first presented frame, at 60 and at 5 frames per
# second. scoreboard runs its main scene on a fresh store. Then the frame-rate governor in use:
# scoreboard at its own pace, idle (one tap, then nothing; measured from 16 s on, when it has
# dropped to 5 frames a second) and scoring (a tap every 0.5 s, so it stays at 60), each beside
# the bare loop at the same rate over the same window. Builds nothing.
#
#   bench/process/measure.sh BUILD_DIR [SECONDS_PER_RUN]      e.g. bench/process/measure.sh build/release
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR [SECONDS_PER_RUN]" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
seconds=${2:-10}
scoreboard=$build/scoreboard
bare=$build/bench/bare_loop
for program in "$scoreboard" "$bare"; do
  [ -x "$program" ] || { echo "measure.sh: $program is missing; build the preset first" >&2; exit 1; }
done

if [ -z "${MEASURE_DISPLAY_READY:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "measure.sh: needs xvfb-run (package xvfb)" >&2; exit 1; }
  exec xvfb-run -a -s "-screen 0 1280x720x24" env MEASURE_DISPLAY_READY=1 bash "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ticks=$(getconf CLK_TCK)

# measure NAME COMMAND... : prints "cpu_seconds peak_rss_kb first_frame_ms"
measure() {
  local out=$work/out.txt
  "$@" --report-first-frame >"$out" 2>"$work/err.txt" &
  local pid=$!
  sleep "$seconds"
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "measure.sh: $1 stopped early:" >&2
    cat "$work/err.txt" >&2
    exit 1
  fi
  # Fields 14 and 15 of /proc/PID/stat, counted after the command name, which may hold spaces.
  local stat cpu hwm
  stat=$(sed 's/^.*) //' "/proc/$pid/stat")
  cpu=$(awk -v t="$ticks" '{ printf "%.2f", ($12 + $13) / t }' <<<"$stat")
  hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  local first
  first=$(sed -n 's/^first frame: \([0-9.]*\) ms$/\1/p' "$out" | head -n 1)
  echo "$cpu $hwm ${first:-nan}"
}

# measure_window START NAME COMMAND... : CPU seconds used from START s after launch to START +
# SECONDS_PER_RUN s.
measure_window() {
  local start=$1
  shift
  "$@" >/dev/null 2>"$work/err.txt" &
  local pid=$!
  sleep "$start"
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "measure.sh: $1 stopped early:" >&2
    cat "$work/err.txt" >&2
    exit 1
  fi
  local before after
  before=$(sed 's/^.*) //' "/proc/$pid/stat" | awk '{ print $12 + $13 }')
  sleep "$seconds"
  after=$(sed 's/^.*) //' "/proc/$pid/stat" | awk '{ print $12 + $13 }')
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  awk -v t="$ticks" -v a="$after" -v b="$before" 'BEGIN { printf "%.2f", (a - b) / t }'
}

printf '%-4s %-11s %9s %9s %10s %12s\n' fps program cpu_s cpu_s/s peak_MB first_ms
for fps in 60 5; do
  read -r bare_cpu bare_hwm bare_first < <(measure "$bare" --fps "$fps")
  rm -f "$work"/prefs.sqlite*
  read -r app_cpu app_hwm app_first < <(measure "$scoreboard" --scene myscene --store "$work/prefs.sqlite" --fps "$fps")
  for row in "bare_loop $bare_cpu $bare_hwm $bare_first" "scoreboard $app_cpu $app_hwm $app_first"; do
    read -r name cpu hwm first <<<"$row"
    awk -v f="$fps" -v n="$name" -v c="$cpu" -v h="$hwm" -v ff="$first" -v s="$seconds" \
      'BEGIN { printf "%-4s %-11s %9.2f %9.3f %10.1f %12s\n", f, n, c, c / s, h / 1024, ff }'
  done
  awk -v f="$fps" -v bc="$bare_cpu" -v ac="$app_cpu" -v bh="$bare_hwm" -v ah="$app_hwm" -v bf="$bare_first" -v af="$app_first" \
    'BEGIN { printf "%-4s %-11s %9s %9.2fx %9.2fx %11.2fx\n", f, "ratio", "", (bc > 0 ? ac / bc : 0), ah / bh, (bf > 0 ? af / bf : 0) }'
done

# The governor: scripted taps on the left half of board 1 (window pixels from the top left).
idle_start=16
{ echo "wait 2"; echo "tap 320 360"; echo "wait 100000"; } >"$work/idle.txt"
{
  echo "wait 2"
  for _ in $(seq 1 $(((idle_start + seconds + 10) * 2))); do
    echo "tap 320 360"
    echo "wait 0.5"
  done
} >"$work/scoring.txt"
echo
printf '%-8s %-11s %9s %9s\n' run program cpu_s cpu_s/s
for run in idle scoring; do
  if [ "$run" = idle ]; then fps=5; else fps=60; fi
  bare_cpu=$(measure_window "$idle_start" "$bare" --fps "$fps")
  rm -f "$work"/prefs.sqlite*
  app_cpu=$(measure_window "$idle_start" "$scoreboard" --scene myscene --store "$work/prefs.sqlite" --script "$work/$run.txt")
  awk -v r="$run" -v f="$fps" -v bc="$bare_cpu" -v ac="$app_cpu" -v s="$seconds" 'BEGIN {
    printf "%-8s %-11s %9.2f %9.3f\n", r, "bare_loop@" f, bc, bc / s
    printf "%-8s %-11s %9.2f %9.3f\n", r, "scoreboard", ac, ac / s
    printf "%-8s %-11s %9s %9.2fx\n", r, "ratio", "", (bc > 0 ? ac / bc : 0) }'
done
