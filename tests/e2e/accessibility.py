"""Reads the running program's accessibility tree as a screen reader does,
picks options with the keyboard and through the drawings' own actions, and
checks that every window is announced as a window with its caption, that
the highlight rings are named buttons that open their popups, that the
jumper drawings and the address switch say what they show and announce
their changes, and that the practice card is set up by keys alone. Prints
what it read; exits 1 on the first mismatch. Argument: the program's
process id."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APP_NAME = "Settings"
PRACTICE = "PX-407 practice card"
# Every ring of the board: its name and what it says of itself.
LINKED = ", one of 2 linked rings"
RINGS = sorted([
    ("Auto A/D Conversion Start", "settings"), ("Base Address", "settings"),
    ("Hardware Trigger", "settings"), ("A/D Range", "settings" + LINKED),
    ("A/D Range", "settings" + LINKED), ("IRQ", "settings" + LINKED), ("IRQ", "settings" + LINKED),
    ("Digital I/O", "settings" + LINKED), ("Digital I/O", "settings" + LINKED),
    ("Timer 0 Clock", "settings"), ("Calibrate Offset", "calibration"),
    ("Calibrate Gain", "calibration"), ("Check Calibration", "calibration")])
KINDS = ("settings", "calibration", "options")
pid = int(sys.argv[1])
events = []


def note(event):
    try:
        events.append((event.type, event.source.name))
    except Exception:  # the source may be gone already
        pass


pyatspi.Registry.registerEventListener(
    note, "object:state-changed:checked", "object:property-change:accessible-description")


def pump(seconds):
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def fail(what):
    try:
        where = focused(application())
        print("focus on:", where.getRoleName() if where else None, where.name if where else "")
    except Exception:
        pass
    print("FAIL:", what)
    sys.exit(1)


def wait_for(condition, what, seconds=15):
    end = time.time() + seconds
    while time.time() < end:
        try:
            value = condition()
        except Exception:
            value = None
        if value:
            return value
        pump(0.1)
    fail("timed out waiting for " + what)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == APP_NAME and app.get_process_id() == pid:
            return app
    return None


def find(root, role, name):
    return pyatspi.findDescendant(
        root, lambda a: a is not None and a.getRoleName() == role and a.name == name)


def popup(title):
    app = application()
    for window in app:
        if window is not None and window.name == title and window.getState().contains(pyatspi.STATE_SHOWING):
            return window
    return None


def checked(a):
    return a.getState().contains(pyatspi.STATE_CHECKED)


def key(*keys, settle=0.3):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)
    pump(settle)


def activate(title):
    """Gives the keyboard to the visible window with this caption."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
                           capture_output=True, text=True).stdout.split()
    if not found:
        fail("no %s window" % title)
    subprocess.run(["xdotool", "windowactivate", "--sync", found[0]], capture_output=True)
    pump(0.3)


def window_opens(title, role="frame"):
    """Waits for the window and checks that it is announced as a window."""
    window = wait_for(lambda: popup(title), "the %s window" % title)
    expect("role of %s" % title, lambda: window.getRoleName(), role)
    return window


def from_menu(menu, letter, title):
    """Opens a window from a menu of the main window by accelerators."""
    for _ in range(3):
        activate("Setup")
        key(menu)
        key(letter)
        end = time.time() + 5
        while time.time() < end:
            window = popup(title)
            if window:
                return window
            pump(0.1)
        key("Escape")  # a menu left open by a lost key
    fail("the %s window did not open" % title)


def open_setting(letter, title):
    """Opens a setting's popup from the Settings menu by its accelerator."""
    window = from_menu("alt+s", letter, title)
    expect("role of %s" % title, lambda: window.getRoleName(), "frame")
    return window


def focused(root):
    """The innermost object below root that has the keyboard focus."""
    for i in range(root.childCount):
        child = root.getChildAtIndex(i)
        if child is not None and child.getState().contains(pyatspi.STATE_SHOWING):
            inner = focused(child)
            if inner is not None:
                return inner
            if child.getState().contains(pyatspi.STATE_FOCUSED):
                return child
    return None


def has_focus(root, role, name):
    a = focused(root)
    return a is not None and a.getRoleName() == role and a.name == name


def press_until(root, keys, what, condition, tries=3):
    """Presses the keys until the condition holds, at most `tries` times."""
    for _ in range(tries):
        if condition():
            return
        key(*keys, settle=0.1)
    wait_for(condition, what, 3)


def combo(window, index):
    boxes = pyatspi.findAllDescendants(window, lambda a: a is not None and a.getRoleName() == "combo box")
    return boxes[index]


def act(a, *wanted):
    """Does the first of the wanted actions that the element offers."""
    actions = a.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    for action in wanted:
        if action in names:
            actions.doAction(names.index(action))
            pump(0.5)
            return
    fail("%s offers %s, not %s" % (a.name, names, wanted))


def expect(what, read, wanted, seconds=5):
    """Reads a state until it is the wanted one, for a bounded time: the
    program may still be answering the last key or action."""
    end = time.time() + seconds
    while True:
        try:
            actual = read()
        except Exception as error:  # an object still being made or replaced
            actual = error
        if actual == wanted or time.time() >= end:
            break
        pump(0.05)
    print("%-28s %s" % (what + ":", actual))
    if actual != wanted:
        fail("%s is %r, expected %r" % (what, actual, wanted))


def announced(kind, name):
    return wait_for(lambda: any(t.startswith(kind) and n == name for t, n in events),
                    "%s from %s" % (kind, name), 5)


wait_for(application, "the program on the accessibility bus")
wait_for(lambda: find(application(), "frame", "Setup"), "the main window")
# Every window is announced as a window, named by its caption.
window_opens(PRACTICE)
window_opens("Instructions for Settings utility")
tech = from_menu("alt+h", "t", "Technical Support")
expect("role of Technical Support", lambda: tech.getRoleName(), "frame")
act(find(tech, "push button", "Close"), "Press")
wait_for(lambda: not popup("Technical Support"), "the Technical Support window to close")

# The rings: named buttons that tell their kind and their linked group,
# out of the Tab order, whose press opens and pins their popup.
main = find(application(), "frame", "Setup")
rings = pyatspi.findAllDescendants(
    main, lambda a: a is not None and a.getRoleName() == "push button" and a.description.split(",")[0] in KINDS)
expect("rings", lambda: sorted((r.name, r.description) for r in rings), RINGS)
for ring in rings:
    actions = ring.queryAction()
    if [actions.getName(i) for i in range(actions.nActions)] != ["Press"]:
        fail("the %s ring offers no press action" % ring.name)
    if ring.getState().contains(pyatspi.STATE_FOCUSABLE):
        fail("the %s ring takes the keyboard focus" % ring.name)
timer = [r for r in rings if r.name == "Timer 0 Clock"][0]
expect("Timer 0 Clock ring expanded", lambda: timer.getState().contains(pyatspi.STATE_EXPANDED), False)
act(timer, "Press")
timer_popup = window_opens("Timer 0 Clock")
expect("Timer 0 Clock ring expanded", lambda: timer.getState().contains(pyatspi.STATE_EXPANDED), True)
act(find(timer_popup, "push button", "Done"), "Press")
wait_for(lambda: not popup("Timer 0 Clock"), "the Timer 0 Clock popup to close")
wait_for(lambda: not timer.getState().contains(pyatspi.STATE_EXPANDED), "the Timer 0 Clock ring to go out")
print("pressed: Timer 0 Clock ring opened its popup")

# IRQ: six channel jumpers named by their numbers, the source jumper by its
# pair; a channel picked by keys closes its jumper and moves the source.
irq = open_setting("i", "IRQ")
channels = {n: find(irq, "check box", "IRQ %d" % n) for n in range(2, 8)}
if not all(channels.values()):
    fail("the IRQ popup lacks channel jumpers: %s" % [n for n, a in channels.items() if not a])
source = find(irq, "push button", "IRQ source jumper")
expect("IRQ 2 to 7 at entry", lambda: [a.description for a in channels.values()], ["not installed"] * 6)
expect("IRQ source jumper at entry", lambda: source.description, "open")
events.clear()
key("Tab")  # from the panel to its first box, the channel
key("Down", "Down", "Down", "Down")  # None -> IRQ5
expect("IRQ 5 after IRQ5 picked", lambda: checked(channels[5]), True)
expect("closed channel jumpers", lambda: [n for n, a in channels.items() if checked(a)], [5])
expect("IRQ source jumper", lambda: source.description, "EOC")
announced("object:state-changed:checked", "IRQ 5")
announced("object:property-change:accessible-description", "IRQ source jumper")
print("announced: IRQ 5 checked, IRQ source jumper description")

act(channels[3], "Toggle")
expect("closed after IRQ 3 clicked", lambda: [n for n, a in channels.items() if checked(a)], [3])
key("Tab")  # on to the source
key("Up", "Up")  # End Of Conversion -> None
expect("closed after source None", lambda: [n for n, a in channels.items() if checked(a)], [])
expect("IRQ source jumper", lambda: source.description, "open")

# Digital I/O: eight line jumpers named by their labels; the direction
# buttons move them.
dio = open_setting("d", "Digital I/O")
lines = {k: find(dio, "check box", "D%d" % k) for k in range(8)}
if not all(lines.values()):
    fail("the digital I/O popup lacks line jumpers")
expect("D0 to D7 at entry", lambda: [a.description for a in lines.values()], ["not installed"] * 8)
act(find(dio, "radio button", "D3 Input"), "Press")
expect("D3 after Input", lambda: lines[3].description, "installed")
expect("installed lines", lambda: [k for k, a in lines.items() if checked(a)], [3])
act(lines[6], "Toggle")
expect("D6 Input button after D6 clicked", lambda: checked(find(dio, "radio button", "D6 Input")), True)
act(find(dio, "radio button", "D3 Output"), "Press")
expect("installed lines", lambda: [k for k, a in lines.items() if checked(a)], [6])

# Base address: the switch says its address and levers as the text changes.
base = open_setting("b", "Base Address")
switch = find(base, "image", "Base address switch")
expect("switch at entry", lambda: switch.description, "200: A3 on, A4 on, A5 on, A6 on, A7 on, A8 on, A9 off")
key("Tab")  # from the panel to the edit
key("ctrl+a", "3", "a", "8")
expect("switch after 3a8", lambda: switch.description, "3A8: A3 off, A4 on, A5 off, A6 on, A7 off, A8 off, A9 off")
announced("object:property-change:accessible-description", "Base address switch")
print("announced: Base address switch description")

# The practice card by keys alone: its range to +-10 V, its base to 300 hex.
activate(PRACTICE)
card = popup(PRACTICE)
polarity = find(card, "push button", "Polarity jumper, UNIP or BIP")
span = find(card, "push button", "Span jumper, 5V or 10V")
bank = find(card, "panel", "Card address switch")
if not (polarity and span and bank):
    fail("the practice card lacks its jumpers or its switch")
expect("practice pots", lambda: [find(card, "dial", "RP%d" % n) is not None for n in (1, 2, 3)], [True] * 3)
press_until(card, ["Tab"], "the focus on the polarity jumper",
            lambda: has_focus(card, "push button", polarity.name), 20)
press_until(card, ["space"], "the polarity jumper on BIP", lambda: polarity.description == "BIP")
key("Down", settle=0.1)
wait_for(lambda: has_focus(card, "push button", span.name), "the focus on the span jumper", 3)
press_until(card, ["Return"], "the span jumper on 10V", lambda: span.description == "10V")
key("Tab", settle=0.1)
levers = [bank.getChildAtIndex(i) for i in range(bank.childCount)]
expect("practice switch levers", lambda: [lever.name for lever in levers], ["A%d" % n for n in range(3, 10)])
key(*["Left"] * len(levers), settle=0.1)  # to the first lever
wait_for(lambda: has_focus(bank, "check box", levers[0].name), "the focus on the first lever", 3)
for i, lever in enumerate(levers):
    if i:
        key("Right", settle=0.1)
        wait_for(lambda: has_focus(bank, "check box", lever.name), "the focus on lever " + lever.name, 3)
    on = lever.name not in ("A8", "A9")  # 300 hex
    press_until(bank, ["space"], "lever %s %s" % (lever.name, "on" if on else "off"),
                lambda: checked(lever) == on, 1)
expect("practice polarity jumper", lambda: polarity.description, "BIP")
expect("practice span jumper", lambda: span.description, "10V")
expect("practice switch", lambda: bank.description, "300: A3 on, A4 on, A5 on, A6 on, A7 on, A8 off, A9 off")
if not find(card, "label", "Address switch: 300 hex"):
    fail("the practice card does not show 300 hex")
print("PASS")
