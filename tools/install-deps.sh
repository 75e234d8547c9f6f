#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the game need.
# Quick when everything is there already: apt-get runs only for what is missing.
set -euo pipefail

packages=(
  cmake g++ ninja-build pkg-config libxcb1-dev libfontconfig-dev
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools libqt6sql6-sqlite
  libsdl2-mixer-dev timgm6mb-soundfont
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils xdotool imagemagick x11-apps
  openbox desktop-file-utils appstream dpkg-dev file
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
