#!/usr/bin/env python3
"""Lists, through AT-SPI, the controls of a running application that a screen reader
reaches (showing, focusable) with no name. Usage: atspi_tree.py APP_NAME [WINDOW_TITLE_PART]
Prints each unnamed control as its role and its path in the tree, then a last line:
"controls N unnamed M windows W". Exits 3 when the application is not on the bus."""
import sys

import pyatspi

app_name = sys.argv[1]
title_part = sys.argv[2] if len(sys.argv) > 2 else ""

desktop = pyatspi.Registry.getDesktop(0)
app = next((a for a in desktop if a is not None and a.name == app_name), None)
if app is None:
    print("no application named", app_name, "on the accessibility bus")
    sys.exit(3)

controls = unnamed = windows = 0


def walk(node, path):
    global controls, unnamed
    try:
        states = node.getState()
        role = node.getRoleName()
        name = node.name or ""
    except Exception:  # gone while walking
        return
    if not states.contains(pyatspi.STATE_SHOWING):
        return
    if states.contains(pyatspi.STATE_FOCUSABLE):
        controls += 1
        if not name.strip():
            unnamed += 1
            print("unnamed:", role, "at", path)
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, path + "/" + str(i) + ":" + (child.getRoleName() if child else "?"))


for i in range(app.childCount):
    window = app.getChildAtIndex(i)
    if window is None or title_part not in (window.name or ""):
        continue
    windows += 1
    walk(window, window.name or "window")
print("controls", controls, "unnamed", unnamed, "windows", windows)
