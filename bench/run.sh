#!/usr/bin/env bash
# Builds the benchmarks in Release and runs each of them (or those named on the command line).
# Each program prints its own reference measured in the same run (memcpy, ffmpeg, the tesseract
# CLI) beside Vistrel's numbers.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
# The view benchmarks draw on an X display; without one they get a private Xvfb.
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1000x24 -noreset" "$0" "$@"
fi
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVISTREL_TESTS=OFF -DVISTREL_BENCH=ON >/dev/null
cmake --build build/bench
mapfile -t programs < <(find build/bench/bench -type f -executable -name 'bench_*' | sort)
for program in "${programs[@]}"; do
  name=$(basename "$program")
  if [ $# -gt 0 ] && [[ ! " $* " == *" $name "* ]]; then continue; fi
  echo "== $name"
  "$program" --benchmark_counters_tabular=true
done
