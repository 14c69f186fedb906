#!/usr/bin/env bash
# Installs what is missing, builds Vistrel (Release) and starts it.
# Without a camera the built-in demo camera is used; VISTREL_DEMO_CAMERA=1 lists it always.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVISTREL_TESTS=OFF -DVISTREL_BENCH=OFF >/dev/null
cmake --build build/release --target vistrel
exec ./build/release/vistrel "$@"
