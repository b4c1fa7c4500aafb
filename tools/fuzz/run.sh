#!/usr/bin/env bash
# Fuzzes the save-file reader for SECONDS (default 30; CI runs it short, run it
# for hours by hand). Needs clang with libFuzzer. Findings land in
# build-fuzz/findings; the seed corpus is tools/fuzz/corpus.
set -euo pipefail
seconds="${1:-30}"
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${CT_FUZZ_BUILD:-$root/build-fuzz}"
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ not installed, nothing fuzzed" >&2
  exit 0
fi
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C "$build" fuzz_save_reader >/dev/null
work="$build/corpus"
mkdir -p "$work" "$build/findings"
cp -n "$here"/corpus/* "$work"/ 2>/dev/null || true
"$build/fuzz_save_reader" "$work" -max_total_time="$seconds" -rss_limit_mb=512 -malloc_limit_mb=64 \
  -max_len=4096 -artifact_prefix="$build/findings/" -print_final_stats=1 2>&1 | tail -n 15
