#!/usr/bin/env bash
# Runs the cross-built test suite under wine: CTest starts every test program
# through tools/windows/wine-run.sh (the build's emulator), headless with the
# offscreen platform. Prints each skipped case with its reason, so nothing is
# skipped silently.
#   wine-tests.sh <Windows build folder> <Qt for Windows prefix>
set -euo pipefail
build=$(realpath "$1")
export QIMORA_QT_WIN_PREFIX=$(realpath "$2")
# Qt's Chinese texts where the tests' Qt looks for its translations, as the
# package has them beside the program.
mkdir -p "$QIMORA_QT_WIN_PREFIX/translations"
cp /usr/share/qt6/translations/qtbase_zh_CN.qm "$QIMORA_QT_WIN_PREFIX/translations/"
# One wine prefix for the whole run, made before the tests start in parallel.
# Wine does not hand QT_* variables from Linux to Windows programs, so the
# headless platform is set in the prefix's own environment.
"$(dirname "$0")/wine-run.sh" reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d offscreen /f >/dev/null 2>&1
wineserver -w 2>/dev/null || true
status=0
(cd "$build" && ctest --output-on-failure -j "$(nproc)" --timeout 900) || status=$?
# Each test program also wrote its QtTest report beside itself (wine does not
# pass a Windows program's output on reliably through a pipe).
echo "Skipped under Windows, with the reason each test gives:"
find "$build" -name 'test_*.txt' -newer "$build/CTestTestfile.cmake" -print0 \
  | xargs -0 grep -h -E '^SKIP   :' | sed 's/^/  /' || echo "  (none)"
if [ "$status" != 0 ]; then
  echo "Reports of the failed cases:"
  find "$build" -name 'test_*.txt' -print0 | xargs -0 grep -h -A3 -E '^FAIL!  :' | sed 's/^/  /' || true
fi
exit $status
