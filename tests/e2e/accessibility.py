"""Reads the running program's accessibility tree as a screen reader does,
picks options with the keyboard and through the drawings' own actions, and
checks that the jumper drawings and the address switch say what they show,
and that they announce their changes. Prints what it read; exits 1 on the
first mismatch. Argument: the program's process id."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APP_NAME = "Settings"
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


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)
    pump(0.3)


def open_setting(letter, title):
    """Opens a setting's popup from the Settings menu by its accelerator."""
    for _ in range(3):
        main = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Setup$"],
                              capture_output=True, text=True).stdout.split()
        if not main:
            fail("no main window")
        subprocess.run(["xdotool", "windowactivate", "--sync", main[0]], capture_output=True)
        pump(0.3)
        key("alt+s")
        key(letter)
        end = time.time() + 5
        while time.time() < end:
            window = popup(title)
            if window:
                return window
            pump(0.1)
        key("Escape")  # a menu left open by a lost key
    fail("the %s popup did not open" % title)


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


def expect(what, actual, wanted):
    print("%-28s %s" % (what + ":", actual))
    if actual != wanted:
        fail("%s is %r, expected %r" % (what, actual, wanted))


def announced(kind, name):
    return wait_for(lambda: any(t.startswith(kind) and n == name for t, n in events),
                    "%s from %s" % (kind, name), 5)


wait_for(application, "the program on the accessibility bus")
wait_for(lambda: find(application(), "frame", "Setup"), "the main window")
pump(2)  # the instructions window opens shortly after start-up

# IRQ: six channel jumpers named by their numbers, the source jumper by its
# pair; a channel picked by keys closes its jumper and moves the source.
irq = open_setting("i", "IRQ")
channels = {n: find(irq, "check box", "IRQ %d" % n) for n in range(2, 8)}
if not all(channels.values()):
    fail("the IRQ popup lacks channel jumpers: %s" % [n for n, a in channels.items() if not a])
source = find(irq, "push button", "IRQ source jumper")
expect("IRQ 2 to 7 at entry", [a.description for a in channels.values()], ["not installed"] * 6)
expect("IRQ source jumper at entry", source.description, "open")
events.clear()
key("Tab")  # from the panel to its first box, the channel
key("Down", "Down", "Down", "Down")  # None -> IRQ5
expect("IRQ 5 after IRQ5 picked", checked(channels[5]), True)
expect("closed channel jumpers", [n for n, a in channels.items() if checked(a)], [5])
expect("IRQ source jumper", source.description, "EOC")
announced("object:state-changed:checked", "IRQ 5")
announced("object:property-change:accessible-description", "IRQ source jumper")
print("announced: IRQ 5 checked, IRQ source jumper description")

act(channels[3], "Toggle")
expect("closed after IRQ 3 clicked", [n for n, a in channels.items() if checked(a)], [3])
key("Tab")  # on to the source
key("Up", "Up")  # End Of Conversion -> None
expect("closed after source None", [n for n, a in channels.items() if checked(a)], [])
expect("IRQ source jumper", source.description, "open")

# Digital I/O: eight line jumpers named by their labels; the direction
# buttons move them.
dio = open_setting("d", "Digital I/O")
lines = {k: find(dio, "check box", "D%d" % k) for k in range(8)}
if not all(lines.values()):
    fail("the digital I/O popup lacks line jumpers")
expect("D0 to D7 at entry", [a.description for a in lines.values()], ["not installed"] * 8)
act(find(dio, "radio button", "D3 Input"), "Press")
expect("D3 after Input", lines[3].description, "installed")
expect("installed lines", [k for k, a in lines.items() if checked(a)], [3])
act(lines[6], "Toggle")
expect("D6 Input button after D6 clicked", checked(find(dio, "radio button", "D6 Input")), True)
act(find(dio, "radio button", "D3 Output"), "Press")
expect("installed lines", [k for k, a in lines.items() if checked(a)], [6])

# Base address: the switch says its address and levers as the text changes.
base = open_setting("b", "Base Address")
switch = find(base, "image", "Base address switch")
expect("switch at entry", switch.description, "200: A3 on, A4 on, A5 on, A6 on, A7 on, A8 on, A9 off")
key("Tab")  # from the panel to the edit
key("ctrl+a", "3", "a", "8")
expect("switch after 3a8", switch.description, "3A8: A3 off, A4 on, A5 off, A6 on, A7 off, A8 off, A9 off")
announced("object:property-change:accessible-description", "Base address switch")
print("announced: Base address switch description")
print("PASS")
