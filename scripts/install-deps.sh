#!/usr/bin/env bash
# Installs every Debian package that Vistrel's build, the application and its tests need.
# Safe to run again: packages already present are skipped.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build pkg-config ccache clang-format
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-svg-dev libqt6svg6 libqt6opengl6-dev libgl-dev libgl1-mesa-dri
  # run time: Qt's TIFF (and WebP) readers, for importing and playing back pictures
  qt6-image-formats-plugins
  libopencv-dev libyuv-dev libturbojpeg0-dev libjpeg-dev
  libuvc-dev libusb-1.0-0-dev libudev-dev libpulse-dev
  libavformat-dev libavcodec-dev libswresample-dev libavutil-dev libswscale-dev libx264-dev
  libmpv-dev libtesseract-dev libleptonica-dev libtiff-dev libcairo2-dev libspng-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # the launcher icons, rendered from the SVG at build time
  librsvg2-bin
  # run time: OCR language data, fonts and sound
  tesseract-ocr-eng tesseract-ocr-deu tesseract-ocr-fra tesseract-ocr-ita tesseract-ocr-rus
  tesseract-ocr-spa tesseract-ocr-jpn tesseract-ocr-chi-tra tesseract-ocr-chi-sim
  fonts-liberation2 fonts-dejavu-core fonts-noto-cjk
  # fuzz targets: clang's libFuzzer
  clang libclang-rt-14-dev
  # run time: Qt's own dialogs in the interface languages
  qt6-translations-l10n
  # tests: X server, session bus, sound server, accessibility bus, media tools
  xvfb xauth dbus dbus-x11 pulseaudio pulseaudio-utils at-spi2-core ffmpeg imagemagick x11-utils tesseract-ocr
  poppler-utils libtiff-tools python3-pyatspi gir1.2-atspi-2.0
  # tests of the running application under a window manager
  openbox xdotool wmctrl
  # tests of the installed desktop entry and AppStream metainfo
  desktop-file-utils appstream
  # tests: a German locale is built from these; benchmarks: the mpv player beside ours
  locales mpv
)

missing=()
for pkg in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#packages[@]} packages present"
  exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi

echo "install-deps: installing ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
