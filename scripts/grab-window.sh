#!/usr/bin/env bash
# Writes a picture of the main window as the offscreen platform draws it,
# for comparing the layout by eye: scripts/grab-window.sh [out.png]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-window.png}")"
build="${BUILD:-$root/build}"
cmake --build "$build" --target tonvale_ui_tests -j 2
QT_QPA_PLATFORM=offscreen TONVALE_WINDOW_PNG="$out" \
  "$build/tests/ui/tonvale_ui_tests" --gtest_filter='WindowTest.GrabbedWindow*' >/dev/null
echo "$out"
