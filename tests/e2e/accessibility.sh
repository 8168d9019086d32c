#!/usr/bin/env bash
# Starts the program on a private X display with a private session bus and
# the accessibility bus, as a screen reader finds it, and lets
# accessibility.py read its tree, pick options and check what the drawings
# say. Exits 77 (skipped) when a tool is missing.
set -u
program=${1:?program}
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb xdotool xdpyinfo dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "no $tool"; exit 77; }
done
[[ -x $launcher ]] || { echo "no at-spi2-core"; exit 77; }
# The system's Python, which python3-pyatspi installs into.
python=/usr/bin/python3
[[ -x $python ]] || python=$(command -v python3) || { echo "no python3"; exit 77; }
"$python" -c 'import pyatspi' 2>/dev/null || { echo "no python3-pyatspi"; exit 77; }

if [[ -z ${PX_A11Y_SESSION:-} ]]; then
  PX_A11Y_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

n=140; while [[ -e /tmp/.X$n-lock ]]; do n=$((n+1)); done
Xvfb :$n -screen 0 1280x1024x24 -ac -nolisten tcp >/dev/null 2>&1 & xvfb=$!
export DISPLAY=:$n
unset QT_QPA_PLATFORM
trap 'kill ${app:-} ${bus:-} ${wm:-} $xvfb 2>/dev/null' EXIT
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
if command -v openbox >/dev/null; then openbox >/dev/null 2>&1 & wm=$!; sleep 0.5; fi
"$launcher" --launch-immediately >/dev/null 2>&1 & bus=$!
sleep 0.5

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$program" >/dev/null 2>&1 & app=$!
"$python" "$here/accessibility.py" "$app"
