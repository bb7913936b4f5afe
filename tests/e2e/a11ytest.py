# SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the end-to-end tests that play a screen reader share: accessibility turned on as a
screen reader does it, the events recorded as they come, the tree read, and failures told."""

import subprocess
import time

import pyatspi
from gi.repository import GLib

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message, flush=True)


def note(message):
    print("--", message, flush=True)


events = []   # (time, type, detail1, role, name)


def on_event(event):
    try:
        role, name = event.source.getRoleName(), event.source.name
    except Exception:   # the source may be gone already
        role, name = "?", "?"
    events.append((time.monotonic(), event.type, event.detail1, role, name))


def listen(kinds):
    """Turns accessibility on for the session, as a screen reader does (the program follows
    it), and records the events of these kinds."""
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
                    "variant:boolean:true"], check=True, stdout=subprocess.DEVNULL)
    for kind in kinds:
        pyatspi.Registry.registerEventListener(on_event, kind)


def pump(seconds, until=lambda: False):
    """Lets events come in for up to `seconds`, or until `until()` holds."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end and not until():
        while context.iteration(False):
            pass
        time.sleep(0.02)
    return until()


def window(title):
    """The program's showing top-level window named `title`, or None."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "mrtumbo":
            continue
        for frame in app:
            if frame is not None and frame.name == title and frame.getState().contains(pyatspi.STATE_SHOWING):
                return frame
    return None


def showing(node):
    """Every showing descendant of `node`, each before its own."""
    found = []
    for child in node:
        if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        found.append(child)
        found.extend(showing(child))
    return found
