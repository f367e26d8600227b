#!/usr/bin/env bash
# Installs what the game needs to build and run on Debian 12, skipping what is already there.
set -euo pipefail

packages=(build-essential cmake pkg-config
          libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
          libfribidi-dev nlohmann-json3-dev googletest libgtest-dev libbenchmark-dev
          fonts-dejavu-core fonts-noto-core fonts-comfortaa fonts-noto-color-emoji
          librsvg2-bin optipng netpbm python3 unicode-data linux-perf
          zlib1g-dev libqrencode-dev libzbar-dev)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
