#!/usr/bin/env bash
# Installs the Debian packages Tonvale needs: to build and run it (run), or
# also to test, benchmark and package it (all).
# Installs only what is missing; does nothing when everything is there.
set -euo pipefail

# What building and running the program needs: `make run` installs only these.
# Qt Charts' CMake package needs Qt OpenGL's; FFTW (found with pkg-config) gives the probe's spectra.
# Qt's Linguist tools compile the translations; Qt's own translations let its dialogs speak them.
run_packages=(cmake make g++ qt6-base-dev qt6-svg-dev qt6-charts-dev qt6-multimedia-dev libqt6opengl6-dev libgl-dev
              libfftw3-dev pkgconf qt6-l10n-tools qt6-translations-l10n)
# What the tests, benchmarks, fuzzer, formatting check and package checks add.
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev xvfb fonts-dejavu-core python3 sox
               clang libclang-rt-14-dev clang-format clang-tidy
               desktop-file-utils appstream lintian)

# usage: install-deps.sh [run|all]   (all is the default)
case "${1:-all}" in
  run) packages=("${run_packages[@]}") ;;
  all) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 [run|all]" >&2; exit 2 ;;
esac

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
