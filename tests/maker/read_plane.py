#!/usr/bin/python3
# SPDX-FileCopyrightText: The Tochkograf developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Reads the maker's plane as a screen reader does, through AT-SPI, while it
# presses keys in the maker's window with xdotool, one after another:
#
#   read_plane.py KEY...            the window has the keyboard already
#
# Prints "name: …" once, then for each key "KEY" and the description and
# the announcement the plane has once the key was handled (what an event
# said, not what the tree holds now: the announcement must come as an event).
# Exit 1 when the plane is not found or a key brings no event in 5 s.
import subprocess
import sys

import pyatspi
from gi.repository import GLib

keys = sys.argv[1:]


def find_plane():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        plane = pyatspi.findDescendant(app, lambda a: a is not None and a.getRoleName() == "canvas")
        if plane is not None:
            return plane
    return None


plane = None
for _ in range(50):
    plane = find_plane()
    if plane is not None:
        break
    GLib.usleep(100000)
if plane is None:
    print("no plane in the accessible tree", file=sys.stderr)
    sys.exit(1)
print("name:", plane.name, flush=True)

heard = {"description": None, "announcement": None}
loop = GLib.MainLoop()


def on_event(event):
    if event.source != plane:
        return
    if event.type.startswith("object:text-changed:insert"):
        heard["announcement"] = event.any_data
    elif event.type == "object:property-change:accessible-description":
        heard["description"] = plane.description


pyatspi.Registry.registerEventListener(on_event, "object:text-changed:insert",
                                       "object:property-change:accessible-description")
failed = False


def next_key():
    if not keys:
        loop.quit()
        return False
    key = keys.pop(0)
    heard["description"] = heard["announcement"] = None
    subprocess.run(["xdotool", "key", key], check=True)

    waited = [0]

    def settle():
        # Every key that moves the cursor or acts on the plane says something.
        waited[0] += 1
        if heard["description"] is None and heard["announcement"] is None and waited[0] < 50:
            return True
        global failed
        if heard["description"] is None and heard["announcement"] is None:
            failed = True
        GLib.usleep(50000)     # a description that follows an announcement
        GLib.MainContext.default().iteration(False)
        print(key, flush=True)
        print("description:", heard["description"] or "", flush=True)
        print("announcement:", heard["announcement"] or "", flush=True)
        GLib.idle_add(next_key)
        return False

    GLib.timeout_add(100, settle)
    return False


GLib.idle_add(next_key)
GLib.timeout_add_seconds(60, loop.quit)
loop.run()
sys.exit(1 if failed else 0)
