#!/usr/bin/env bash
# Checks the Debian package made by `cpack -G DEB` in a build folder
# (default build-test): unpacked into a scratch root, the menu entry and the
# AppStream metadata validate, the entry's command and icon are in the
# package, the installed program answers --version with the package's
# version without a display, and apt finds every dependency.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-test}
debs=("$build"/qimora_*.deb)
[ -f "${debs[0]}" ] || { echo "no package in $build; run cpack -G DEB there" >&2; exit 1; }
deb=$(realpath "${debs[0]}")
version=$(dpkg-deb -f "$deb" Version)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

desktop="$root/usr/share/applications/com.qimora.Qimora.desktop"
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/com.qimora.Qimora.metainfo.xml"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
icon=$(sed -n 's/^Icon=//p' "$desktop")
test -x "$root/usr/bin/$exec_name"
for size in 16 24 32 48 64 128 256; do
  test -s "$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png"
done
test -s "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg"

answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/$exec_name" --version)
[ "$answer" = "qimora $version" ] || { echo "--version says '$answer', package is $version" >&2; exit 1; }
refusal=$(QT_QPA_PLATFORM=offscreen "$root/usr/bin/$exec_name" --no-such-option 2>&1 >/dev/null) && {
  echo "an unknown option was not refused" >&2; exit 1; }
case "$refusal" in *--help*) ;; *) echo "refusal names no --help: $refusal" >&2; exit 1 ;; esac

apt-get install --simulate -qq "$deb" >/dev/null
echo "package $(basename "$deb") checked: $(dpkg-deb -f "$deb" Depends)"
