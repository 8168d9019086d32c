"""Reads the running program's widgets through the accessibility bus (AT-SPI).

  atspi.py PID dump                 every showing object: role, name, states
  atspi.py PID lines WINDOW         the lines of the first showing list in the
                                    window whose lines begin with "Channel "
  atspi.py PID center WINDOW ROLE NAME
                                    screen centre of the first showing object of
                                    that role ("push button", "label", ...) and
                                    name in the window
  atspi.py PID showing WINDOW ROLE NAME [checked]
                                    exit 0 when such an object is showing there
                                    (and, with "checked", is checked)

The program is the one with process id PID.
"""
import sys

import pyatspi


def program(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def walk(acc, depth=0):
    """Every showing object below acc, with its depth."""
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is None or not showing(child):
            continue
        yield child, depth
        if child.getRoleName() not in ("list item", "table cell"):
            yield from walk(child, depth + 1)


def window(app, title):
    for i in range(app.childCount):
        top = app.getChildAtIndex(i)
        if top is not None and top.name == title and showing(top):
            return top
    return None


def find(top, role, name):
    for acc, _ in walk(top):
        if acc.getRoleName() == role and acc.name == name:
            return acc
    return None


def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 2
    argv = argv[1:]
    command = argv[1]
    app = program(int(argv[0]))
    if app is None:
        print("program not on the accessibility bus", file=sys.stderr)
        return 1
    if command == "dump":
        for acc, depth in walk(app):
            states = [pyatspi.stateToString(s) for s in acc.getState().getStates()]
            print("  " * depth + f"{acc.getRoleName()} {acc.name!r} {' '.join(states)}")
        return 0
    top = window(app, argv[2]) if len(argv) > 2 else None
    if top is None:
        return 1
    if command == "lines":
        for acc, _ in walk(top):
            if acc.getRoleName() not in ("list", "list box"):
                continue
            lines = [acc.getChildAtIndex(i).name for i in range(acc.childCount)]
            if lines and lines[0].startswith("Channel "):
                for line in lines:
                    print(line)
                return 0
        return 1
    if command in ("center", "showing") and len(argv) > 4:
        acc = find(top, argv[3], argv[4])
        if acc is None:
            return 1
        if len(argv) > 5 and argv[5] == "checked":
            return 0 if acc.getState().contains(pyatspi.STATE_CHECKED) else 1
        if command == "center":
            box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            print(box.x + box.width // 2, box.y + box.height // 2)
        return 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
