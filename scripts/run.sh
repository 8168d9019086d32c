#!/usr/bin/env bash
# Installs what is missing, builds the release program (with its port helper)
# and the practice card program px407-demo, and starts the program. With no
# display it runs on a private Xvfb display instead and saves a screenshot of
# the started program to build/screenshot.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

echo "run: building the release program in build-release/"
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DPX_BUILD_TESTS=OFF -DPX_BUILD_BENCH=OFF >/dev/null
cmake --build build-release -j"$(nproc)" --target px407-setup px407-ports px407-demo
program=${PX_PROGRAM:-build-release/src/app/px407-setup}

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  echo "run: starting $program"
  exec "$program"
fi
echo "run: no display; starting $program on a private Xvfb display"
exec scripts/headless-shot.sh "$program" build/screenshot.png
