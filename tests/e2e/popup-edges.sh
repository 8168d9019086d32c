#!/usr/bin/env bash
# Opens popups near the edges of a 1024 x 768 screen under a window manager
# with a title bar and checks that each lies wholly on the screen, its frame
# included, once the window manager has framed it: the base address's from
# the instructions window's Start, the others from the Settings menu.
set -u
program=${1:?program}
for tool in Xvfb openbox xdotool xdpyinfo xprop xwininfo; do command -v "$tool" >/dev/null || { echo "no $tool"; exit 77; }; done

width=1024 height=768
# Xvfb picks a free display number itself and tells it through a pipe.
exec {fd}< <(Xvfb -displayfd 1 -screen 0 ${width}x${height}x24 -ac -nolisten tcp 2>/dev/null & echo "pid $!"; wait)
read -r _ xvfb <&$fd
read -t 30 -r n <&$fd || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$n
unset QT_QPA_PLATFORM
trap 'kill $xvfb ${wm:-} ${app:-} 2>/dev/null' EXIT
openbox >/dev/null 2>&1 & wm=$!
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done

# The first visible window whose title is exactly $1, waiting up to 30 s.
window() {
  local w
  for _ in $(seq 300); do
    w=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
    [[ -n "$w" ]] && { echo "$w"; return 0; }
    sleep 0.1
  done
  return 1
}

# The window's frame as "left top right bottom" (right and bottom exclusive).
frame() {
  local X Y WIDTH HEIGHT extents l r t b info
  info=$(xwininfo -id "$1" 2>/dev/null)
  X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  WIDTH=$(sed -n 's/.*Width: *//p' <<<"$info")
  HEIGHT=$(sed -n 's/.*Height: *//p' <<<"$info")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
  IFS=, read -r l r t b <<<"${extents:-0,0,0,0}"
  echo "$((X - l)) $((Y - t)) $((X + WIDTH + r)) $((Y + HEIGHT + b))"
}

# Waits until the popup titled $1 lies on the screen with its frame.
on_screen() {
  local w f
  w=$(window "$1") || { echo "no popup \"$1\" appeared"; return 1; }
  for _ in $(seq 50); do
    f=$(frame "$w")
    read -r l t r b <<<"$f"
    if xprop -id "$w" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; then
      if ((l >= 0 && t >= 0 && r <= width && b <= height)); then
        echo "\"$1\" lies on the screen: frame $l,$t to $r,$b"
        return 0
      fi
    fi
    sleep 0.1
  done
  echo "\"$1\" sticks out of the ${width}x${height} screen: frame $l,$t to $r,$b"
  return 1
}

choose() {  # $1: menu accelerator, $2: entry accelerator
  xdotool windowactivate --sync "$main" 2>/dev/null
  xdotool key "alt+$1"
  sleep 0.3
  xdotool key "$2"
}

"$program" & app=$!
main=$(window Setup) || { echo "no main window appeared"; exit 1; }
help=$(window "Instructions for Settings utility") || { echo "no instructions window appeared"; exit 1; }
xdotool windowactivate --sync "$help" 2>/dev/null
xdotool key Return
status=0
on_screen "Base Address" || status=1
choose s i; on_screen "IRQ" || status=1
choose s d; on_screen "Digital I/O" || status=1
choose s h; on_screen "Hardware Trigger" || status=1
choose c c; on_screen "Check Calibration" || status=1

choose f e
for _ in $(seq 100); do kill -0 $app 2>/dev/null || break; sleep 0.1; done
kill -0 $app 2>/dev/null && { echo "File, Exit did not end the program"; exit 1; }
exit $status
