#!/usr/bin/env bash
# Installs what is missing, builds and runs every test suite, builds the suites about bytes
# (files, images, channel records, the radio's replies) again with the address and
# undefined-behaviour sanitizers and runs them there too, then fuzzes the data-file decoder for
# a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

run_build() {   # dir, extra cmake args...
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "$jobs"
}

run_build build-ci -DCMAKE_BUILD_TYPE=Release -DZQ_BENCH=OFF
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  run_build build-asan -DCMAKE_BUILD_TYPE=Debug -DZQ_SANITIZE=ON -DZQ_BENCH=OFF

if [ -f tests/fuzz/CMakeLists.txt ] && grep -q add_executable tests/fuzz/CMakeLists.txt; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZQ_FUZZ=ON >/dev/null
  cmake --build build-fuzz -j "$jobs" --target fuzz_datafile
  mkdir -p build-fuzz/corpus
  build-fuzz/tests/fuzz/fuzz_datafile -max_total_time="${ZQ_FUZZ_SECONDS:-30}" -max_len=20000 \
    -print_final_stats=1 build-fuzz/corpus tests/fuzz/seeds
fi
echo "All tests passed."
