# Sourced by scripts that drive the program on a private X display:
# starting Xvfb and a window manager, and waiting for and answering the
# program's windows by their state on the display, never by fixed delays.
# The caller sets `say` and `fail` (report a step / give up with a reason).

# Polls COMMAND every 0.1 s for at most SECONDS; true as soon as it succeeds.
wait_for() {
  local seconds=$1; shift
  local tries=$((seconds * 10)) i
  for ((i = 0; i < tries; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Prints COMMAND's output once it has stayed the same over two periods of
# PERIOD seconds in a row; false if it still changes after SECONDS.
wait_unchanged() {
  local seconds=$1 period=$2; shift 2
  local deadline=$((SECONDS + seconds)) previous current same=0
  previous=$("$@" 2>/dev/null)
  while ((SECONDS <= deadline)); do
    sleep "$period"
    current=$("$@" 2>/dev/null)
    if [[ "$current" == "$previous" ]]; then
      ((++same < 2)) && continue
      printf '%s\n' "$current"
      return 0
    fi
    same=0 previous=$current
  done
  return 1
}

# The first visible window whose title matches, or nothing. xdotool's X
# errors (a window gone between listing and asking) are not ours to show.
visible_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true; }
window_shown() { [[ -n "$(visible_window "$1")" ]]; }
window_gone() { [[ -z "$(visible_window "$1")" ]]; }
display_ready() { xdpyinfo >/dev/null 2>&1; }
window_manager_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# True while one of the program's menus (or another popup of its, such as
# a box's open list) is open: it is the shown window that the window
# manager does not frame (override-redirect).
menu_open() {
  local w
  for w in $(xdotool search --onlyvisible --classname . 2>/dev/null); do
    xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
  done
  return 1
}
active_window_is() { [[ "$(xdotool getactivewindow 2>/dev/null || true)" == "$1" ]]; }

# Chooses a menu entry through the keyboard in WINDOW: Alt+MENU opens the
# menu, ENTRY chooses the entry once the menu is open. The window system may
# tell the program that its window is active only after the key has come,
# and the key then misses the menu: it is pressed again, a few times. False
# when the menu did not open.
choose_from_menu() {
  local window=$1 menu=$2 entry=$3 attempt
  for ((attempt = 1; attempt <= 5; attempt++)); do
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    wait_for 5 active_window_is "$window" || continue
    xdotool key "alt+$menu" >/dev/null 2>&1 || true
    if wait_for 2 menu_open; then
      xdotool key "$entry" >/dev/null 2>&1 || true
      return 0
    fi
  done
  return 1
}

# Starts Xvfb on a display number it picks itself (it tells it on a pipe, so
# no other server, nor one still shutting down, can be taken for ours) and
# waits until it answers. -noreset: the server must not reset when its last
# client leaves, or a client connecting at that moment is refused. Sets
# DISPLAY and xvfb_pid.
start_display() {
  local size=$1 line fd
  exec {fd}< <(Xvfb -displayfd 1 -screen 0 "$size" -ac -nolisten tcp -noreset 2>/dev/null & echo "pid $!")
  xvfb_pid=""; local n=""
  for _ in 1 2; do
    read -r -t 10 line <&"$fd" || { fail "Xvfb did not start"; return 1; }
    if [[ $line == pid* ]]; then xvfb_pid=${line#pid }; else n=$line; fi
  done
  exec {fd}<&-
  [[ -n "$xvfb_pid" && "$n" =~ ^[0-9]+$ ]] || { fail "Xvfb did not report its display"; return 1; }
  export DISPLAY=:$n
  wait_for 10 display_ready || { fail "the Xvfb display :$n did not come up"; return 1; }
  say "display :$n is up"
}

# Starts openbox and waits until it manages the screen. Sets wm_pid.
start_window_manager() {
  openbox >/dev/null 2>&1 & wm_pid=$!
  wait_for 10 window_manager_ready || { fail "the window manager did not start"; return 1; }
  say "window manager is up"
}

# Starts the accessibility bus on the session bus the caller runs in (see
# dbus-run-session), as a screen reader's desktop does. Sets bus_pid.
start_accessibility_bus() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & bus_pid=$!
  accessibility_bus_ready() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; }
  wait_for 10 accessibility_bus_ready || { fail "the accessibility bus did not start"; return 1; }
  say "accessibility bus is up"
}

# The session of a test that reads the program over AT-SPI: a display of
# the given size, the accessibility bus and a window manager (the main
# window's start-up work waits for its first activation, which takes one).
# Sets app (empty until the caller starts the program), bus_pid, wm_pid and
# xvfb_pid, and ends them all when the script exits.
start_accessible_session() {
  app=""; wm_pid=""; xvfb_pid=""; bus_pid=""
  trap 'stop_session "$app" "$bus_pid" "$wm_pid" "$xvfb_pid"' EXIT
  unset QT_QPA_PLATFORM
  start_display "$1" && start_accessibility_bus && start_window_manager
}

# Ends the given processes and waits (at most 5 s) for the X server to be
# gone, so that a following run starts clean.
stop_session() {
  local p i
  for p in "$@"; do [[ -n "$p" ]] && kill "$p" 2>/dev/null; done
  for ((i = 0; i < 50; i++)); do kill -0 "${xvfb_pid:-}" 2>/dev/null || break; sleep 0.1; done
  return 0
}

# Answers the window titled TITLE with Return through the keyboard (XTEST)
# once it has the focus; never sends an event to its window id, which may be
# gone by then. Retries until the window has disappeared.
answer_with_return() {
  local title=$1 attempt w
  for ((attempt = 1; attempt <= 20; attempt++)); do
    w=$(visible_window "$title")
    [[ -z "$w" ]] && return 0
    xdotool windowactivate --sync "$w" >/dev/null 2>&1 || true
    if [[ "$(xdotool getactivewindow 2>/dev/null || true)" == "$w" ]]; then
      xdotool key Return >/dev/null 2>&1 || true
    fi
    wait_for 1 window_gone "$title" && return 0
  done
  return 1
}

# The screen has settled when two grabs a moment apart are the same picture.
screen_checksum() { import -window root rgb:- 2>/dev/null | md5sum; }
wait_until_painted() {
  local previous current i
  previous=$(screen_checksum)
  for ((i = 0; i < 50; i++)); do
    sleep 0.2
    current=$(screen_checksum)
    [[ "$current" == "$previous" ]] && return 0
    previous=$current
  done
  return 1
}
