#!/usr/bin/env bash
# Configures Debian's qtbase source for 64-bit Windows with the modules and
# plugins the program, its tests and benchmarks use: Core, Gui, Widgets,
# Network (HTTPS through Windows' own Schannel), Test, and the windows and
# offscreen platforms. No ICU (the program carries its own GBK table), no
# OpenSSL, no SQL, printing, OpenGL or D-Bus. The host's moc, rcc and uic,
# of the same Qt version, generate code for the build.
#   qt-configure.sh <source> <build folder> <install prefix>
set -euo pipefail
src=$1 build=$2 prefix=$3
here=$(cd "$(dirname "$0")" && pwd)
cmake -G Ninja -S "$src" -B "$build" \
  -DCMAKE_TOOLCHAIN_FILE="$here/mingw-toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_icu=OFF -DFEATURE_openssl=OFF -DFEATURE_schannel=ON \
  -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF -DFEATURE_opengl=OFF -DFEATURE_dbus=OFF \
  -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF \
  -DFEATURE_jpeg=OFF -DFEATURE_testlib_selfcover=OFF -DFEATURE_networklistmanager=OFF \
  -DFEATURE_tabletevent=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
  -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF
