#!/usr/bin/env bash
# Runs test functions of a QtTest suite on a real X display of the given size
# with a window manager that frames the windows (openbox), instead of on the
# offscreen platform: what the window system reports late, such as a
# window's frame, arrives there as it does on a user's desktop.
# Usage: under-window-manager.sh WIDTHxHEIGHT SUITE [TEST FUNCTION...]
set -u
size=${1:?size} suite=${2:?suite}
shift 2
for tool in Xvfb openbox xdpyinfo xprop; do
  command -v "$tool" >/dev/null || { echo "no $tool"; exit 77; }
done
source "$(dirname "$0")/../../scripts/xsession.sh"
say() { echo "$*"; }
fail() { echo "$*"; exit 1; }

wm_pid=""; xvfb_pid=""
trap 'stop_session "$wm_pid" "$xvfb_pid"' EXIT
start_display "${size}x24"
start_window_manager
QT_QPA_PLATFORM=xcb "$suite" "$@"
