#!/usr/bin/env bash
# Runs a browser test script (default: the driver's own test) under node with headless Chromium,
# killed after a time limit. Usage: tests/web/browser/run.sh [SCRIPT.mjs [ARGS...]]
# Needs the Debian packages nodejs (18 or later) and chromium; $CHROMIUM names another browser.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
limit="${SCOREBOARD_BROWSER_TEST_TIMEOUT:-180}"

if ! command -v node >/dev/null; then
  echo "browser tests: node not found (Debian package nodejs)" >&2
  exit 1
fi
if [[ "$(node -p 'process.versions.node.split(".")[0]')" -lt 18 ]]; then
  echo "browser tests: node $(node --version) is too old, 18 or later is needed" >&2
  exit 1
fi
if [[ -z "${CHROMIUM:-}" ]] && ! command -v chromium >/dev/null; then
  echo "browser tests: chromium not found (Debian package chromium, or set CHROMIUM)" >&2
  exit 1
fi

script="${1:-$here/driver_test.mjs}"
shift || true
# The driver kills its browser on any exit; SIGTERM at the limit lets it do so, SIGKILL follows.
exec timeout --kill-after=10 "$limit" node "$script" "$@"
