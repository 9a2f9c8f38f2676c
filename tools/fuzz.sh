#!/usr/bin/env bash
# Fuzzes every target (or the ones named) with libFuzzer for a bounded time.
#   tools/fuzz.sh [-t SECONDS] [TARGET...]      default 60 s a target
# Builds build-fuzz with clang, libFuzzer, ASan and UBSan; starts from the
# seed corpus in fuzz/corpus/<target>/ and keeps what it finds new in
# build-fuzz/corpus/<target>/ (the tree's seeds stay untouched). A crash or a
# failed property leaves its input in build-fuzz/artifacts/ and makes the
# script fail. One target runs at a time, on one core.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=60
if [ "${1:-}" = "-t" ]; then seconds=$2; shift 2; fi
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for d in fuzz/corpus/*/; do targets+=("$(basename "$d")"); done
fi

./tools/install-deps.sh --fuzz
# The settings-file target writes a file each run: keep that in memory.
[ -z "${TMPDIR:-}" ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CXX=clang++ CC=clang cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQIMORA_FUZZ=ON -DQIMORA_BUILD_TESTS=OFF -DQIMORA_BUILD_BENCH=OFF -DQIMORA_WERROR=OFF \
  "${launcher[@]}" >/dev/null
cmake --build build-fuzz -j "${QIMORA_FUZZ_BUILD_JOBS:-2}" \
  --target $(printf 'fuzz_%s ' "${targets[@]}")

export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL=C.UTF-8
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
mkdir -p build-fuzz/artifacts build-fuzz/logs
summary=build-fuzz/fuzz-summary.txt
: > "$summary"
status=0
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t"
  log="build-fuzz/logs/$t.log"
  echo "== $t: ${seconds} s"
  if ! build-fuzz/fuzz/fuzz_"$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/$t-" \
       "build-fuzz/corpus/$t" "fuzz/corpus/$t" >"$log" 2>&1; then
    status=1
    echo "   FINDING, see $log and build-fuzz/artifacts/"
  fi
  last=$(grep -E '^#[0-9]+' "$log" | tail -1 || true)
  runs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$' || echo '?')
  cov=$(echo "$last" | grep -oE 'cov: [0-9]+' || true)
  ft=$(echo "$last" | grep -oE 'ft: [0-9]+' || true)
  line="$t: runs ${runs} in ${seconds} s, ${cov}, ${ft}"
  echo "   $line"
  echo "$line" >> "$summary"
done
echo "Summary in $summary"
exit $status
