#!/usr/bin/env bash
# Uses the Windows package as a user would, under wine on a virtual X server
# with a Chinese locale: unzips it into a fresh wine prefix, starts
# qimora.exe, checks the window caption, generates five-star bets, copies them
# to the X clipboard, exports them to the wine user's desktop as GBK, closes
# the program, then installs and uninstalls the installer silently, for the
# signed-in user and for all users.
# Screenshots go to docs/.
#   wine-smoke.sh <zip> <setup.exe> <version> <Windows build folder> <Qt prefix>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
zip=$(realpath "$1") setup=$(realpath "$2") version=$3 app_build=$(realpath "$4") qt_prefix=$(realpath "$5")
work=${QIMORA_WIN_WORK:-$root/build-win}/smoke
fail() { echo "wine-smoke: FAILED: $*" >&2; exit 1; }

# Where each control sits, from the cross-built control map run under wine.
map=$(mktemp)
QT_QPA_PLATFORM=offscreen QIMORA_QT_WIN_PREFIX=$qt_prefix \
  "$here/wine-run.sh" "$app_build/tests/support/qimora_control_map.exe" | tr -d '\r' > "$map"
centre() {
  awk -F'\t' -v n="$1" '$1==n { print $2 + int($4 / 2), $3 + int($5 / 2); found=1 } END { exit !found }' "$map" \
    || fail "control $1 not in the control map"
}

rm -rf "$work"
mkdir -p "$work/home"
unzip -q "$zip" -d "$work"
app=$work/qimora-$version
[ -f "$app/qimora.exe" ] || fail "qimora.exe is not in the zip"
# The licences travel with the package: the program's, Qt's with where its
# source is, and the MinGW runtime's notices.
for f in Qimora.txt LGPL-3.0.txt GPL-3.0.txt README.txt libstdc++-6-copyright.txt \
         libgcc_s_seh-1-copyright.txt libwinpthread-1-copyright.txt; do
  [ -s "$app/LICENSES/$f" ] || fail "the zip lacks LICENSES/$f"
done
grep -q 'source' "$app/LICENSES/README.txt" || fail "LICENSES/README.txt does not say where Qt's source is"
echo "licence notices in the zip: $(ls "$app/LICENSES" | wc -l) files"

# A fresh wine with no access to the build's Qt: the package must carry
# everything it needs.
export HOME=$work/home WINEPREFIX=$work/wineprefix WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
unset WINEPATH
n=90
while [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
export DISPLAY=:$n
Xvfb "$DISPLAY" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
pids=()
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  for p in "${pids[@]}"; do kill "$p" >/dev/null 2>&1 || true; done
  kill "$xvfb_pid" >/dev/null 2>&1 || true
  rm -f "$map"
}
trap cleanup EXIT
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.2; done
xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"
# twm's own settings ask the user to drag out where each new window goes,
# holding the whole X server until then; a wine dialog that opens while the
# prefix is made (slow machines) would wait for that drag for ever.
printf 'RandomPlacement\nNoGrabServer\n' > "$work/twmrc"
twm -f "$work/twmrc" >/dev/null 2>&1 &
pids+=($!)
wineboot --init >/dev/null 2>&1 || true
wineserver -w

wait_window() { # <WM_CLASS pattern> -> window id
  local id=""
  for _ in $(seq 150); do
    id=$(xdotool search --onlyvisible --class "$1" 2>/dev/null | tail -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  return 1
}
click() { # <window> <control>
  local xy
  xy=$(centre "$2")
  # shellcheck disable=SC2086
  xdotool mousemove --window "$1" $xy click 1
  sleep 0.5
}
shot() { import -window root "$root/docs/$1"; }

step_run_program() { # <folder holding qimora.exe> <screenshot prefix or empty>
  local dir=$1 prefix=$2
  (cd "$dir" && exec wine qimora.exe --server-primary http://127.0.0.1:9/ \
     --server-fallback http://127.0.0.1:9/) >/dev/null 2>&1 &
  local wine_pid=$!
  pids+=("$wine_pid")
  local wid
  wid=$(wait_window 'qimora') || fail "the program's window did not appear"
  local caption
  caption=$(xprop -id "$wid" _NET_WM_NAME)
  case $caption in
    *"Qimora随机出号软件"*) echo "window caption: ${caption#*= }" ;;
    *) fail "unexpected window caption: $caption" ;;
  esac
  sleep 3 # start-up against the refusing servers
  if [ -n "$prefix" ]; then
    click "$wid" T_ssc_canshu_17
    xdotool type --delay 80 8
    click "$wid" C_ssc_gn_41
    sleep 2
    shot "$prefix-ssc-page.png"
    click "$wid" C_ssc_gn_42
    sleep 3 # the copied notice closes itself
    local copied bets
    copied=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r' || true)
    bets=$(grep -oE '[0-9]+' <<<"$copied" | grep -cE '^[0-9]{5}$' || true)
    [ "$bets" = 8 ] || fail "the X clipboard holds $bets five-star bets, not 8: $copied"
    echo "copy reached the X clipboard: 8 bets"
    touch "$work/before-export"
    click "$wid" C_ssc_gn_43
    sleep 2
    shot "$prefix-export.png"
    local box
    box=$(xdotool search --onlyvisible --class 'qimora' 2>/dev/null | grep -v "^$wid\$" | tail -1 || true)
    [ -n "$box" ] && xdotool windowfocus "$box" key Return
    sleep 1
    local file
    file=$(find -L "$WINEPREFIX/drive_c/users" -path '*/Desktop/*' -name '*.txt' -newer "$work/before-export" | head -1)
    [ -n "$file" ] || fail "no export on the wine user's desktop"
    case $file in */Desktop/*五星直选*) ;; *) fail "export not named for its play type on the desktop: $file" ;; esac
    iconv -f GBK -t UTF-8 "$file" >/dev/null || fail "the export is not GBK text"
    [ "$(grep -oE '[0-9]+' "$file" | grep -cE '^[0-9]{5}$')" = 8 ] || fail "the export lacks the bets"
    echo "export written as GBK: ${file#"$WINEPREFIX"/}"
  fi
  xdotool windowfocus "$wid" key alt+F4
  for _ in $(seq 100); do kill -0 "$wine_pid" 2>/dev/null || break; sleep 0.2; done
  kill -0 "$wine_pid" 2>/dev/null && fail "the program did not end when its window was closed"
  echo "the program ended when its window was closed"
}

echo "-- the unzipped package"
step_run_program "$app" wine

# Both install modes, silently: for the signed-in user (the default, no
# administrator rights) and for all users; each uninstall is checked for what
# it leaves: the program gone, the user's data kept unless asked for.
users_dir="$WINEPREFIX/drive_c/users"
user_data() { find "$users_dir" -maxdepth 4 -path '*/AppData/Roaming/Qimora' -type d | head -1; }
reg_value() { # <key> <value name>
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | awk -v n="$2" '$1==n { $1=""; $2=""; sub(/^ +/, ""); print }'
}
check_uninstall_entry() { # <root key> <install folder, Windows form>
  local key="$1\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Qimora" v
  v=$(reg_value "$key" DisplayIcon); [ "$v" = "$2\\qimora.exe,0" ] || fail "$1 DisplayIcon is '$v'"
  v=$(reg_value "$key" DisplayVersion); [ "$v" = "$version" ] || fail "$1 DisplayVersion is '$v', not $version"
  v=$(reg_value "$key" Publisher); [ -n "$v" ] || fail "$1 has no Publisher"
  v=$(reg_value "$key" HelpLink); case $v in http*) ;; *) fail "$1 HelpLink is '$v'" ;; esac
  v=$(reg_value "$key" EstimatedSize); [ $((v)) -gt 10000 ] || fail "$1 EstimatedSize is '$v' KB"
  echo "uninstall entry in $1: icon, version $version, publisher, help link, $((v)) KB"
}
wait_gone() { # <file>
  for _ in $(seq 100); do [ -e "$1" ] || return 0; sleep 0.2; done
  return 1
}

echo "-- the installer, silently, for the signed-in user"
wine "$setup" /S
wineserver -w
installed=$(dirname "$(find "$users_dir" -path '*/AppData/Local/Programs/Qimora/qimora.exe' | head -1)")
[ -f "$installed/qimora.exe" ] || fail "the installer put no qimora.exe under the user's AppData\\Local\\Programs"
[ -s "$installed/LICENSES/LGPL-3.0.txt" ] || fail "the installer did not install the licence notices"
[ ! -e "$WINEPREFIX/drive_c/Program Files/Qimora" ] || fail "a per-user install wrote into Program Files"
find "$users_dir" -name 'Qimora随机出号软件.lnk' | grep -q 'Start Menu' || fail "no Start-menu shortcut"
find -L "$users_dir" -name 'Qimora随机出号软件.lnk' | grep -q 'Desktop' || fail "no desktop shortcut"
win_installed=$(winepath -w "$installed" | tr -d '\r')
check_uninstall_entry HKCU "$win_installed"
step_run_program "$installed" ""
data=$(user_data)
[ -n "$data" ] && [ -f "$data/mydata.ini" ] || fail "the installed program kept no settings in the user's AppData"
[ ! -f "$installed/mydata.ini" ] || fail "the installed program saved its settings beside itself"
wine "$win_installed\\uninstall.exe" /S
wineserver -w
wait_gone "$installed/uninstall.exe" || fail "the uninstaller left itself behind"
[ ! -e "$installed" ] || fail "the uninstaller left $installed"
! find -L "$users_dir" -name 'Qimora随机出号软件.lnk' | grep -q . || fail "the uninstaller left a shortcut"
wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Qimora' >/dev/null 2>&1 \
  && fail "the uninstall entry stayed"
[ -f "$data/mydata.ini" ] || fail "the uninstaller removed the user's settings unasked"
echo "uninstalled silently; the user's settings kept"

echo "-- the installer, silently, for all users"
wine "$setup" /S /AllUsers
wineserver -w
installed="$WINEPREFIX/drive_c/Program Files/Qimora"
[ -f "$installed/qimora.exe" ] || fail "the all-users installer put no qimora.exe under Program Files"
find "$WINEPREFIX/drive_c/ProgramData" -name 'Qimora随机出号软件.lnk' | grep -q 'Start Menu' \
  || fail "no all-users Start-menu shortcut"
check_uninstall_entry HKLM 'C:\Program Files\Qimora'
step_run_program "$installed" ""
[ ! -f "$installed/mydata.ini" ] || fail "the program saved its settings into Program Files"
wine "C:\\Program Files\\Qimora\\uninstall.exe" /S /RemoveUserData
wineserver -w
wait_gone "$installed" || fail "the uninstaller left $installed"
! find -L "$WINEPREFIX/drive_c" -name 'Qimora随机出号软件.lnk' | grep -q . || fail "the uninstaller left a shortcut"
[ ! -e "$data" ] || fail "/RemoveUserData left the user's data in $data"
echo "uninstalled silently with the user's data, as asked"
echo "wine-smoke: all checks passed"
