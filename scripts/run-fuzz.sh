#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang and runs each: first over every input that
# once crashed it (fuzz/regressions/<name>/), then for a few seconds of new inputs grown from its
# seed corpus (fuzz/corpus/<name>/; new inputs go to a temporary folder, not into the tree).
# Without clang it says so and does nothing. Called by test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: skipped, clang++ is not installed (packages clang and libclang-rt-14-dev)"
  exit 0
fi

seconds=${VISTREL_FUZZ_SECONDS:-5}
build=${VISTREL_FUZZ_BUILD:-build/fuzz}
targets=(fuzz_video_frame fuzz_uvc_descriptors)

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVISTREL_FUZZ=ON \
  -DVISTREL_TESTS=OFF -DVISTREL_BENCH=OFF >/dev/null
cmake --build "$build" --target "${targets[@]}"

scratch=$(mktemp -d /tmp/vistrel-fuzz-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
# Leaks of the process-wide caches at exit are not findings.
export ASAN_OPTIONS=detect_leaks=0
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  regressions=(fuzz/regressions/$name/*)
  if [ -e "${regressions[0]}" ]; then
    "$build/fuzz/$target" -runs=1 "${regressions[@]}" >"$scratch/$name.log" 2>&1 \
      || { cat "$scratch/$name.log"; echo "fuzz: $target crashes on a regression input"; exit 1; }
  fi
  mkdir -p "$scratch/$name"
  "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
    -artifact_prefix="$scratch/" "$scratch/$name" "fuzz/corpus/$name" >"$scratch/$name.log" 2>&1 \
    || { cat "$scratch/$name.log"; cp "$scratch"/crash-* "$scratch"/oom-* "$scratch"/timeout-* "$root/" 2>/dev/null || true;
         echo "fuzz: $target failed; the input is in $root"; exit 1; }
  echo "fuzz: $target ran $(grep -o 'Done [0-9]* runs' "$scratch/$name.log" | tail -1 | cut -d' ' -f2) inputs in ${seconds} s"
done
