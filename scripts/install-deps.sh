#!/usr/bin/env bash
# Installs the Debian packages Tonvale needs to build, test and run.
# Installs only what is missing; does nothing when everything is there.
set -euo pipefail

packages=(cmake make g++ qt6-base-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev libgtest-dev libgmock-dev
          libbenchmark-dev
          libgl-dev xvfb fonts-dejavu-core clang libclang-rt-14-dev clang-format clang-tidy
          desktop-file-utils appstream lintian)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
