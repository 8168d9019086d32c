#!/usr/bin/env bash
# Runs px407-demo on a private X display with a window manager and the
# accessibility bus, and calibrates with the assistant as a user would, with
# real key presses and pointer clicks (xdotool): opens Calibration,
# Calibration Assistant from the menu; enters Calibrate Offset and checks
# that the assistant stands beside its popup and says the step; sets the
# practice card's calibrator, presses Start, turns RP2 five turns and sees
# channel 0's row move up; types the voltage into the assistant's check and
# records the card As Found. Reads what the window says through AT-SPI, as a
# screen reader would; a screenshot of the screen is kept at every step, in
# a folder under /tmp (PX_E2E_SHOTS names another), and with
# PX_ASSISTANT_SHOT=FILE.png the assistant's window alone at the end (the
# picture the AppStream metadata names).
#
#   assistant.sh PROGRAM ATSPI_PY
set -u
program=${1:?program}
atspi=${2:?atspi.py}
py=/usr/bin/python3
for tool in Xvfb xdotool xdpyinfo xprop xwininfo openbox dbus-run-session dbus-send import; do
  command -v "$tool" >/dev/null || { echo "no $tool"; exit 77; }
done
[[ -x /usr/libexec/at-spi-bus-launcher ]] || { echo "no at-spi-bus-launcher"; exit 77; }
"$py" -c 'import pyatspi' 2>/dev/null || { echo "no python3-pyatspi"; exit 77; }

if [[ -z ${PX_E2E_SESSION_BUS:-} ]]; then
  PX_E2E_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

shots=${PX_E2E_SHOTS:-$(mktemp -d /tmp/px407-assistant-e2e.XXXXXX)}
mkdir -p "$shots"
step=0
shot() {  # shot NAME: the whole screen, numbered in order
  step=$((step + 1))
  import -window root "$shots/$step-$1.png" 2>/dev/null && echo "screen: $shots/$step-$1.png"
}
fail() {
  echo "FAIL: $*"
  shot failure
  exit 1
}
source "$(dirname "$0")/../../scripts/xsession.sh"
say() { echo "$*"; }
start_accessible_session 1280x1024x24 || exit 1

a11y() { timeout 10 "$py" "$atspi" "$app" "$@" 2>/dev/null; }
until_ok() {  # until_ok TENTHS COMMAND...: polls, bounded
  local tries=$1; shift
  for _ in $(seq "$tries"); do "$@" && return 0; kill -0 "$app" 2>/dev/null || fail "the program ended"; sleep 0.1; done
  return 1
}
click() {  # click WINDOW ROLE NAME: a real pointer click on its centre
  local x y
  read -r x y < <(a11y center "$1" "$2" "$3") || fail "no $2 $3 in $1"
  xdotool mousemove "$x" "$y" click 1
}
assistant="Calibration Assistant"
popup="Calibrate Offset"
# The sentence a screen reader reads for channel 0's row.
row0() { a11y dump | sed -n "s/^ *label 'Channel 0: \(.*\)' .*/\1/p" | head -1; }
# The row's distance in LSB, high positive; the end of the scale counts
# as the figure shown.
distance() {
  "$py" - "$1" <<'PYEOF'
import re, sys
s = sys.argv[1]
if "at the flicker point" in s:
    print(0.0)
else:
    m = re.search(r"([0-9]+(?:[.,][0-9]+)?) LSB (high|low)", s)
    if not m:
        sys.exit(1)
    v = float(m.group(1).replace(",", "."))
    print(v if m.group(2) == "high" else -v)
PYEOF
}
geometry() {  # geometry TITLE: x y w h of the visible window's frame
  local w
  w=$(visible_window "^$1\$")
  [[ -n $w ]] || return 1
  xdotool getwindowgeometry --shell "$w" | awk -F= '/^X=/{x=$2}/^Y=/{y=$2}/^WIDTH=/{w=$2}/^HEIGHT=/{h=$2}END{print x, y, w, h}'
}
menu() {  # menu KEY: Calibration, then the entry's accelerator
  choose_from_menu "$(visible_window '^Setup$')" c "$1"
}

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" & app=$!
until_ok 200 window_shown '^Setup$' || fail "no main window appeared"
until_ok 200 a11y showing Setup "menu item" Calibration || fail "no Calibration menu on the accessibility bus"
until_ok 300 window_shown "^Instructions for " || fail "the instructions window did not open"
until_ok 100 window_shown "^PX-407 practice card$" || fail "no practice card window"
wait_until_painted
shot started
# The instructions stay on top of everything; closed (alt+F4 in openbox).
for _ in 1 2 3; do
  xdotool windowactivate --sync "$(visible_window "^Instructions for ")" 2>/dev/null
  xdotool key alt+F4
  until_ok 20 window_gone "^Instructions for " && break
done
window_gone "^Instructions for " || fail "the instructions window did not close"

# Calibration, Calibration Assistant.
for _ in 1 2 3; do
  menu a
  until_ok 30 window_shown "^$assistant\$" && break
  xdotool key Escape
done
window_shown "^$assistant\$" || fail "the menu did not open the assistant"
until_ok 30 eval 'a11y dump | grep -q "No calibration is running"' || fail "the assistant does not say how to start"
echo "the assistant is open and says how to start a calibration"
wait_until_painted
shot assistant-open

# Calibration, Calibrate Offset: the assistant follows, beside the popup.
for _ in 1 2 3; do
  menu o
  until_ok 30 a11y showing "$popup" "push button" Start && break
  xdotool key Escape
done
a11y showing "$popup" "push button" Start || fail "the offset popup did not open"
until_ok 30 eval 'a11y dump | grep -q "Offset, ±5 V: set the calibrator to -4.9988 V"' ||
  fail "the assistant does not say the offset step: $(a11y dump | grep -i offset)"
read -r px py_ pw ph < <(geometry "$popup") || fail "no geometry of the popup"
read -r ax ay aw ah < <(geometry "$assistant") || fail "no geometry of the assistant"
echo "popup at $px,$py_ ${pw}x$ph; assistant at $ax,$ay ${aw}x$ah"
((ax >= px + pw || ax + aw <= px || ay >= py_ + ph || ay + ah <= py_)) || fail "the assistant covers the popup"
echo "the assistant says the offset step and stands beside the popup"
wait_until_painted
shot offset-step

# The practice card's calibrator to the step's voltage, then Start.
bench=$(visible_window '^PX-407 practice card$')
xdotool windowactivate --sync "$bench" 2>/dev/null
click "PX-407 practice card" "spin button" "Calibrator output"
xdotool key ctrl+a type -- "-4.9988"
xdotool key Return
# From here the readings repaint the screen every 100 ms: it never settles.
click "$popup" "push button" Start
until_ok 50 a11y showing "$popup" "push button" Stop || fail "Start did not turn into Stop"
until_ok 50 eval '[[ -n $(row0) && $(row0) != "no readings" ]]' || fail "channel 0's row shows no readings"
# The row settles once its two seconds of sweeps are of the card as it is:
# the distance stays within an LSB over half a second (the noise moves its
# last digit).
settled() {
  local a z
  a=$(distance "$(row0)") || return 1
  sleep 0.5
  z=$(distance "$(row0)") || return 1
  "$py" -c "import sys; sys.exit(0 if abs($z - ($a)) < 1 else 1)"
}
until_ok 100 settled || fail "channel 0's row never settled: $(row0)"
before=$(row0)
echo "channel 0 before the turn: $before"
shot reading

# Five turns of RP2 clockwise: ten codes up. The pot takes the keyboard
# focus from a click; Page Up turns it a whole turn.
xdotool windowactivate --sync "$bench" 2>/dev/null
pot=$(a11y dump | sed -n "s/^ *\(.*\) 'RP2' .*/\1/p" | head -1)
[[ -n $pot ]] || fail "no RP2 on the practice card"
click "PX-407 practice card" "$pot" RP2
for _ in 1 2 3 4 5; do xdotool key Prior; done
b=$(distance "$before") || fail "cannot read a distance in: $before"
# Up by most of the ten codes; from the low end of the scale, where the
# distance shown is only the least it can be, off the end is enough.
moved() {
  local now d
  now=$(row0); d=$(distance "$now") || return 1
  if [[ $before == *"LSB low, at the end of the scale"* && $now != *"end of the scale"* ]]; then return 0; fi
  "$py" -c "import sys; sys.exit(0 if $d - ($b) >= 4 else 1)"
}
until_ok 100 moved || fail "channel 0's row did not move up: before '$before', now '$(row0)'"
until_ok 100 settled || fail "channel 0's row never settled: $(row0)"
echo "channel 0 after five turns: $(row0)"
shot after-turn

# Check Calibration: the dialled voltage, then Record As Found.
xdotool windowactivate --sync "$(visible_window "^$assistant\$")" 2>/dev/null
click "$assistant" "spin button" "Calibrator voltage"
xdotool key ctrl+a type -- "-4.9988"
xdotool key Tab
click "$assistant" "push button" "Record As Found"
until_ok 50 eval 'a11y dump | grep -q "table cell .As Found."' || fail "Record As Found added no row"
echo "the As Found point is in the table"
shot as-found
if [[ -n ${PX_ASSISTANT_SHOT:-} ]]; then
  import -window "$(visible_window "^$assistant\$")" -frame "$PX_ASSISTANT_SHOT" && echo "assistant: $PX_ASSISTANT_SHOT"
fi

click "$popup" "push button" Stop
until_ok 50 a11y showing "$popup" "push button" Start || fail "Stop did not turn into Start"
program_ended() { ! kill -0 "$app" 2>/dev/null; }
choose_from_menu "$(visible_window '^Setup$')" f e || fail "the File menu did not open"
wait_for 10 program_ended || fail "File, Exit did not end the program"
wait "$app"; status=$?
echo "exit status $status; screenshots in $shots"
[[ $status -eq 0 ]]
