#!/usr/bin/env bash
# Runs bench/process/measure (the whole scoreboard process beside the bare SDL2 loop, like with
# like; see measure.cpp) under a virtual X display of 1280x720. Builds nothing.
#
#   bench/process/measure.sh BUILD_DIR [--rounds N] [--window SECONDS] [--threads N] [--cold]
#   e.g. bench/process/measure.sh build/release
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR [--rounds N] [--window SECONDS] [--threads N] [--cold]" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
shift
[ -x "$build/bench/measure" ] || { echo "measure.sh: $build/bench/measure is missing; build the preset first" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "measure.sh: needs xvfb-run (package xvfb)" >&2; exit 1; }
exec xvfb-run -a -s "-screen 0 1280x720x24" "$build/bench/measure" "$build" "$@"
