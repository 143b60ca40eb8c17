#!/usr/bin/env bash
# Installs the Debian 12 packages Zelto builds and runs with, when any is missing.
set -euo pipefail
packages=(cmake ninja-build ccache g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libqrencode-dev libpotrace-dev libpolyclipping-dev libhunspell-dev hunspell-en-us
  libfreexl-dev libzip-dev mdbtools-dev libgif-dev qt6-image-formats-plugins fonts-liberation2 fonts-dejavu-core
  zbar-tools breeze-icon-theme clang libclang-rt-14-dev librsvg2-bin poppler-utils zlib1g-dev lld xvfb time xdotool)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
