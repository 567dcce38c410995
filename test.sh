#!/usr/bin/env bash
# Builds the game twice (plain, and with address and undefined-behaviour sanitizers) and runs every test in both.
set -euo pipefail
cd "$(dirname "$0")"
jobs=${TESK_JOBS:-$(nproc)}

tools/bootstrap.sh build
tools/bootstrap.sh build-asan

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for dir in build build-asan; do
  echo "== tests in $dir"
  ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" || status=1
done
exit $status
