#!/usr/bin/env bash
# Starts the real program on a private X display, answers a driver warning if
# one appears, waits for the main window, chooses File, Exit with the keyboard
# and expects the program to end with status 0. Waits on window states only.
set -u
program=${1:?program}
for tool in Xvfb xdotool xdpyinfo xprop xwininfo openbox import; do
  command -v "$tool" >/dev/null || { echo "no $tool"; exit 77; }
done
source "$(dirname "$0")/../../scripts/xsession.sh"

say() { echo "$*"; }
fail() { echo "$*"; exit 1; }
program_alive() { kill -0 "$app" 2>/dev/null; }
program_ended() { ! program_alive; }

app=""; wm_pid=""; xvfb_pid=""
trap 'stop_session "$app" "$wm_pid" "$xvfb_pid"' EXIT
unset QT_QPA_PLATFORM
start_display 1024x768x24
start_window_manager

"$program" & app=$!
main=""
for ((i = 0; i < 300; i++)); do
  program_alive || fail "the program ended during start-up"
  if window_shown '^Warning$'; then
    answer_with_return '^Warning$' || fail "the warning could not be answered"
    say "answered the warning"
  fi
  main=$(visible_window '^Setup$')
  [[ -n "$main" ]] && break
  sleep 0.1
done
[[ -n "$main" ]] || fail "no main window appeared"
# The instructions window opens by itself; File, Exit is chosen after it, so
# that its opening cannot take the keyboard away from the menu.
wait_for 30 window_shown '^Instructions for Settings utility$' || fail "the instructions window did not open"
wait_until_painted || true

# File, Exit: Alt+F opens the menu, E chooses Exit. Keys go through the
# keyboard to the focused window; retried while the program still runs.
for ((attempt = 1; attempt <= 5; attempt++)); do
  choose_from_menu "$main" f e || continue
  wait_for 10 program_ended && break
  xdotool key Escape Escape >/dev/null 2>&1 || true
done
program_ended || fail "File, Exit did not end the program"
wait "$app"; status=$?
app=""
echo "exit status $status"
[[ $status -eq 0 ]]
