#!/usr/bin/env bash
# Checks the Debian package made by `cpack -G DEB` in a build folder
# (default build-test): unpacked into a scratch root, the menu entry and the
# AppStream metadata validate, the entry's command and icon are in the
# package, the installed program answers --version with the package's
# version without a display, and apt finds every dependency. Run as root,
# it then installs the package for real, starts the installed program from
# its menu entry's command without a display until the window is usable,
# and removes the package again (unless it was installed before).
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

if [ "$(id -u)" = 0 ]; then
  installed_before=no
  dpkg-query -W -f='${Status}' qimora 2>/dev/null | grep -q "ok installed" && installed_before=yes
  scratch=$(mktemp -d)
  trap 'rm -rf "$root" "$scratch"' EXIT
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
  test -f "/usr/share/applications/$(basename "$desktop")"
  on_path=$(command -v "$exec_name") || { echo "the menu entry's command $exec_name is not on PATH" >&2; exit 1; }
  # Both servers refuse at once, so start-up ends quickly and offline.
  started=$(cd "$scratch" && HOME="$scratch" XDG_CONFIG_HOME="$scratch" QT_QPA_PLATFORM=offscreen \
    timeout 60 "$on_path" --startup-markers --server-primary http://127.0.0.1:9/ \
    --server-fallback http://127.0.0.1:9/ 2>/dev/null) || true
  case "$started" in *"qimora: usable"*) ;; *)
    echo "the installed program did not start: '$started'" >&2; exit 1 ;; esac
  [ "$installed_before" = yes ] || DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq qimora >/dev/null
  echo "package installed, started from $on_path and removed again"
fi
echo "package $(basename "$deb") checked: $(dpkg-deb -f "$deb" Depends)"
