#!/usr/bin/env bash
# Runs the program on the simulated card on a private X display with a window
# manager, opens Calibration, Check Calibration from the menu with the
# keyboard, presses Start with the pointer and reads the readout list from
# outside through the accessibility bus (AT-SPI), then presses Stop and ends
# with File, Exit.
#
#   calibration.sh PROGRAM ATSPI_PY card     the practice card at 0x200 with
#                                            its calibrator at 0 V: eight lines
#                                            "Channel 0".."Channel 7" near 0 V,
#                                            changing from sweep to sweep (noise)
#   calibration.sh PROGRAM ATSPI_PY nocard   the practice card taken out of its
#                                            slot (alt+i in its window): the
#                                            lines read "Error", the "A/D Error"
#                                            label shows and the total-failure
#                                            box asks Retry or Cancel; Cancel
#   calibration.sh PROGRAM ATSPI_PY exit     as card, then File, Exit while the
#                                            readings run: the program ends at
#                                            once, with status 0
set -u
program=${1:?program}
atspi=${2:?atspi.py}
scenario=${3:?card, nocard or exit}
py=/usr/bin/python3
for tool in Xvfb xdotool xdpyinfo xprop xwininfo openbox dbus-run-session dbus-send; do
  command -v "$tool" >/dev/null || { echo "no $tool"; exit 77; }
done
[[ -x /usr/libexec/at-spi-bus-launcher ]] || { echo "no at-spi-bus-launcher"; exit 77; }
"$py" -c 'import pyatspi' 2>/dev/null || { echo "no python3-pyatspi"; exit 77; }

# Everything runs on a session bus of its own.
if [[ -z ${PX_E2E_SESSION_BUS:-} ]]; then
  PX_E2E_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

# On failure the screen is kept beside the test's output.
fail() {
  echo "FAIL: $*"
  command -v import >/dev/null && import -window root "$PWD/e2e-calibration-$scenario.png" 2>/dev/null &&
    echo "screen: $PWD/e2e-calibration-$scenario.png"
  exit 1
}
source "$(dirname "$0")/../../scripts/xsession.sh"
say() { echo "$*"; }
start_accessible_session 1024x768x24 || exit 1

a11y() { timeout 10 "$py" "$atspi" "$app" "$@" 2>/dev/null; }
# Waits up to $1 seconds for a command to succeed while the program runs.
running_and() {
  kill -0 "$app" 2>/dev/null || fail "the program ended"
  "$@"
}
until_ok() {
  local seconds=$1; shift
  wait_for "$seconds" running_and "$@"
}
# The readings run on a timer of a tenth of a second; lines that stay the
# same over two such periods (and the time one reading from outside takes)
# have stopped changing.
period=0.2
popup="Check Calibration"
click_button() {  # click_button NAME: a real pointer click on the popup's button
  local x y
  read -r x y < <(a11y center "$popup" "push button" "$1") || fail "no $1 button"
  xdotool mousemove "$x" "$y" click 1
}
# The eight lines as "Channel <n><tab><reading>", checked for their order.
sweep() {
  local lines
  lines=$(a11y lines "$popup") || return 1
  [[ $(wc -l <<<"$lines") -eq 8 ]] || return 1
  for ch in 0 1 2 3 4 5 6 7; do
    grep -q "^Channel $ch"$'\t' <<<"$(sed -n "$((ch + 1))p" <<<"$lines")" || return 1
  done
  echo "$lines"
}

case $scenario in
  card | nocard | exit) ;;
  *) fail "unknown scenario $scenario" ;;
esac
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" & app=$!

main=""
until_ok 20 eval 'main=$(xdotool search --onlyvisible --name "^Setup$" 2>/dev/null | head -1); [[ -n $main ]]' ||
  fail "no main window appeared"
# The Calibration menu exists once the board's first paint has built it.
until_ok 20 a11y showing Setup "menu item" Calibration || fail "no Calibration menu on the accessibility bus"
# The instructions window opens by itself shortly after start-up; once it
# is there, nothing else takes the keyboard from the main window.
until_ok 30 eval '[[ -n $(xdotool search --onlyvisible --name "^Instructions for " 2>/dev/null) ]]' ||
  fail "the instructions window did not open"
wait_until_painted || echo "the screen kept changing; going on"

if [[ $scenario == nocard ]]; then
  bench=$(xdotool search --onlyvisible --name "^PX-407 practice card$" 2>/dev/null | head -1)
  [[ -n $bench ]] || fail "no practice card window"
  xdotool windowactivate --sync "$bench" 2>/dev/null
  xdotool key alt+i
  slot=(showing "PX-407 practice card" "check box" "Card in its slot")
  until_ok 3 eval 'a11y "${slot[@]}" && ! a11y "${slot[@]}" checked' || fail "alt+i did not take the card out"
  echo "the card is out of its slot"
fi

# Calibration, Check Calibration: alt+c, then the entry's accelerator.
for _ in 1 2 3; do
  choose_from_menu "$main" c c && until_ok 3 a11y showing "$popup" "push button" Start && break
  xdotool key Escape
done
a11y showing "$popup" "push button" Start || fail "the Check Calibration popup did not open with its Start button"
echo "Check Calibration is open"

click_button Start
until_ok 5 a11y showing "$popup" "push button" Stop || fail "Start did not turn into Stop"

if [[ $scenario == card || $scenario == exit ]]; then
  first=""
  until_ok 5 eval 'first=$(sweep)' || fail "no eight channel lines: $(a11y lines "$popup")"
  echo "first sweep:"; echo "$first"
  # The calibrator starts at 0 V on all eight inputs; a fresh card is off
  # by a few steps at most.
  "$py" - "$first" <<'EOF' || fail "implausible readings"
import sys
for line in sys.argv[1].splitlines():
    value = float(line.split("\t")[1])
    assert abs(value) < 0.1, line
EOF
  later=""
  until_ok 5 eval 'later=$(sweep) && [[ $later != "$first" ]]' || fail "the readings did not change between sweeps"
  echo "a later sweep:"; echo "$later"
fi
if [[ $scenario == exit ]]; then
  a11y showing "$popup" "push button" Stop || fail "the readings stopped before File, Exit"
  echo "reading; File, Exit now"
elif [[ $scenario == card ]]; then
  click_button Stop
  until_ok 5 a11y showing "$popup" "push button" Start || fail "Stop did not turn into Start"
  stopped=$(wait_unchanged 10 "$period" sweep) || fail "the readings went on after Stop"
  [[ -n $stopped ]] || fail "no eight channel lines after Stop: $(a11y lines "$popup")"
  echo "stopped"
else
  box=""
  until_ok 5 eval 'box=$(xdotool search --onlyvisible --name "^Total A/D failure$" 2>/dev/null | head -1); [[ -n $box ]]' ||
    fail "no total-failure box"
  echo "the total-failure box is open"
  lines=$(sweep) || fail "no eight channel lines: $(a11y lines "$popup")"
  echo "$lines"
  [[ $(cut -f2 <<<"$lines" | sort -u) == Error ]] || fail "a line is not Error"
  a11y showing "$popup" label "A/D Error" || fail "the A/D Error label is not showing"
  echo "the A/D Error label shows"
  # Cancel is the box's default button.
  xdotool windowactivate --sync "$box" 2>/dev/null
  xdotool key Return
  until_ok 5 a11y showing "$popup" "push button" Start || fail "Cancel did not turn the button back into Start"
  shown=$(wait_unchanged 10 "$period" visible_window "^Total A/D failure$") || fail "the box kept coming and going"
  [[ -z $shown ]] || fail "the box came back after Cancel"
  echo "cancelled"
fi

# File, Exit.
program_ended() { ! kill -0 "$app" 2>/dev/null; }
choose_from_menu "$main" f e || fail "the File menu did not open"
wait_for 10 program_ended || fail "File, Exit did not end the program"
wait "$app"; status=$?
echo "exit status $status"
[[ $status -eq 0 ]]
