#!/usr/bin/env bash
# Runs one cross-built program under wine (64-bit), with the Qt for Windows DLLs and
# the MinGW runtime on its DLL path, in the project's own wine prefix. CTest
# uses it as the emulator, so `ctest` in the Windows build runs the suite.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=${QIMORA_WIN_WORK:-$(cd "$here/../.." && pwd)/build-win}
triple=x86_64-w64-mingw32
gcc_runtime=$(dirname "$($triple-g++-posix -print-libgcc-file-name)")
export WINEPREFIX=${WINEPREFIX:-$work/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export WINEPATH="Z:${QIMORA_QT_WIN_PREFIX:-$work/qt-prefix}/bin;Z:$gcc_runtime;Z:/usr/$triple/lib"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot --init >/dev/null 2>&1 || true
  wineserver -w || true
fi
exec wine "$@"
