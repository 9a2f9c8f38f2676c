#!/usr/bin/env bash
# Installs what is missing, builds a Release build and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQIMORA_BUILD_TESTS=OFF -DQIMORA_BUILD_BENCH=OFF >/dev/null
cmake --build build --target qimora
exec ./build/src/qimora "$@"
