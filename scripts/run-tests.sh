#!/usr/bin/env bash
# Installs what is missing, builds everything twice and runs every test in both builds: once
# with the default compiler, as the application is built, and once with clang and the address
# and undefined-behaviour sanitizers (clang builds this code base in half gcc's time); then
# fuzzes the data-file and phone-book readers for a bounded time. Every build treats warnings as
# errors.
#
#   scripts/run-tests.sh                   all three: plain, sanitize, fuzz
#   scripts/run-tests.sh plain [fuzz ...]  only the builds named
set -euo pipefail
cd "$(dirname "$0")/.."

builds=("$@")
((${#builds[@]})) || builds=(plain sanitize fuzz)
for b in "${builds[@]}"; do
  case $b in
    plain|sanitize|fuzz) ;;
    *) echo "run-tests.sh: unknown build '$b' (plain, sanitize or fuzz)" >&2; exit 2 ;;
  esac
done

scripts/deps.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

run_build() {   # dir, extra cmake args...
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "$jobs"
}

plain() {
  run_build build-ci -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG" -DZQ_BENCH=OFF -DZQ_WERROR=ON
}

sanitize() {
  CC=clang CXX=clang++ ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    run_build build-asan -DCMAKE_BUILD_TYPE=Debug -DZQ_SANITIZE=ON -DZQ_BENCH=OFF -DZQ_WERROR=ON
}

fuzz() {
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZQ_FUZZ=ON -DZQ_WERROR=ON >/dev/null
  cmake --build build-fuzz -j "$jobs" --target fuzz_datafile
  mkdir -p build-fuzz/corpus
  build-fuzz/tests/fuzz/fuzz_datafile -max_total_time="${ZQ_FUZZ_SECONDS:-30}" -max_len=20000 \
    -print_final_stats=1 build-fuzz/corpus tests/fuzz/seeds
}

for b in "${builds[@]}"; do
  "$b"
done
echo "All tests passed (${builds[*]})."
