#!/usr/bin/env bash
# Pictures of the main window and the toolbox as they open on the screens of
# the common scale settings, a 40 px task bar and a 30 px title bar counted:
# 1366x768 at 125 %, 1920x1080 at 150 %, 1280x720 at 100 %. Needs no display.
#
#   tools/screen-check.sh [BUILD_DIR] [OUT_DIR]   (build-test, screen-check)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-test}
out=${2:-screen-check}
cmake --build "$build" --target qimora_screen_check >/dev/null
for screen in "1366 768 1.25" "1920 1080 1.5" "1280 720 1"; do
  # shellcheck disable=SC2086
  "$build/tests/support/qimora_screen_check" $screen "$out"
done
echo "pictures in $out/"
