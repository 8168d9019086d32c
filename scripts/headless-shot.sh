#!/usr/bin/env bash
# Runs PROGRAM on a private Xvfb display with a window manager, waits until
# its start-up has finished (main window and instructions window shown and
# painted), saves a screenshot to OUT and ends the program. A driver warning
# shown during start-up is saved beside OUT and answered OK. Every wait is on
# the state of the display, never a fixed delay; each step is reported.
set -euo pipefail
program=${1:?program}; out=${2:?output png}
mkdir -p "$(dirname "$out")"
source "$(dirname "$0")/xsession.sh"

main_title='^Setup$'
warning_title='^Warning$'
instructions_title='^Instructions for Settings utility$'

say() { echo "headless-shot: $*"; }
fail() { echo "headless-shot: $*" >&2; exit 1; }
program_alive() { kill -0 "$app" 2>/dev/null; }

app=""; wm_pid=""; xvfb_pid=""
trap 'stop_session "$app" "$wm_pid" "$xvfb_pid"' EXIT
unset QT_QPA_PLATFORM
start_display 1280x1024x24
start_window_manager

"$program" & app=$!
say "started $program (process $app)"

# A warning, if any, comes before the main window.
main=""
for ((i = 0; i < 300; i++)); do
  program_alive || fail "the program ended during start-up"
  if window_shown "$warning_title"; then
    wait_until_painted || true
    import -window root "${out%.png}-warning.png"
    say "the program warned that it has no port access: ${out%.png}-warning.png"
    answer_with_return "$warning_title" || fail "the warning could not be answered"
    say "answered the warning with OK (Return)"
  fi
  main=$(visible_window "$main_title")
  [[ -n "$main" ]] && break
  sleep 0.1
done
[[ -n "$main" ]] || fail "no main window appeared"
say "main window is shown"

# The instructions window opens by itself shortly after the first idle moment.
wait_for 30 window_shown "$instructions_title" || fail "the instructions window did not open"
say "instructions window is shown"
wait_until_painted || say "the screen kept changing; taking the picture anyway"
program_alive || fail "the program ended before the screenshot"
import -window root "$out"
say "screenshot of the started program: $out"
