#!/usr/bin/env bash
# Builds the Windows package of Qimora on Debian 12, from Debian's own
# packages: installs the MinGW-w64 cross compiler, wine and NSIS, cross-builds
# Debian's Qt source once into a prefix that later runs reuse, cross-builds the
# program, its tests and benchmarks, writes the zip and the installer into
# dist/, and proves them under wine.
#
#   ./tools/build-windows.sh            everything
#   ./tools/build-windows.sh --no-wine  build and package only
#   ./tools/build-windows.sh --quick    the program and its package with the
#                                       wine run of the package, without the
#                                       test suite
#
# Work folders live under build-win/ (QIMORA_WIN_WORK to move them); the Qt
# prefix there survives between runs, so only the first run builds Qt.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
work=${QIMORA_WIN_WORK:-$root/build-win}
jobs=$(nproc)
run_wine=1
quick=0
for arg in "$@"; do
  case $arg in
    --no-wine) run_wine=0 ;;
    --quick) quick=1 ;;
    -h|--help) sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "build-windows: unknown option $arg" >&2; exit 2 ;;
  esac
done

step_name=""
step() { step_name=$1; echo; echo "==> $1"; }
trap 'echo "build-windows: FAILED in step: $step_name (see the output above)" >&2' ERR
die() { echo "build-windows: $*" >&2; exit 1; }

version=$(sed -n 's/^project(qimora VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || die "no project(VERSION) in CMakeLists.txt"
triple=x86_64-w64-mingw32
qt_prefix=$work/qt-prefix
qt_src_dir=$work/qt-source
qt_build=$work/qt-build
app_build=$work/app
stage=$work/stage/qimora-$version
dist=$root/dist
zip_name=qimora-$version-win64.zip
setup_name=qimora-$version-win64-setup.exe
mkdir -p "$work" "$dist"

step "install the build tools"
./tools/install-deps.sh
packages=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine64 wine nsis zip unzip
          icoutils dpkg-dev xz-utils fonts-wqy-microhei qt6-translations-l10n
          xvfb xauth xdotool xclip x11-utils imagemagick locales twm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# The wine checks run the program in the Chinese locale its users have, and
# read its caption back through it.
if ! locale -a 2>/dev/null | grep -qix 'zh_CN\.utf8'; then
  echo "Generating the zh_CN.UTF-8 locale"
  "${sudo_cmd[@]}" localedef -i zh_CN -f UTF-8 zh_CN.UTF-8
fi

step "check the cross toolchain"
probe=$work/toolchain-probe
mkdir -p "$probe"
printf '#include <thread>\n#include <cstdio>\nint main(){std::thread t([]{});t.join();std::puts("ok");}\n' > "$probe/probe.cpp"
$triple-g++-posix -std=c++20 "$probe/probe.cpp" -o "$probe/probe.exe" \
  || die "the MinGW-w64 C++ compiler ($triple-g++-posix) cannot build a program"
$triple-windres --version >/dev/null || die "$triple-windres is missing"
gcc_runtime=$(dirname "$($triple-g++-posix -print-libgcc-file-name)")
runtime_dlls=("$gcc_runtime/libstdc++-6.dll" "$gcc_runtime/libgcc_s_seh-1.dll"
              "/usr/$triple/lib/libwinpthread-1.dll")
for dll in "${runtime_dlls[@]}"; do [ -f "$dll" ] || die "MinGW runtime $dll is missing"; done

# The host Qt tools (moc, rcc, uic) must be the very version being built.
host_qt=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
host_qt_upstream=${host_qt%%+*}
qt_stamp="qtbase $host_qt; $(cat tools/windows/qt-configure.sh tools/windows/mingw-toolchain.cmake tools/windows/qt-patches/*.patch | sha256sum | cut -c1-16)"

if [ -f "$qt_prefix/.qimora-qt" ] && [ "$(cat "$qt_prefix/.qimora-qt")" = "$qt_stamp" ]; then
  step "reuse Qt for Windows in $qt_prefix"
else
  step "fetch Debian's Qt source (qt6-base $host_qt)"
  if [ -z "$(apt-cache showsrc qt6-base 2>/dev/null)" ]; then
    echo "Adding Debian's source archive to apt"
    "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/qimora-debian-src.sources >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    "${sudo_cmd[@]}" apt-get update -qq
  fi
  src_unpacked=$qt_src_dir/qtbase-everywhere-src-$host_qt_upstream
  if [ ! -f "$src_unpacked/.complete" ]; then
    rm -rf "$qt_src_dir"
    mkdir -p "$qt_src_dir"
    (cd "$qt_src_dir" && apt-get source --download-only "qt6-base=$host_qt") \
      || die "could not download the qt6-base $host_qt source"
    tar -xf "$qt_src_dir"/qt6-base_*.orig.tar.xz -C "$qt_src_dir" \
      || die "could not unpack the Qt source"
    # Fixes of this Qt version's own faults in the configuration built here.
    for patch in tools/windows/qt-patches/*.patch; do
      patch -d "$src_unpacked" -p1 --forward < "$patch" || die "could not apply $patch"
    done
    touch "$src_unpacked/.complete"
  fi

  step "build Qt for Windows (the first run only; long)"
  rm -rf "$qt_build" "$qt_prefix"
  ./tools/windows/qt-configure.sh "$src_unpacked" "$qt_build" "$qt_prefix" \
    || die "configuring Qt for Windows failed"
  qt_started=$(date +%s)
  cmake --build "$qt_build" -j "$jobs" || die "building Qt for Windows failed"
  echo "Qt for Windows built in $(( ($(date +%s) - qt_started) / 60 )) min $(( ($(date +%s) - qt_started) % 60 )) s"
  cmake --install "$qt_build" || die "installing Qt for Windows into $qt_prefix failed"
  echo "$qt_stamp" > "$qt_prefix/.qimora-qt"
fi

step "build the program, its tests and benchmarks for Windows"
icotool -c -o "$work/qimora.ico" data/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,256x256}/apps/qimora.png \
  || die "could not make the program icon"
export QIMORA_QT_WIN_PREFIX=$qt_prefix
cmake -S . -B "$app_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/tools/windows/mingw-toolchain.cmake" \
  -DCMAKE_PREFIX_PATH="$qt_prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQIMORA_WIN_ICON="$work/qimora.ico" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$root/tools/windows/wine-run.sh" >/dev/null
if [ "$quick" = 1 ]; then
  cmake --build "$app_build" -j "$jobs" --target qimora qimora_control_map
else
  cmake --build "$app_build" -j "$jobs"
fi

step "stage the package"
rm -rf "$work/stage"
mkdir -p "$stage"/{platforms,tls,imageformats,translations,fonts}
cp "$app_build/src/qimora.exe" "$stage/"
for m in Core Gui Widgets Network; do cp "$qt_prefix/bin/Qt6$m.dll" "$stage/"; done
cp "$qt_prefix/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt_prefix/plugins/tls/qschannelbackend.dll" "$stage/tls/"
cp "$qt_prefix"/plugins/imageformats/*.dll "$stage/imageformats/" 2>/dev/null || true
cp "${runtime_dlls[@]}" "$stage/"
cp /usr/share/qt6/translations/qtbase_zh_CN.qm "$stage/translations/"
cp /usr/share/fonts/truetype/wqy/wqy-microhei.ttc "$stage/fonts/"
cp /usr/share/doc/fonts-wqy-microhei/copyright "$stage/fonts/wqy-microhei-copyright.txt"
# The licences: the program's, Qt's (LGPL-3.0 on GPL-3.0) with where its
# source is, and the copyright file of the Debian package each runtime DLL
# comes from.
mkdir -p "$stage/LICENSES"
cp LICENSE "$stage/LICENSES/Qimora.txt"
cp LICENSES/*.txt "$stage/LICENSES/"
for dll in "${runtime_dlls[@]}"; do
  pkg=$(dpkg -S "$(realpath "$dll")" | head -n1 | cut -d: -f1)
  [ -f "/usr/share/doc/$pkg/copyright" ] || die "no copyright file for $dll (package $pkg)"
  cp "/usr/share/doc/$pkg/copyright" "$stage/LICENSES/$(basename "$dll" .dll)-copyright.txt"
done
for f in "$stage"/LICENSES/*.txt; do sed -i 's/\r*$/\r/' "$f"; done
printf '[Paths]\r\nPrefix = .\r\nPlugins = .\r\nTranslations = translations\r\n' > "$stage/qt.conf"
# In GBK with CR LF, as Notepad on a Chinese Windows expects.
sed 's/$/\r/' tools/windows/README-windows.txt | iconv -f UTF-8 -t GBK > "$stage/README.txt"
# Every DLL the program and its plugins import must be in the package or be
# part of Windows itself.
./tools/windows/check-imports.sh "$stage" || die "the package is missing a DLL"

step "write $zip_name"
rm -f "$dist/$zip_name"
(cd "$work/stage" && zip -qr9 "$dist/$zip_name" "qimora-$version")

step "write $setup_name"
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$dist/$setup_name" \
  -DICON="$work/qimora.ico" tools/windows/installer.nsi
ls -l "$dist/$zip_name" "$dist/$setup_name"

if [ "$run_wine" = 1 ] && [ "$quick" = 0 ]; then
  step "run the test suite under wine"
  ./tools/windows/wine-tests.sh "$app_build" "$qt_prefix"
fi
if [ "$run_wine" = 1 ]; then
  step "start the packaged program under wine on Xvfb"
  ./tools/windows/wine-smoke.sh "$dist/$zip_name" "$dist/$setup_name" "$version" "$app_build" "$qt_prefix"
fi
step "done"
echo "Package: $dist/$zip_name"
echo "Installer: $dist/$setup_name"
