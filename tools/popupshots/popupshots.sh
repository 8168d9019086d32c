#!/usr/bin/env bash
# Saves a screenshot with each of the program's popups open, on a private X
# display with a window manager: tools/popupshots/popupshots.sh BUILD FOLDER [WxH]
set -euo pipefail
build=${1:?build folder}; out=${2:?output folder}; size=${3:-1280x1024}
for tool in Xvfb openbox xdpyinfo xprop; do command -v "$tool" >/dev/null || { echo "no $tool" >&2; exit 1; }; done
source "$(dirname "$0")/../../scripts/xsession.sh"
say() { :; }
fail() { echo "$*" >&2; exit 1; }
wm_pid=""; xvfb_pid=""
trap 'stop_session "$wm_pid" "$xvfb_pid"' EXIT
unset QT_QPA_PLATFORM
start_display "${size}x24"
start_window_manager
"$build/tools/popupshots/px407-popupshots" "$out"
