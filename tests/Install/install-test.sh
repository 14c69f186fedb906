#!/usr/bin/env bash
# Installs the build into a fresh prefix, checks what a desktop and a packager see there, and
# starts the installed binary on a private X server (the session bus and sound server are the
# test run's) with the demo camera, until its window shows the live demo picture.
#   install-test.sh BUILD_DIR SOURCE_DIR PROJECT_VERSION
set -euo pipefail

build=$1
source=$2
version=$3
app_id=io.github.vistrel.Vistrel

work=$(mktemp -d /tmp/vistrel-install-XXXXXX)
prefix=$work/prefix
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "cmake --install"; }

# The layout a desktop looks in.
share=$prefix/share
for file in bin/vistrel share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
  share/icons/hicolor/scalable/apps/$app_id.svg; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$prefix/bin/vistrel" ] || fail "bin/vistrel is not executable"
for size in 48 128 256; do
  png=$share/icons/hicolor/${size}x${size}/apps/$app_id.png
  [ -f "$png" ] || fail "the ${size}x${size} icon is not installed"
  [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] || fail "$png is not ${size}x${size}"
  # Rendered art, not an empty canvas.
  awk -v d="$(identify -format '%[fx:standard_deviation]' "$png")" 'BEGIN { exit !(d > 0.05) }' || fail "$png is blank"
done

desktop-file-validate "$share/applications/$app_id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml" || fail "appstreamcli validate"
grep -q "<release version=\"$version\"" "$share/metainfo/$app_id.metainfo.xml" || fail "no release entry for $version"
grep -q "^Icon=$app_id$" "$share/applications/$app_id.desktop" || fail "the desktop entry names another icon"

# Nothing of the build machine's folders inside the binary, in 8-bit text or in the UTF-16 of
# QStringLiteral.
if { strings -a "$prefix/bin/vistrel"; strings -a -e l "$prefix/bin/vistrel"; } | grep -F -e "$source" -e "$build" >"$work/paths.txt"; then
  head -5 "$work/paths.txt" >&2
  fail "the binary holds paths of the build machine"
fi

# A private X server, so that no other test's window lies over ours. Its numbers lie apart from
# those of the lifecycle tests' desktops (140 to 339) and of xvfb-run (from 99), which run at
# the same time and would otherwise race for a number.
export XAUTHORITY=$work/Xauthority
touch "$XAUTHORITY"
display=
for _ in $(seq 20); do
  n=$((RANDOM % 400 + 500))
  [ -e "/tmp/.X$n-lock" ] && continue
  xauth -q add ":$n" . "$(mcookie)"
  : >"$work/ready"
  # Without -noreset the server resets when its last client leaves (the window search below
  # is one) and drops a connection that comes in meanwhile: the application's first.
  Xvfb ":$n" -auth "$XAUTHORITY" -nolisten tcp -noreset -screen 0 1600x1000x24 -displayfd 3 3>"$work/ready" \
    2>"$work/xvfb.log" &
  xvfb=$!
  for _ in $(seq 200); do
    [ -s "$work/ready" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.05
  done
  if [ -s "$work/ready" ]; then
    pids+=("$xvfb")
    display=:$n
    break
  fi
  wait "$xvfb" 2>/dev/null || true
done
[ -n "$display" ] || { cat "$work/xvfb.log" >&2; fail "no X server started"; }
export DISPLAY=$display

# Started from outside the build tree, as a user would, with folders of its own.
mkdir -p "$work/home" "$work/config" "$work/data" "$work/cache"
(cd / && HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache \
  VISTREL_DEMO_CAMERA=1 exec "$prefix/bin/vistrel") >"$work/vistrel.log" 2>&1 &
app=$!
pids+=("$app")

window=
for _ in $(seq 600); do
  kill -0 "$app" 2>/dev/null || { cat "$work/vistrel.log" >&2; fail "vistrel ended early"; }
  # The main window by its class too: Qt also names a hidden 1 x 1 helper window "Vistrel",
  # which may come first.
  window=$(xwininfo -root -tree 2>/dev/null | awk '/"Vistrel": \("vistrel" "Vistrel"\)/ { print $1; exit }') || true
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "no Vistrel window appeared"

# The picture lies between the toolbar frames; the clock in the demo page's top right corner
# moves every second. Live means: a picture with detail there, changing from shot to shot.
geometry() { xwininfo -id "$window" | awk -v key="$1" '$0 ~ key { print $NF }'; }
live=false
previous=
for i in $(seq 240); do
  shot=$work/shot-$i.png
  if import -display "$display" -window "$window" "$shot" 2>/dev/null; then
    w=$(geometry Width:)
    h=$(geometry Height:)
    inner="$((w - 128))x$((h - 112))+64+48"
    spread=$(identify -format '%[fx:standard_deviation]' "$shot[$inner]")
    if awk -v d="$spread" 'BEGIN { exit !(d > 0.05) }'; then
      if [ -n "$previous" ]; then
        corner="$((w * 35 / 100 - 64))x$((h * 45 / 100))+$((w * 65 / 100))+48"
        changed=$(compare -metric AE "$previous[$corner]" "$shot[$corner]" null: 2>&1 || true)
        if awk -v n="$changed" 'BEGIN { exit !(n + 0 > 20) }'; then
          live=true
          break
        fi
      fi
      previous=$shot
    fi
  fi
  sleep 0.5
done
if [ -n "${VISTREL_TEST_GRAB_DIR:-}" ]; then cp "$shot" "$VISTREL_TEST_GRAB_DIR/installed-vistrel.png"; fi
$live || { cat "$work/vistrel.log" >&2; fail "the installed Vistrel did not show the live demo picture"; }
echo "installed Vistrel shows the live demo picture ($spread spread, $changed pixels changed)"
