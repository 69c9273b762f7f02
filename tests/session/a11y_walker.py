#!/usr/bin/python3
"""The window as a screen reader meets it on the accessibility bus.

Starts the program on a puzzle, listens to the bus as a reader does, and
checks: the top level is a frame with the designed controls in a panel (no
frame inside it); Tab reaches controls that each have a role, a name and
the focused state; the keys move the grid's focus from cell to cell, each
cell naming its row item, its column item and its mark, with the table's
headers giving the same items; X is read back; the hint's and the
verdict's words can be read after they change.

Usage: a11y_walker.py TARNWICK WORKDIR PUZZLE
Exit 0 when all holds, 1 on a failure, 77 when the bus cannot be reached.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

app_path, work, puzzle = sys.argv[1:4]
heard = []  # (event type, source, its role, its name), as they came
failures = []


def listen(event):
    try:
        source = event.source
        heard.append((event.type, source, source.getRole(), source.name or ""))
    except Exception:  # an object gone before it could be read
        pass


def pump(seconds):
    """Lets the bus's events in for a while."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def until(check, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        pump(0.1)
        found = check()
        if found:
            return found
    return None


def fail(message):
    print("FAIL: " + message)
    failures.append(message)


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "80", *keys], check=True)


def descendants(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    try:
        children = list(node)
    except Exception:
        return
    for child in children:
        yield from descendants(child, depth + 1)


def find(root, check):
    for node in descendants(root):
        try:
            if check(node):
                return node
        except Exception:
            pass
    return None


def role_name(node):
    return pyatspi.Accessible.getRoleName(node) if node else "none"


def focus_since(start, role=None):
    """The last focus the bus told of after `start` events, of `role`."""
    for kind, source, r, name in reversed(heard[start:]):
        if kind.startswith("focus") or kind == "object:state-changed:focused":
            if role is None or r == role:
                return source, r, name
    return None


for kind in ("focus:", "object:state-changed:focused", "object:property-change:accessible-name"):
    pyatspi.Registry.registerEventListener(listen, kind)
try:
    desktop = pyatspi.Registry.getDesktop(0)
    desktop.childCount
except Exception as e:
    print("SKIP: the accessibility bus cannot be reached: %s" % e)
    sys.exit(77)

env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
program = subprocess.Popen([app_path, puzzle], env=env)
try:
    app = until(
        lambda: next((a for a in desktop if a and a.get_process_id() == program.pid), None), 30)
    if not app:
        print("FAIL: the program never showed on the accessibility bus")
        sys.exit(1)
    top = until(lambda: next((w for w in app if w and w.getRole() == pyatspi.ROLE_FRAME), None))
    if not top:
        print("FAIL: no top level frame; the program's windows are: " +
              ", ".join(role_name(w) for w in app))
        sys.exit(1)
    until(lambda: False, 2)  # the window settles

    # The designed controls lie in a panel; only the top level is a frame.
    setup = find(top, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Setup Grid")
    if not setup:
        fail("no Setup Grid push button in the window")
    else:
        chain, up = [], setup.parent
        while up is not None and up != top:
            chain.append(up.getRole())
            up = up.parent
        if pyatspi.ROLE_FRAME in chain:
            fail("a frame between Setup Grid and the window: a reader takes it for another window")
        if pyatspi.ROLE_PANEL not in chain:
            fail("Setup Grid is not inside a panel: " + ", ".join(map(str, chain)))

    # Tab through the window, as a reader hears it.
    # No window manager: the keys go to the window once it has the X focus.
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Tarnwick$",
                    "windowfocus", "--sync"], check=False)
    pump(1)
    seen = []
    for _ in range(40):
        start = len(heard)
        key("Tab")
        got = until(lambda: focus_since(start), 3)
        if not got:
            fail("Tab moved the focus without telling the bus (after %s)" %
                 (seen[-1] if seen else "nothing"))
            break
        source, role, name = got
        states = source.getState()
        what = "%s %r" % (role_name(source), name)
        if role in (pyatspi.ROLE_FILLER, pyatspi.ROLE_UNKNOWN, pyatspi.ROLE_INVALID):
            fail("a control reads as %s" % what)
        if not name.strip():
            fail("a %s has no name" % role_name(source))
        if not states.contains(pyatspi.STATE_FOCUSED):
            fail("%s has the focus but not the focused state" % what)
        if seen and what == seen[0]:
            break
        seen.append(what)
    print("Tab reached: " + "; ".join(seen))
    if len(seen) < 10:
        fail("Tab reached only %d controls" % len(seen))

    # The grid: each move of the cursor is the focus of a cell that names
    # its two items, which are its headers', and its mark.
    table = find(top, lambda n: n.getRole() == pyatspi.ROLE_TABLE)
    if not table:
        fail("no grid table")
    else:
        ti = table.queryTable()
        if ti.nRows < 2:
            fail("the grid's table has %d rows" % ti.nRows)
        start = len(heard)
        table.queryComponent().grabFocus()
        if not until(lambda: focus_since(start, pyatspi.ROLE_TABLE_CELL), 5):
            fail("the grid took the focus but no cell did")
        moves = []
        for step in ("Right", "Right", "Down", "Left", "Down"):
            start = len(heard)
            key(step)
            got = until(lambda: focus_since(start, pyatspi.ROLE_TABLE_CELL), 3)
            if not got:
                fail("%s in the grid moved no cell focus" % step)
                continue
            cell, _, name = got
            moves.append(name)
            index = cell.getIndexInParent()
            col, row = ti.getColumnAtIndex(index), ti.getRowAtIndex(index)
            column_item = ti.getColumnHeader(col).name.split(" (")[0]
            row_item = ti.getRowHeader(row).name.split(" (")[0]
            if not (name.startswith(column_item + " and " + row_item + ": ") and
                    name.split(": ")[1].split(",")[0] in ("blank", "X", "O")):
                fail("cell %d, %d reads %r: not its items %s and %s and its mark" %
                     (row, col, name, column_item, row_item))
            if not cell.getState().contains(pyatspi.STATE_FOCUSED):
                fail("the cursor's cell %r is not focused" % name)
        print("the grid said: " + "; ".join(moves))
        start = len(heard)
        key("x")
        marked = until(lambda: next((n for k, s, r, n in heard[start:]
                                     if r == pyatspi.ROLE_TABLE_CELL and n.endswith(": X")), None))
        if not marked:
            fail("an X on the cursor's cell was not read back")

    # A hint's words, and the verdict's after a new clue, read as they change.
    def label_change(description, start, last=False):
        events = heard[start:]
        for kind, source, role, name in reversed(events) if last else events:
            if kind.endswith("accessible-name") and role == pyatspi.ROLE_LABEL:
                try:
                    if source.description == description and name:
                        return name
                except Exception:
                    pass
        return None

    start = len(heard)
    key("ctrl+h")
    hint = until(lambda: label_change("The last hint", start))
    if not hint or not hint.startswith("Hint"):
        fail("the hint's words were not told: %r" % hint)
    else:
        print("the hint said: " + hint)
    entry = find(top, lambda n: n.getRole() in (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT) and
                 n.name == "New clue")
    if not entry:
        fail("no New clue entry")
    else:
        entry.queryComponent().grabFocus()
        pump(0.5)
        start = len(heard)
        subprocess.run(["xdotool", "type", "--delay", "40", "Bob = Bath"], check=True)
        key("Return")
        def checked():
            said = label_change("What the check of the clues found", start, last=True)
            return said if said and said != "Checking..." else None

        verdict = until(checked, 20)
        if not verdict:
            fail("the verdict's words were not told after a new clue")
        else:
            print("the verdict said: " + verdict)
finally:
    program.terminate()
    try:
        program.wait(10)
    except subprocess.TimeoutExpired:
        program.kill()

if failures:
    print("%d failed" % len(failures))
    sys.exit(1)
print("the window read as a screen reader reads it")
