#!/usr/bin/env bash
# Saves a screenshot with each of the program's popups open, on a private X
# display with a window manager: tools/popupshots/popupshots.sh BUILD FOLDER [WxH]
set -euo pipefail
build=${1:?build folder}; out=${2:?output folder}; size=${3:-1280x1024}
for tool in Xvfb openbox xdpyinfo; do command -v "$tool" >/dev/null || { echo "no $tool" >&2; exit 1; }; done
n=150; while [[ -e /tmp/.X$n-lock ]]; do n=$((n+1)); done
Xvfb :$n -screen 0 "${size}x24" -ac -nolisten tcp >/dev/null 2>&1 & xvfb=$!
trap 'kill $xvfb ${wm:-} 2>/dev/null' EXIT
export DISPLAY=:$n
unset QT_QPA_PLATFORM
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 & wm=$!
"$build/tools/popupshots/px407-popupshots" "$out"
