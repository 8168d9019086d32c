#!/usr/bin/env bash
# Starts the program on a private X display with a private session bus and
# the accessibility bus, as a screen reader finds it, and lets
# accessibility.py read its tree, pick options and check what the drawings
# say. Exits 77 (skipped) when a tool is missing.
set -u
program=${1:?program}
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb xdotool xdpyinfo xprop openbox dbus-run-session dbus-send; do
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

source "$here/../../scripts/xsession.sh"
say() { echo "$*"; }
fail() { echo "$*"; exit 1; }
start_accessible_session 1280x1024x24 || exit 1

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$program" >/dev/null 2>&1 & app=$!
"$python" "$here/accessibility.py" "$app"
