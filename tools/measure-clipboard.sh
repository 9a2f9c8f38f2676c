#!/usr/bin/env bash
# Measures, from outside, how long 粘贴大底 takes to give up on a clipboard
# whose holder does not answer: the real program on a private Xvfb, xclip
# holding the clipboard and then stopped (SIGSTOP), a click on the SSC
# page's 粘贴大底, and the time until the message box is mapped. Three runs.
#   tools/measure-clipboard.sh [build-folder]      default build
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
program=$PWD/$build/src/qimora
map_tool=$PWD/$build/tests/support/qimora_control_map
for f in "$program" "$map_tool"; do [ -x "$f" ] || { echo "build $f first" >&2; exit 1; }; done
for t in Xvfb xdotool xclip; do command -v "$t" >/dev/null || { echo "$t is needed" >&2; exit 1; }; done
# Where 粘贴大底 is, from the layout itself.
read -r x y w h < <(QT_QPA_PLATFORM=offscreen "$map_tool" 2>/dev/null | awk -F'\t' '$1=="C_ssc_gn_9"{print $2, $3, $4, $5; exit}')
display=:61
home=$(mktemp -d /tmp/qimora-clipboard.XXXXXX)
pids=()
cleanup() { for p in "${pids[@]}"; do kill -CONT "$p" 2>/dev/null; kill "$p" 2>/dev/null; done; rm -rf "$home"; }
trap cleanup EXIT
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp -noreset >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display HOME=$home
sleep 1
for run in 1 2 3; do
  "$program" --server-primary http://127.0.0.1:9/ --server-fallback http://127.0.0.1:9/ >/dev/null 2>&1 &
  app=$!
  wid=""
  for _ in $(seq 50); do wid=$(xdotool search --onlyvisible --class qimora 2>/dev/null | head -1 || true); [ -n "$wid" ] && break; sleep 0.2; done
  [ -n "$wid" ] || { echo "the window did not appear" >&2; exit 1; }
  sleep 3 # start-up against the refusing servers
  printf '01234\n56789\n' | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
  holder=$!
  pids+=("$holder")
  sleep 0.5
  kill -STOP "$holder"
  start=$(date +%s%N)
  xdotool mousemove --window "$wid" $((x + w / 2)) $((y + h / 2)) click 1
  for _ in $(seq 400); do
    [ "$(xdotool search --onlyvisible --class qimora 2>/dev/null | wc -l)" -ge 2 ] && break
    sleep 0.005
  done
  end=$(date +%s%N)
  echo "run $run: click to the message $(( (end - start) / 1000000 )) ms"
  kill -CONT "$holder"; kill "$holder" 2>/dev/null || true
  kill "$app"; wait "$app" 2>/dev/null || true
done
grep -ah 'qimora.clipboard' "$home"/.local/share/Qimora/*.log 2>/dev/null | tail -1 || true
