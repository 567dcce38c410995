#!/usr/bin/env bash
# The soak: endless mode played by --autoplay for 100000 frames (about 55 minutes of play) under the
# sanitizer build, printing the peak memory at 10000, 50000 and 100000 frames. Not part of CI.
#
# How it measures: each figure comes from a run of that many frames, whose /proc/PID/status is read
# every 0.2 s: the peak is its VmHWM (the most it has ever been resident), and "now" is its VmRSS in
# the last reading before it ended, which shows growth that stays under an earlier peak. A run repeats
# frame for frame with its seed, so the shorter runs are the first frames of the longest. Given frames
# to fill, the bot starts another endless run each time one ends. ASan keeps freed memory in a
# quarantine before reusing it; the quarantine is capped at 16 MB so that its filling up is not read as
# growth. Leak checks are off: the check at exit takes memory of its own, and the sanitizer test runs
# already check every whole run for leaks.
#
# Usage: tools/soak.sh [BUILD_DIR]   (default build-asan; built first when it has no tesk)
# Exit 1 when a run fails, or when the peak or the last reading at 100000 frames exceeds the one at
# 50000 by more than 5 %.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-asan}
[ -x "$build/tesk" ] || tools/bootstrap.sh "$build"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=16
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

declare -A peak now
status_kb() { awk -v k="$1:" '$1 == k { print $2 }' "/proc/$2/status" 2>/dev/null || true; }
for frames in 10000 50000 100000; do
  mkdir -p "$work/$frames"
  start=$SECONDS
  "$build/tesk" --headless --autoplay=endless --frames "$frames" --seed 1 \
    --save-dir "$work/$frames/saves" --trace "$work/$frames/trace" >"$work/$frames/out" 2>"$work/$frames/err" &
  pid=$!
  hwm=0 rss=0
  while kill -0 "$pid" 2>/dev/null; do
    h=$(status_kb VmHWM "$pid") r=$(status_kb VmRSS "$pid")
    [ -n "$h" ] && hwm=$h
    [ -n "$r" ] && rss=$r
    sleep 0.2
  done
  wait "$pid" || { echo "soak: the run of $frames frames failed:"; tail -20 "$work/$frames/err"; exit 1; }
  peak[$frames]=$hwm now[$frames]=$rss
  runs=$(grep -c ' root title$' "$work/$frames/trace" || true)
  stages=$(grep -c ' stage ' "$work/$frames/trace" || true)
  printf 'soak: %6d frames: peak %6.1f MB, now %6.1f MB  (%d stages, %d title visits, %d s)\n' \
    "$frames" "$(echo "$hwm / 1024" | bc -l)" "$(echo "$rss / 1024" | bc -l)" "$stages" "$runs" $((SECONDS - start))
done

for what in peak now; do
  declare -n v=$what
  if [ "${v[100000]}" -gt $(( v[50000] * 105 / 100 )) ]; then
    echo "soak: memory grows: $what rose from ${v[50000]} KB at 50000 frames to ${v[100000]} KB at 100000"
    exit 1
  fi
done
echo "soak: memory is flat"
