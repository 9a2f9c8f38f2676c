#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: once as a Release
# build, once under AddressSanitizer and UndefinedBehaviorSanitizer. Both
# runs replay the fuzz corpus (fuzz/corpus/) through the fuzz targets; the
# Release build also makes and checks the Debian package.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
./tools/check-layers.sh
./tools/format.sh --check
jobs=$(nproc)

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build-test -j "$jobs"
(cd build-test && ctest --output-on-failure -j "$jobs")
# The Debian package: built, unpacked into a scratch root and checked.
(cd build-test && cpack -G DEB >/dev/null)
./tools/check-deb.sh build-test

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQIMORA_SANITIZE=ON -DQIMORA_BUILD_BENCH=OFF
cmake --build build-asan -j "$jobs"
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
(cd build-asan && ctest --output-on-failure -j "$jobs")
