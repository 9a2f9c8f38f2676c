#!/usr/bin/env bash
# Checks the Debian package made by `cpack -G DEB` in a build folder
# (default build-test): lintian finds no error and no warning (an override
# in the package would have to say why), the menu entry and the AppStream
# metadata validate, the entry's window class is the program's, the
# entry's command, icon, manual page, copyright and changelog are in the
# package, the installed program answers --version with the package's
# version without a display, and apt finds every dependency. Run as root,
# it then installs the package for real, starts the installed program from
# its menu entry's command as an ordinary user without a display until the
# window is usable, and purges the package again (unless it was installed
# before), leaving none of its files behind.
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

# Root or not, lintian says the same; it only warns about running as root.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' || true
lintian --fail-on error,warning -q "$deb" >/dev/null 2>&1 || {
  echo "lintian finds errors or warnings in $(basename "$deb")" >&2; exit 1; }
for doc in usr/share/doc/qimora/copyright usr/share/doc/qimora/changelog.gz usr/share/man/man1/qimora.1.gz; do
  test -s "$root/$doc" || { echo "the package has no $doc" >&2; exit 1; }
done
logged=$(zcat "$root/usr/share/doc/qimora/changelog.gz" | sed -n '1s/^qimora (\([^)]*\)).*/\1/p')
[ "$logged" = "$version" ] || { echo "the changelog's last entry is $logged, the package $version" >&2; exit 1; }

desktop="$root/usr/share/applications/com.qimora.Qimora.desktop"
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/com.qimora.Qimora.metainfo.xml"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
# Docks tie the window to its entry by the class Qt gives it, the
# application's name.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
grep -q "setApplicationName(QStringLiteral(\"$wm_class\"))" src/main.cpp || {
  echo "StartupWMClass '$wm_class' is not the application's name in src/main.cpp" >&2; exit 1; }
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
  # As an ordinary user (nobody), then as root: both servers refuse at
  # once, so start-up ends quickly and offline.
  chown nobody "$scratch"
  for who in nobody root; do
    started=$(cd "$scratch" && HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
      QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch" \
      timeout 60 setpriv --reuid="$who" --regid="$(id -g "$who")" --clear-groups \
      "$on_path" --startup-markers --server-primary http://127.0.0.1:9/ \
      --server-fallback http://127.0.0.1:9/ 2>/dev/null) || true
    case "$started" in *"qimora: usable"*) ;; *)
      echo "the installed program did not start as $who: '$started'" >&2; exit 1 ;; esac
  done
  if [ "$installed_before" = no ]; then
    mapfile -t files < <(dpkg -L qimora)
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq qimora >/dev/null
    for f in "${files[@]}" "$(dirname "$on_path")/mydata.ini"; do
      if [ -f "$f" ] || [ -L "$f" ]; then echo "left behind after purge: $f" >&2; exit 1; fi
    done
    echo "package installed, started from $on_path as nobody and as root, purged, nothing left behind"
  fi
fi
echo "package $(basename "$deb") checked: $(dpkg-deb -f "$deb" Depends)"
