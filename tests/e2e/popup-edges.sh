#!/usr/bin/env bash
# Opens popups near the edges of a 1024 x 768 screen under a window manager
# with a title bar and checks that each lies wholly on the screen, its frame
# included, once the window manager has framed it: the base address's from
# the instructions window's Start, the others from the menus.
set -u
program=${1:?program}
for tool in Xvfb openbox xdotool xdpyinfo xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "no $tool"; exit 77; }
done
source "$(dirname "$0")/../../scripts/xsession.sh"

say() { echo "$*"; }
fail() { echo "$*"; exit 1; }
width=1024 height=768

app=""; wm_pid=""; xvfb_pid=""
trap 'stop_session "$app" "$wm_pid" "$xvfb_pid"' EXIT
unset QT_QPA_PLATFORM
start_display ${width}x${height}x24
start_window_manager

# The window's frame as "left top right bottom" (right and bottom exclusive),
# or nothing while the window manager has not framed it yet.
frame() {
  local info X Y W H l r t b extents
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
  [[ -n "$extents" ]] || return 0
  IFS=, read -r l r t b <<<"$extents"
  info=$(xwininfo -id "$1" 2>/dev/null)
  X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  W=$(sed -n 's/.*Width: *//p' <<<"$info")
  H=$(sed -n 's/.*Height: *//p' <<<"$info")
  echo "$((X - l)) $((Y - t)) $((X + W + r)) $((Y + H + b))"
}

popup=""
frame_on_screen() {
  local f
  f=$(frame "$popup")
  [[ -n "$f" ]] || return 1
  read -r l t r b <<<"$f"
  ((l >= 0 && t >= 0 && r <= width && b <= height))
}

# Waits until the popup titled $1 lies on the screen with its frame.
on_screen() {
  wait_for 30 window_shown "^$1\$" || { echo "no popup \"$1\" appeared"; return 1; }
  popup=$(visible_window "^$1\$")
  if wait_for 10 frame_on_screen; then
    echo "\"$1\" lies on the screen: frame $(frame "$popup")"
  else
    echo "\"$1\" sticks out of the ${width}x${height} screen: frame $(frame "$popup")"
    return 1
  fi
}

choose() {  # $1: menu accelerator, $2: entry accelerator
  choose_from_menu "$main" "$1" "$2" || echo "the menu alt+$1 did not open"
}

"$program" & app=$!
wait_for 60 window_shown '^Setup$' || fail "no main window appeared"
main=$(visible_window '^Setup$')
wait_for 30 window_shown '^Instructions for Settings utility$' || fail "no instructions window appeared"
answer_with_return '^Instructions for Settings utility$' || fail "the instructions window's Start could not be pressed"
status=0
on_screen "Base Address" || status=1
choose s i; on_screen "IRQ" || status=1
choose s d; on_screen "Digital I/O" || status=1
choose s h; on_screen "Hardware Trigger" || status=1
choose c c; on_screen "Check Calibration" || status=1

choose f e
program_ended() { ! kill -0 "$app" 2>/dev/null; }
wait_for 10 program_ended || fail "File, Exit did not end the program"
exit $status
