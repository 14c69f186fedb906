#!/usr/bin/env bash
# Runs CTest with a PulseAudio daemon (null sink, 440 Hz sine source) and the accessibility bus.
# Started by test.sh inside its X server and session bus.
set -uo pipefail

runtime=$(mktemp -d /tmp/vistrel-runtime-XXXXXX)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
export PULSE_RUNTIME_PATH="$runtime/pulse"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT

pulseaudio --daemonize=no --exit-idle-time=-1 -n \
  --load=module-native-protocol-unix --load=module-null-sink \
  --load="module-sine-source frequency=440" >"$runtime/pulse.log" 2>&1 &
pids+=($!)
if [ -x /usr/libexec/at-spi-bus-launcher ]; then
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  pids+=($!)
fi

for _ in $(seq 50); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
pactl info >/dev/null 2>&1 || { echo "PulseAudio did not start:"; cat "$runtime/pulse.log"; }

# No test is run twice: a test that fails now and then is a fault to find.
ctest --test-dir "$VISTREL_TEST_BUILD_DIR" --output-on-failure -j "$(nproc)" --timeout 120
