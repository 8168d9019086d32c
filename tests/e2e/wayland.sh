#!/usr/bin/env bash
# The program on a Wayland desktop. Starts a headless weston with XWayland
# in a private runtime folder, starts the program there with the session's
# variables and no QT_QPA_PLATFORM, and checks on the XWayland display that
# the program runs as an X client with its windows where it put them: the
# main window maximised, the instructions window and the first popup (a
# window of the main window) shown at the place the program asked of the
# window manager (the program-specified location of their size hints).
# Where the popup then lands is shown; weston's own XWayland window manager
# moves a tool window elsewhere, which the test notes and does not hold
# against the program. Then, with DISPLAY unset, the program says that the
# compositor places its popups.
set -u
program=${1:?program}
for tool in weston Xwayland xdotool xwininfo xprop; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed (scripts/install-deps.sh installs it)"; exit 77; }
done

runtime=$(mktemp -d /tmp/px407-wayland.XXXXXX) && chmod 0700 "$runtime" || { echo "no runtime folder"; exit 1; }
socket=px407-e2e
cleanup() {
  for pid in ${app:-} ${native:-} ${compositor:-}; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$runtime"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  [[ -s $runtime/app.err ]] && { echo "--- program's standard error"; tail -20 "$runtime/app.err"; }
  [[ -s $runtime/weston.log ]] && { echo "--- weston's log"; tail -20 "$runtime/weston.log"; }
  exit 1
}

# Root's weston reads no configuration and needs its runtime folder given.
XDG_RUNTIME_DIR=$runtime weston --no-config --backend=headless-backend.so --xwayland --socket=$socket \
  --width=1024 --height=768 --log="$runtime/weston.log" >"$runtime/weston.out" 2>&1 &
compositor=$!

# weston's XWayland module names the X display it listens on in its log.
display=""
for _ in $(seq 100); do
  kill -0 $compositor 2>/dev/null || fail "weston ended at start-up: $(tail -3 "$runtime/weston.out")"
  if [[ -S $runtime/$socket ]]; then
    display=$(sed -n 's/.*xserver listening on display \(:[0-9]\+\).*/\1/p' "$runtime/weston.log" | tail -1)
    [[ -n $display ]] && break
  fi
  sleep 0.1
done
[[ -n $display ]] || fail "weston announced no Wayland socket and XWayland display"
echo "weston: Wayland socket $socket, XWayland display $display"
export DISPLAY=$display

# XWayland starts on the first X client; wait until it answers.
for _ in $(seq 100); do xprop -root _NET_SUPPORTED >/dev/null 2>&1 && break; sleep 0.1; done

env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=$socket XDG_SESSION_TYPE=wayland \
  "$program" 2>"$runtime/app.err" &
app=$!

main=""
for _ in $(seq 200); do
  if w=$(xdotool search --onlyvisible --name '^Warning$' 2>/dev/null | head -1) && [[ -n "$w" ]]; then
    xdotool key --window "$w" Return 2>/dev/null  # no keyboard focus on a headless weston
  fi
  main=$(xdotool search --onlyvisible --name '^Setup$' 2>/dev/null | head -1)
  [[ -n "$main" ]] && break
  kill -0 $app 2>/dev/null || fail "the program ended during start-up"
  sleep 0.1
done
[[ -n "$main" ]] || fail "no \"Setup\" window on the XWayland display: the program did not run as an X client"
grep -q "compositor" "$runtime/app.err" && fail "with XWayland at hand the program still warned about the compositor"

# Where the program put a window: "x y" of its outer top left, as it asked
# the window manager in the window's size hints.
placed() {
  local w
  w=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
  [[ -n $w ]] || return 0
  xprop -id "$w" WM_NORMAL_HINTS 2>/dev/null |
    sed -n 's/.*specified location: *\([-0-9]*\), *\([-0-9]*\).*/\1 \2/p'
}
# Where the window system shows the window's client area: "x y".
shown() {
  xwininfo -id "$1" | sed -n 's/.*Absolute upper-left [XY]: *\([-0-9]*\)/\1/p' | paste -sd' '
}
wait_window() {
  local w=""
  for _ in $(seq 100); do
    w=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
    [[ -n $w && -n $(placed "$1") ]] && break
    sleep 0.1
  done
  echo "$w"
}
# The client area lies within a frame's border and title bar (at most 64
# pixels) right and below the outer top left the program chose.
at_place() {
  local px py cx cy
  read -r px py <<<"$1"
  read -r cx cy <<<"$2"
  local dx=$((cx - px)) dy=$((cy - py))
  ((dx >= 0 && dx <= 64 && dy >= 0 && dy <= 64))
}
# weston moves the X window to where it shows it after the window has drawn
# itself; until then it can sit at the top left. Prints where the window is
# shown once it is at its place, or after five seconds.
settled() {
  local got
  for _ in $(seq 50); do
    got=$(shown "$1")
    at_place "$2" "$got" && break
    sleep 0.1
  done
  echo "$got"
}

state=$(xprop -id "$main" _NET_WM_STATE)
[[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]] ||
  fail "the main window is not maximised: $state"
echo "\"Setup\": an X window, maximised"

# Nothing on a headless weston gives a window the keyboard; the program
# opens its instructions window once its main window has been activated.
timeout 5 xdotool windowfocus --sync "$main" 2>/dev/null
help=$(wait_window "Instructions for Settings utility")
[[ -n $help ]] || fail "the instructions window did not open"
# weston tells XWayland where it shows a window when the window draws itself
# anew; taking the focus makes the window draw itself again.
timeout 5 xdotool windowfocus --sync "$help" 2>/dev/null
want=$(placed "Instructions for Settings utility")
got=$(settled "$help" "$want")
echo "instructions window: placed at $want, client area shown at $got"
at_place "$want" "$got" || fail "the instructions window is not where the program put it"

# Return presses its Start button, which opens the first popup. A key that
# arrives before the program has seen the focus come is lost; it is sent
# again while the instructions window stays open.
popup=""
for i in $(seq 100); do
  if ((i % 20 == 1)) && xwininfo -id "$help" 2>/dev/null | grep -q IsViewable; then
    xdotool key --window "$help" Return 2>/dev/null
  fi
  popup=$(xdotool search --onlyvisible --name '^Base Address$' 2>/dev/null | head -1)
  [[ -n $popup && -n $(placed "Base Address") ]] && break
  popup=""
  sleep 0.1
done
[[ -n $popup ]] || fail "the \"Base Address\" popup did not open"
want=$(placed "Base Address")
got=$(settled "$popup" "$want")
echo "\"Base Address\" popup: placed at $want, client area shown at $got"
[[ $(xprop -id "$popup" WM_TRANSIENT_FOR) == *"$(printf '0x%x' "$main")"* ]] ||
  fail "the popup is not a window of the main window"
if ! at_place "$want" "$got"; then
  echo "NOTE: the window manager did not put the popup where it was asked to; weston's XWayland window"
  echo "      manager re-places a tool window that is restacked before it is mapped, as Qt does on showing one"
fi

# Without XWayland the program runs natively and says so on one line.
kill $app 2>/dev/null
wait $app 2>/dev/null
app=""
env -u QT_QPA_PLATFORM -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=$socket XDG_SESSION_TYPE=wayland \
  "$program" 2>"$runtime/native.err" &
native=$!
for _ in $(seq 100); do grep -q "compositor" "$runtime/native.err" && break; sleep 0.1; done
notice=$(grep -c "compositor" "$runtime/native.err")
echo "without XWayland: $(grep "compositor" "$runtime/native.err" | head -1)"
[[ $notice -eq 1 ]] || fail "without XWayland the program did not say once that the compositor places its popups"
echo "ok"
