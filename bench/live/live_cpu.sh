#!/usr/bin/env bash
# Whole-process CPU of the application showing a live 1080p30 MJPEG camera (the file camera),
# beside ffplay (on its OpenGL renderer) showing the same file in a window of the same size, both
# measured over the same seconds in the same X session; then the demo camera the same way. Each
# case runs `rounds` times, as the machine's load moves. Prints each program's CPU (100 % = one
# core) from /proc/PID/stat and the ratio application / ffplay (goal: at most 1.0).
#
#   bench/live/live_cpu.sh [path/to/vistrel] [seconds] [rounds]
#
# Without a DISPLAY it runs itself under a private Xvfb. VISTREL_PREVIEW_DRAWING (painter, opengl)
# passes through to compare the picture view's drawing paths.
set -euo pipefail
app=${1:-build/bench/vistrel}
seconds=${2:-12}
rounds=${3:-3}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1000x24 -noreset" "$0" "$@"
fi
for tool in ffmpeg ffplay xdotool; do
  command -v "$tool" >/dev/null || { echo "live_cpu: $tool is missing" >&2; exit 2; }
done
app=$(realpath "$app")
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; wait; rm -rf "$work"' EXIT

clip=$work/testsrc2-1080p30.mkv
ffmpeg -loglevel error -f lavfi -i testsrc2=size=1920x1080:rate=30 -t 20 -c:v mjpeg -q:v 3 -pix_fmt yuvj422p "$clip"
width=1280
height=720

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# CPU of both processes over the same `seconds`, in percent of one core: "app player".
measure_both() {
  local app_before player_before hz
  hz=$(getconf CLK_TCK)
  app_before=$(ticks "$app_pid"); player_before=$(ticks "$ffplay_pid")
  sleep "$seconds"
  echo $(( ($(ticks "$app_pid") - app_before) * 100 / (hz * seconds) )) \
    $(( ($(ticks "$ffplay_pid") - player_before) * 100 / (hz * seconds) ))
}
# Waits for the process's first window and gives it the size.
size_window() {
  local pid=$1 window=""
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.2
  done
  [ -n "$window" ] || { echo "live_cpu: process $pid showed no window" >&2; exit 1; }
  xdotool windowsize "$window" "$width" "$height"
}

start_app() {
  HOME=$work/home XDG_CONFIG_HOME=$work/home/.config "$@" "$app" >"$work/app.log" 2>&1 &
  pids+=($!)
  app_pid=$!
  size_window "$app_pid"
  sleep 3
}

SDL_RENDER_DRIVER=opengl ffplay -loglevel error -loop 0 -an -x "$width" -y "$height" "$clip" &
pids+=($!)
ffplay_pid=$!
size_window "$ffplay_pid"
sleep 2

mkdir -p "$work/home"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }
printf '%-34s %8s %8s %7s\n' "case (${width}x${height})" "vistrel" "ffplay" "ratio"
for camera in file demo; do
  if [ "$camera" = file ]; then
    start_app env VISTREL_CAMERA_FILE="$clip"
    label="file camera 1080p30 MJPEG"
  else
    start_app env VISTREL_DEMO_CAMERA=1
    label="demo camera"
  fi
  for round in $(seq "$rounds"); do
    read -r app_cpu player_cpu < <(measure_both)
    printf '%-34s %7s%% %7s%% %7s\n' "$label, round $round" "$app_cpu" "$player_cpu" "$(ratio "$app_cpu" "$player_cpu")"
  done
  kill "$app_pid"; wait "$app_pid" 2>/dev/null || true
done
