#!/usr/bin/env bash
# Measures, from outside the process, what the largest inputs cost: a 1 GB
# text file in 载入文件, a paste of 1,000,000 lines and a paste of one line of
# 100 MB, into each toolbox list and each page's big base. Each case runs in
# a process of its own under /usr/bin/time: the time to the refusal (from
# the click, as the program sees it), the wall time of the whole process and
# its peak resident memory. The inputs are built in /tmp and removed after.
#   tools/measure-inputs.sh [build-folder]      default build
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
bench=$build/bench/input_limits_bench
[ -x "$bench" ] || { echo "build $bench first (cmake --build $build --target input_limits_bench)" >&2; exit 1; }
work=$(mktemp -d /tmp/qimora-inputs.XXXXXX)
trap 'rm -rf "$work"' EXIT

# 1 GB of five-star bets, one a line; 1,000,000 lines of them; one line of
# 100 MB of digits without a break. (yes ends on a closed pipe.)
set +o pipefail
yes 12345 | head -c 1073741824 >"$work/1g.txt"
yes 12345 | head -n 1000000 >"$work/lines.txt"
head -c 104857600 /dev/zero | tr '\0' '7' >"$work/line.txt"
set -o pipefail
# Nothing opened, nothing read: the process alone, for comparison.
: >"$work/empty.txt"

export QT_QPA_PLATFORM=offscreen
run() {
  local out
  out=$( { /usr/bin/time -f 'TIME %e s, peak %M KB' "$bench" "$@" 2>&1; } || true)
  printf '%-6s %-13s %-10s | %s | %s\n' "$1" "$2" "$(basename "$3")" \
    "$(grep -v '^TIME' <<<"$out" | tail -1)" "$(grep '^TIME' <<<"$out" | sed 's/^TIME //')"
}
run paste setopsA "$work/empty.txt"
for list in setopsA setopsB setopsC setopsD setopsE checkHistory checkList; do
  run load "$list" "$work/1g.txt"
  run paste "$list" "$work/lines.txt"
  run paste "$list" "$work/line.txt"
done
for page in ssc c11x5 pk10; do
  run paste "$page" "$work/lines.txt"
  run paste "$page" "$work/line.txt"
done
