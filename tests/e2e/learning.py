# SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A learning game as a child with a screen reader and loudspeakers meets it: the keys play
it, AT-SPI tells what shows and what is announced, the null sink's monitor what is heard."""

import array
import math
import os
import subprocess
import sys
import time

import pyatspi

from a11ytest import events, fail, failures, listen, note, pump, showing, window

GAME = os.environ["MRTUMBO"]
TMP = os.environ["E2E_TMP"]
SERVER_HOME = os.environ["SERVER_HOME"]
# The screens' titles, from the layout tables (lib.sh).
INDEX = os.environ["INDEX"]
GAME_SCREEN = os.environ["GAME"]
# The title's "&" is no English "and" to a screen reader: the window is named with "e".
GAME_SCREEN_NAME = GAME_SCREEN.replace(" & ", " e ")
WRONG = "QUI VA IL VETRO: BOTTIGLIE E VASETTI."
# The steps' cells as lib.sh gives them; the learning game takes the crystal (the third) to
# the ordinary bin, cell 7.
STEPS = [tuple(int(c) for c in step.split(":")) for step in os.environ["STEPS"].split()]
STEPS[2] = (STEPS[2][0], 7)

def announced(since):
    return [name for (t, kind, detail, role, name) in events if t >= since and role == "notification"]


def press(*keys):
    """The keys go to the program's window, made the active one first."""
    if not keys:
        return
    for title in (GAME_SCREEN, INDEX):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                               capture_output=True, text=True).stdout.split()
        if found:
            subprocess.run(["xdotool", "windowactivate", "--sync", found[0]], check=False)
            break
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "30", *keys], check=True)


def path(origin, target):
    keys = []
    keys += ["Up"] * max(0, target % 10 - origin % 10) + ["Down"] * max(0, origin % 10 - target % 10)
    keys += ["Left"] * max(0, target // 10 - origin // 10) + ["Right"] * max(0, origin // 10 - target // 10)
    return keys


def loudness(raw):
    samples = array.array("h", open(raw, "rb").read())
    return int(math.sqrt(sum(s * s for s in samples) / len(samples))) if samples else 0


def main():
    listen(["object:state-changed:showing", "object:state-changed:focused", "focus:",
            "object:property-change:accessible-name"])
    game = subprocess.Popen([GAME, "--impara", "--voce", "--tempo", "off"])
    try:
        run()
    finally:
        game.terminate()
        game.wait(10)


def run():
    if not pump(30, lambda: window(INDEX) is not None):
        fail("the index never showed")
        return
    press("Return")
    if not pump(30, lambda: window(GAME_SCREEN_NAME) is not None):
        fail("the game never showed")
        return
    frame = window(GAME_SCREEN_NAME)
    # The keys start once VIA holds the focus.
    pump(20, lambda: any(c.name == "VIA" and c.getState().contains(pyatspi.STATE_FOCUSED) for c in showing(frame)))

    # VIA, the banana, then POSA at the glass bank, recorded.
    press("space", *path(0, STEPS[0][0]), "space", *path(STEPS[0][0], 95))
    pump(4)   # the item's name is said and done
    raw = os.path.join(TMP, "wrong.raw")
    env = dict(os.environ, HOME=SERVER_HOME, XDG_CONFIG_HOME=os.path.join(SERVER_HOME, ".config"))
    recorder = subprocess.Popen(["parecord", "--latency-msec=20", "-d", "heard.monitor", "--raw",
                                 "--format=s16le", "--rate=22050", "--channels=1", raw], env=env)
    pump(0.5)
    since = time.monotonic()
    press("space")
    seen = pump(10, lambda: WRONG in announced(since)
                and any(c.name == WRONG for c in showing(frame)))
    pump(3)
    recorder.terminate()
    recorder.wait(10)
    if seen:
        note(f"the wrong drop shows and is announced: '{WRONG}'")
    else:
        fail(f"'{WRONG}' was not shown and announced: {announced(since)}")
    level = loudness(raw)
    note(f"the wrong drop, recorded: loudness {level}")
    if level <= 200:
        fail(f"the wrong drop was not heard (loudness {level})")

    # The rest of the game; after each right drop the focus is on AVANTI.
    since = time.monotonic()
    keys = path(95, STEPS[0][1]) + ["space"]
    cell = STEPS[0][1]
    for pick, drop in STEPS[1:]:
        keys += ["space"] + path(cell, pick) + ["space"] + path(pick, drop) + ["space"]
        cell = drop
    press(*keys)
    score = "RIEPILOGO. GIUSTI AL PRIMO COLPO: 23 SU 24."
    def recap():
        return [c for c in showing(frame) if c.name.startswith(score)]
    # The voice says every name, praise and reason on the way: on a busy machine the game may
    # take a while to catch up with the keys.
    if not pump(150, lambda: recap()):
        fail(f"no recap showing '{score}'; the last announcements: {announced(since)[-4:]}")
        return
    # A screen reader is told each text in turn, each after the time to say the one before;
    # the keys came far faster than a child's, so most reasons are still on their way: the
    # first ones must have been told by now.
    pump(20, lambda: any("LO SAPEVI?" in n for n in announced(since)))
    reasons = [n for n in announced(since) if "LO SAPEVI?" in n]
    note(f"{len(reasons)} reasons announced so far, the first '{reasons[0] if reasons else ''}'")
    if not reasons:
        fail("no reason announced")
    panel = recap()[0]
    note(f"the recap reads '{panel.name}'")
    if "NELLA PATTUMIERA: UN CALICE DI CRISTALLO ROTTO" not in panel.description:
        fail(f"the recap's description lacks the crystal in the bin: '{panel.description}'")
    names = {c.name for c in showing(frame) if c.getRoleName() == "push button"}
    for button in ("ESCI", "RICOMINCIA", "CHIUDI"):
        if button not in names:
            fail(f"no {button} button beside the recap: {sorted(names)}")


main()
sys.exit(1 if failures else 0)
