#!/usr/bin/env bash
# Installs the Debian packages the build needs when any is missing.
# As root it runs apt-get; otherwise it prints the exact line to run.
set -euo pipefail
packages=(cmake g++ make pkg-config ccache libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libx11-dev
  libcurl4-openssl-dev libsqlite3-dev libplist-dev libjansson-dev libbox2d-dev
  libgl1-mesa-dri libegl-mesa0 libgles-dev libegl-dev libstb-dev
  default-jdk-headless fonts-dejavu-core fonts-noto-core fonts-noto-cjk
  libfreetype-dev libharfbuzz-dev libpng-dev xvfb python3 clang libclang-rt-dev)
# The GL renderers run on Mesa (SDL's in a window, and both headless through EGL); clang and its
# runtime libraries build the fuzz targets (cmake -DMYVUM_FUZZ=ON with CXX=clang++, `make test-fuzz`).
# The window's X error handler links Xlib itself (libx11-dev). Labels are shaped with HarfBuzz and
# drawn with FreeType in both builds; the pack copies its fonts from fonts-noto-core and -cjk and
# writes its pictures with libpng. `make bench` opens the game's window on Xvfb.
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
line="apt-get install -y ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
else
  echo "missing packages; run as root:"
  echo "  sudo apt-get update && sudo $line"
  exit 1
fi
