#!/usr/bin/env bash
# Configures Debian's qtbase source for 64-bit Windows with only what the
# program, its tests and benchmarks use: Core, Gui, Widgets, Network (HTTPS
# through Windows' own Schannel), Test, and the windows and offscreen
# platforms. Everything else is switched off so that a new machine builds Qt
# in well under half an hour on two cores:
#  - text: Windows shapes Chinese text itself (DirectWrite/GDI), so HarfBuzz
#    is not built; FreeType stays only because the offscreen platform the
#    tests run on needs it; the program carries its own GBK table, so no ICU.
#  - widgets the program never shows (the Windows Vista style: the program
#    draws with Fusion everywhere; style sheets, graphics view, MDI, dock
#    windows, calendars, date, colour and font dialogs, wizards, ...). Main
#    windows, tool and menu bars, sliders (scroll bars are sliders) and radio
#    buttons stay: Qt's own code needs them.
#  - formats and services it never reads or offers (PDF, ODF, Markdown, GIF,
#    ICO, movies, undo, system tray, session management, time zones, MIME
#    database, XML streams, shared memory, local sockets, DNS lookups, SOCKS,
#    disk cache, UDP, public-suffix list).
# Qt is optimised for size (-Os), as Qt's own configure offers: the library
# compiles a third faster than at -O2, the DLLs are smaller, and the
# program's own code, where its speed is, stays at -O2.
# The host's moc, rcc and uic, of the same Qt version, generate code for the
# build.
#   qt-configure.sh <source> <build folder> <install prefix>
set -euo pipefail
src=$1 build=$2 prefix=$3
here=$(cd "$(dirname "$0")" && pwd)
off=(
  # modules and libraries
  icu openssl sql printsupport opengl dbus xml concurrent vulkan direct2d
  testlib_selfcover networklistmanager system_zlib system_pcre2
  system_harfbuzz system_freetype system_png harfbuzz
  # Qt Core
  sharedmemory systemsemaphore timezone jalalicalendar hijricalendar
  islamiccivilcalendar mimetype xmlstream xmlstreamreader xmlstreamwriter
  transposeproxymodel concatenatetablesproxymodel identityproxymodel gestures
  # Qt Gui
  jpeg gif ico tuiotouch tabletevent pdf textodfwriter textmarkdownreader
  textmarkdownwriter movie picture undocommand undostack undogroup
  systemtrayicon sessionmanager whatsthis imageformat_ppm imageformat_xbm
  # Qt Widgets
  style_stylesheet effects rubberband formlayout progressbar completer
  graphicsview graphicseffect mdiarea dockwidget
  statusbar statustip calendarwidget datetimeedit dial lcdnumber splashscreen
  fontcombobox toolbox commandlinkbutton syntaxhighlighter textbrowser
  keysequenceedit colordialog fontdialog progressdialog inputdialog
  errormessage wizard datawidgetmapper columnview undoview scroller treewidget
  style_windowsvista
  # Qt Network
  udpsocket localserver dnslookup socks5 networkdiskcache topleveldomain sctp
  dtls ocsp gssapi brotli
)
flags=()
for f in "${off[@]}"; do flags+=("-DFEATURE_$f=OFF"); done
cmake -G Ninja -S "$src" -B "$build" \
  -DCMAKE_TOOLCHAIN_FILE="$here/mingw-toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_optimize_size=ON -DFEATURE_schannel=ON "${flags[@]}"
