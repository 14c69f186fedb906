#!/usr/bin/env bash
# Installs what is missing, builds Vistrel with its tests, checks the formatting and runs every
# test under a private X server, D-Bus session bus and PulseAudio daemon, which it stops again.
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)

./scripts/install-deps.sh

build=${VISTREL_TEST_BUILD:-build/test}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVISTREL_WERROR=ON -DVISTREL_BENCH=ON >/dev/null
cmake --build "$build"

./scripts/check-format.sh

# The fuzz targets over their crash inputs and seeds for a few seconds (skipped without clang).
./scripts/run-fuzz.sh

# The services live inside one xvfb-run + dbus-run-session; the inner script starts the sound
# server and the accessibility bus and stops them whatever the tests answer. The X server does
# not reset when its last client leaves: a reset drops the connections that come in meanwhile.
export VISTREL_TEST_BUILD_DIR="$root/$build"
exec xvfb-run -a -s "-screen 0 1600x1000x24 -noreset" dbus-run-session -- "$root/scripts/run-tests-inside.sh"
