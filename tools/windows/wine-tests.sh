#!/usr/bin/env bash
# Runs the cross-built test suite under wine: CTest starts every test program
# through tools/windows/wine-run.sh (the build's emulator), headless with the
# offscreen platform. Prints each skipped case with its reason, so nothing is
# skipped silently.
#   wine-tests.sh <Windows build folder> <Qt for Windows prefix>
set -euo pipefail
build=$1
export QIMORA_QT_WIN_PREFIX=$2
# Qt's Chinese texts where the tests' Qt looks for its translations, as the
# package has them beside the program.
mkdir -p "$QIMORA_QT_WIN_PREFIX/translations"
cp /usr/share/qt6/translations/qtbase_zh_CN.qm "$QIMORA_QT_WIN_PREFIX/translations/"
# One wine prefix for the whole run, made before the tests start in parallel.
"$(dirname "$0")/wine-run.sh" cmd /c exit 0 >/dev/null 2>&1 || true
status=0
(cd "$build" && ctest --output-on-failure -j "$(nproc)" --timeout 900) || status=$?
log=$build/Testing/Temporary/LastTest.log
if [ -f "$log" ]; then
  echo "Skipped under Windows, with the reason each test gives:"
  grep -E '^SKIP   :' -A1 "$log" | grep -v '^--$' | sed 's/^/  /' || echo "  (none)"
fi
exit $status
