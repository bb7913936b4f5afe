#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader gets from the real program through AT-SPI: the role and name of the
controls of each screen, and the events it speaks while a game is played with the keys.

Run by accessibility.sh inside a private session bus, on its X display, with the path of the
game in MRTUMBO. A screen reader is played by this script: it turns accessibility on as one
does, listens to the events, reads the tree, and presses keys with xdotool."""

import os
import re
import subprocess
import sys
import time

from a11ytest import events, fail, failures, listen, note, pump, showing, window

GAME = os.environ["MRTUMBO"]
# The screens' titles, from the layout tables (lib.sh).
INDEX = os.environ["INDEX"]
FRIENDS = os.environ["FRIENDS"]
# The title's "&" is no English "and" to a screen reader: the window is named with "e".
GAME_SCREEN = os.environ["GAME"].replace(" & ", " e ")
TIME_LIMIT = 61   # one second above the first moment the time left is told

# What some controls are and are called, screen by screen: (screen, AT-SPI role, name).
# Qt has no role AT-SPI calls a timer: the countdown is Qt's clock, which AT-SPI knows as
# "unknown" (its value is checked apart).
TREE = [
    (INDEX, "label", "GIOCA CON MR. TUMBO E I SUOI AMICI PER IMPARARE LA RACCOLTA DIFFERENZIATA DEI RIFIUTI"),
    (INDEX, "label", "MR. TUMBO and DUVOZAR"),
    (INDEX, "label", "Ciao, io sono Mr. Tumbo, il compostatore. Se vuoi conoscere i miei amici premi il pulsante a destra."),
    (INDEX, "image", "Mr. Tumbo"),
    (INDEX, "push button", "VAI AL GIOCO!"),
    (INDEX, "push button", "INFORMAZIONI SUL GIOCO"),
    (INDEX, "push button", "Riciclaggio"),
    (INDEX, "panel", "Riquadro del gioco"),
    (INDEX, "tool bar", "Comandi"),
    (INDEX, "push button", "ESCI"),
    (INDEX, "push button", "Voce spenta"),
    (FRIENDS, "image", "Cassonetto della carta"),
    (FRIENDS, "image", "Campana del vetro"),
    (FRIENDS, "label", "Le PILE ESAURITE avvelenano l'acqua e il terreno. Non disperderle, ma portale a me, "
                       "che so come smaltirle in sicurezza."),
    (FRIENDS, "panel", "Riquadro della plastica"),
    (FRIENDS, "menu bar", "Menu"),
    (FRIENDS, "menu item", "FILE"),
    (FRIENDS, "push button", "Voce spenta"),
    (GAME_SCREEN, "push button", "VIA"),
    (GAME_SCREEN, "push button", "Freccia su"),
    (GAME_SCREEN, "push button", "Freccia a destra"),
    (GAME_SCREEN, "image", "Orologio"),
    (GAME_SCREEN, "unknown", "Tempo rimasto"),
    (GAME_SCREEN, "image", "Mr. Tumbo, il compostatore"),
    (GAME_SCREEN, "image", "La campana del vetro"),
    (GAME_SCREEN, "image", "Smile, riga 10, colonna 10"),
    (GAME_SCREEN, "table cell", "Riga 10, colonna 10: lo smile"),
    (GAME_SCREEN, "table cell", "Riga 5, colonna 1: La campana del vetro"),
    (GAME_SCREEN, "table cell", "Riga 1, colonna 1"),
    (GAME_SCREEN, "tool bar", "Comandi"),
    (GAME_SCREEN, "push button", "REGOLE DEL GIOCO"),
    (GAME_SCREEN, "push button", "Voce spenta"),
]

# As a screen reader gets them: the keyboard's "E'" is written "È".
PRAISES = [
    "GRAZIE, DESIDERAVO PROPRIO UNO SPUNTINO!",
    "OTTIMO, È PROPRIO QUELLO CHE FA PER ME.",
    "COMPLIMENTI, HAI TROVATO IL CONTENITORE GIUSTO",
    "PERFETTO, SEI UN VERO ESPERTO NELLA RACCOLTA DIFFERENZIATA.",
]
TIME_OUT = "PECCATO, IL TEMPO È SCADUTO. DEVI ESSERE PIÙ VELOCE."   # accents, not apostrophes

# The keys from the smile's start (bottom right) to the banana, and on to the composter.
TO_BANANA = ["Up"] * 6 + ["Left"] * 6
TO_COMPOSTER = ["Down"] * 2 + ["Right"] * 6

# What is announced as the child plays, in this order: (what happens, keys pressed, the
# words that may be heard, seconds to wait for them). The keys start on the game screen with
# VIA focused. A notification appears with the words as its name; the focus does not move
# for it.
ANNOUNCEMENTS = [
    ("VIA, then the smile to the banana and PRENDI", ["Return"] + TO_BANANA + ["Return"],
     ["UNA BUCCIA DI BANANA"], 10),
    ("the countdown at 60 seconds", [], ["Mancano 60 secondi"], 10),
    ("the smile to the composter and POSA", TO_COMPOSTER + ["space"], PRAISES, 10),
    ("the countdown at 30 seconds", [], ["Mancano 30 secondi"], 40),
    ("the countdown at 10 seconds", [], ["Mancano 10 secondi"], 30),
    ("the time-out", [], [TIME_OUT], 20),
]


# ---- Events ------------------------------------------------------------------------------

def notifications(since=0.0):
    return [(t, name) for (t, kind, detail, role, name) in events
            if kind == "object:state-changed:showing" and detail == 1 and role == "notification" and t >= since]


def focus_moves(since):
    return [(name, role) for (t, kind, detail, role, name) in events
            if t >= since and (kind.startswith("focus") or (kind == "object:state-changed:focused" and detail == 1))]


# ---- The tree ----------------------------------------------------------------------------

def wait_for_window(title):
    if not pump(20, lambda: window(title) is not None):
        fail(f"no window '{title}' in the accessible tree")
        return None
    pump(0.5)
    return window(title)


def check_tree(title):
    frame = wait_for_window(title)
    if frame is None:
        return None
    found = {(child.getRoleName(), child.name) for child in showing(frame)}
    for screen, role, name in TREE:
        if screen == title:
            if (role, name) in found:
                note(f"{title}: {role} '{name}'")
            else:
                fail(f"{title}: no {role} named '{name}'")
    # Nothing a screen reader meets is nameless, but the client area that holds the controls.
    for child in showing(frame):
        if not child.name.strip() and not (child.getRoleName() == "filler" and child.childCount > 0):
            fail(f"{title}: a {child.getRoleName()} with no name")
    return frame


def countdown(frame):
    for child in showing(frame):
        if child.name.startswith("Tempo rimasto"):
            return child
    return None


def countdown_value(frame):
    for child in showing(frame):
        if child.name.startswith("Tempo rimasto"):
            try:
                return child.queryValue().currentValue
            except NotImplementedError:
                return None
    return None


def press(*keys):
    subprocess.run(["xdotool", "key", "--delay", "30", *keys], check=True)


# ---- The run -----------------------------------------------------------------------------

def main():
    listen(["object:state-changed:showing", "object:state-changed:focused", "focus:",
            "object:property-change:accessible-value"])

    game = subprocess.Popen([GAME, "--tempo", str(TIME_LIMIT)])
    try:
        run()
    finally:
        game.terminate()
        game.wait(10)


def run():
    check_tree(INDEX)
    press("Tab", "Tab", "Return")     # from VAI AL GIOCO! past INFORMAZIONI to the friends
    check_tree(FRIENDS)
    press("F2")
    wait_for_window(INDEX)
    press("Return")                   # VAI AL GIOCO! holds the focus
    frame = check_tree(GAME_SCREEN)
    if frame is None:
        return
    if countdown_value(frame) not in (None, 0.0):
        fail(f"the countdown has a value before VIA: {countdown_value(frame)}")

    started = time.monotonic()
    heard = []
    quiet_from = None   # when the last announcement that keys brought about was heard
    for what, keys, words, patience in ANNOUNCEMENTS:
        if keys:
            press(*keys)
        said = lambda: [(t, name) for (t, name) in notifications(started) if name in words]
        if pump(patience, lambda: said()):
            note(f"{what}: '{said()[0][1]}'")
            heard.append(said()[0][1])
            if keys:
                quiet_from = said()[0][0]
        else:
            fail(f"{what}: none of {words} announced")
        if what.startswith("VIA"):
            value = countdown_value(frame)
            # The banana's words wait their turn behind the button's new name, the item's place
            # and the smile's (each given the time to be said): a few seconds after VIA.
            if value is None or not (TIME_LIMIT - 20 <= value <= TIME_LIMIT):
                fail(f"the countdown's value after VIA is {value}, not the seconds left")
            else:
                note(f"the countdown's value: {value}")
            # A screen reader's review reads the name: the seconds are in it.
            clock = countdown(frame)
            if clock is None or not re.fullmatch(r"Tempo rimasto: \d+ secondi", clock.name):
                fail(f"the countdown's name does not say the seconds: {clock.name if clock else None}")
            else:
                note(f"the countdown's name: '{clock.name}'")

    # Between them, the smile's places and the action button's names are told too.
    expected = {word for (what, keys, words, patience) in ANNOUNCEMENTS for word in words}
    everything = [name for (t, name) in notifications(started) if name in expected]
    if everything != heard:
        fail(f"announced {everything}, expected {heard}")
    # The focus moved with the keys, before the words they brought about; after those, the
    # countdown alone speaks.
    moves = focus_moves(quiet_from + 0.001) if quiet_from is not None else []
    if moves:
        fail(f"the focus moved while nothing was pressed: {moves}")
    else:
        note("the countdown's announcements left the focus where it was")
    values = [t for (t, kind, detail, role, name) in events
              if kind == "object:property-change:accessible-value" and name.startswith("Tempo rimasto")]
    if len(values) < 30:
        fail(f"{len(values)} changes of the countdown's value told in a minute")


main()
sys.exit(1 if failures else 0)
