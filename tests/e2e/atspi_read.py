# SPDX-FileCopyrightText: The Tochkograf developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads an exercise window as a screen reader does, through AT-SPI.

    atspi_read.py CAPTION WINDOW_ID EQUATION HEARD KEY...

HEARD is how a press is announced: "event" (the toolkit's announcement, Qt
6.8 and later) or "text" (the status bar's new text). KEY... move the cursor
from the origin to a point whose press draws; back at the origin, a node of
the bare grid, a press is a miss. Keys go
through xdotool to the window; the accessible tree and its events are read
with pyatspi. Prints one PASS or FAIL line per check; exits 1 on a failure.
"""

import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

caption, wid, equation, heard, *to_target = sys.argv[1:]
failures = 0
events = []
heard_all = []  # every event, never cleared


def check(what, ok):
    global failures
    print(("PASS" if ok else "FAIL") + " AT-SPI: " + what)
    if not ok:
        failures += 1


def pump(seconds, until=lambda: False):
    """Runs the main loop, which delivers the events, until the condition
    holds or the time is up; returns the condition."""
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        if until():
            return True
        time.sleep(0.01)
    return until()


def children(acc):
    return [c for c in acc if c is not None]


def frame():
    for app in children(pyatspi.Registry.getDesktop(0)):
        for win in children(app):
            if win.name == caption:
                return win
    return None


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "20", *names], check=True)


def text_of(acc):
    try:
        t = acc.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return None


def said(e):
    """An event that speaks what a press did, from the status bar."""
    return e[0].startswith(SAID) and e[1] == "status bar"


def listen(event):
    data = event.any_data
    if event.type.startswith("object:children-changed") and data is not None:
        data = data.name   # the child
    events.append((event.type, event.source.getRoleName() if event.source else "", str(data)))
    heard_all.append(events[-1])


pump(15, lambda: frame() is not None)
win = frame()
check(f"the window \"{caption}\" is in the tree", win is not None)
if win is None:
    sys.exit(1)

kids = children(win)
# at-spi2-core 2.56 (Debian 13) names the role "button".
BUTTON = ("push button", "button")
buttons = [c.name for c in kids if c.getRoleName() in BUTTON]
check(f"only the shown buttons are listed: {buttons}", sorted(buttons) == ["Начать", "Очистить"])
planes = [c for c in kids if c.getRoleName() == "image"]
check("the plane is one object named for what it is",
      len(planes) == 1 and planes[0].name == "Координатная плоскость")
plane = planes[0] if planes else None

# What a press did: an announcement, or the status bar's inserted text.
SAID = "object:announcement" if heard == "event" else "object:text-changed:insert"
pyatspi.Registry.registerEventListener(listen, SAID)
if heard == "event":
    pyatspi.Registry.registerEventListener(listen, "object:text-changed:insert")
pyatspi.Registry.registerEventListener(listen, "object:property-change:accessible-description")
pyatspi.Registry.registerEventListener(listen, "object:children-changed:add")
subprocess.run(["xdotool", "windowfocus", "--sync", wid], check=True)

# Page Down: Start; the first equation shows, as text, and is announced.
key("Next")
shown = pump(5, lambda: any(text_of(c) == equation for c in children(win)))
check(f"after Page Down the equation \"{equation}\" is a text of the window", shown)
check("the window tells of the equation as a new child",
      pump(3, lambda: any(e[0].startswith("object:children-changed:add") and e[1] == "frame" and e[2] == equation
                          for e in events)))
check("the revealed equation is announced",
      pump(3, lambda: any(said(e) and equation in e[2] for e in events)))
buttons = [c.name for c in children(win) if c.getRoleName() in BUTTON]
check(f"the next step's button is listed now: {buttons}", len(buttons) == 3)

# An arrow key: the plane's description gives the cursor's new point.
events.clear()
key("Right")
moved = pump(3, lambda: plane is not None and plane.description.startswith("Курсор в точке (1; 0)"))
check(f"after Right the plane says \"{plane.description if plane else ''}\"", moved)
check("the description's change is an event",
      any(e[0].startswith("object:property-change:accessible-description") for e in events))

# A press on a target.
events.clear()
key("Left", *to_target, "Return")
check("a press that draws is announced: \"отрезок нарисован\"",
      pump(5, lambda: any(said(e) and e[2] == "отрезок нарисован" for e in events)))
# A press at the origin, a wrong node of the bare grid: the message box
# says so, as it does for a misplaced click, and once it is closed the
# message is announced.
MESSAGE = "Точка указана неправильно"


def says(acc, text, depth=3):
    if acc is None:
        return False
    if acc.name == text or text_of(acc) == text:
        return True
    return depth > 0 and any(says(c, text, depth - 1) for c in children(acc))


def message_box():
    for app in children(pyatspi.Registry.getDesktop(0)):
        for w in children(app):
            if w.getRoleName() in ("alert", "dialog") and says(w, MESSAGE):
                return w
    return None


events.clear()
back = []
for k in to_target:
    side = k.split("+")[-1]
    opposite = {"Left": "Right", "Right": "Left", "Up": "Down", "Down": "Up"}[side]
    back.append(k.replace(side, opposite))
key(*back, "Return")
check(f"a press on a wrong node opens the message box \"{MESSAGE}\"",
      pump(5, lambda: message_box() is not None))
box = message_box()
if box is not None:
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + re.escape(box.name) + "$"],
                           capture_output=True, text=True).stdout.split()
    for other in (w for w in found if w != wid):
        subprocess.run(["xdotool", "windowfocus", "--sync", other], check=False)
        key("Return")
check("the wrong node's press is announced as the message",
      pump(5, lambda: any(said(e) and e[2] == MESSAGE for e in events)))
check("the message box is closed", pump(3, lambda: message_box() is None))

if heard == "event":
    check("each press is said once: the status bar's text is not sent as a change too",
          not any(e[0].startswith("object:text-changed") and e[1] == "status bar" for e in heard_all))

sys.exit(1 if failures else 0)
