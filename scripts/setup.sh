#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, then configures and builds into build/:
# everything, or only the build targets named as arguments. With "--packages NAME...", it
# installs those packages as well and builds nothing (the benchmarks' set-up).
set -euo pipefail
cd "$(dirname "$0")/.."
packages=(cmake g++ make qt6-base-dev qt6-multimedia-dev libqt6opengl6-dev libgl-dev
          libjpeg62-turbo-dev fonts-liberation fonts-symbola libgbm-dev
          gstreamer1.0-plugins-base qt6-wayland)
build=1
if [ "${1:-}" = --packages ]; then shift; packages+=("$@"); build=0; fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "scripts/setup.sh: packages missing (${missing[*]}) and sudo is not installed: run this script as root, or install sudo (as root: apt-get install sudo)" >&2
      exit 1
    fi
    SUDO="sudo"
  fi
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
[ "$build" -eq 1 ] || exit 0
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ $# -gt 0 ]; then
  cmake --build build -j "$(nproc)" --target "$@"
else
  cmake --build build -j "$(nproc)"
fi
