#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What Orca says while a child plays by keys: each row presses keys and waits until Orca's
log shows the words the row expects, in order, or gives up after its patience.

Run by orca.sh inside a private session bus, on its X display, in a temporary home, with the
path of the game in MRTUMBO. Orca's debug log holds a line "SPEECH OUTPUT: '...'" for each
text it speaks; its file is opened line-buffered here, so that each line is there as it is
said."""

import os
import re
import signal
import subprocess
import sys
import time

from a11ytest import fail, failures, note

GAME = os.environ["MRTUMBO"]
TMP = os.environ["ORCA_TMP"]
LOG = os.path.join(TMP, "orca.log")
TIME_LIMIT = 61   # one second above the first moment the time left is told

# The screens' titles, from the layout tables (lib.sh); the game's "&" is said "e".
INDEX = os.environ["INDEX"]
FRIENDS = os.environ["FRIENDS"]
GAME_SCREEN = os.environ["GAME"].replace(" & ", " e ")

# Orca started with its debug log line-buffered: Python would otherwise hold the last lines.
ORCA = """
import builtins, runpy, sys
log = sys.argv[1]
real_open = builtins.open
def line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    return real_open(file, mode, 1 if file == log else buffering, *args, **kwargs)
builtins.open = line_buffered
sys.argv = ["orca", "--debug", "--debug-file", log, "--user-prefs", sys.argv[2]]
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""

processes = []


def start(arguments, log_name):
    out = open(os.path.join(TMP, log_name), "w")
    process = subprocess.Popen(arguments, stdout=out, stderr=subprocess.STDOUT)
    processes.append(process)
    return process


def wait_until(seconds, condition):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(0.05)
    return condition()


# ---- Orca's log ----------------------------------------------------------------------------

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'(?:\{.*| voice=.*)?$")
read_upto = 0   # lines of the log already matched by a row


def log_lines():
    try:
        with open(LOG, errors="replace") as f:
            return f.read().splitlines()
    except FileNotFoundError:
        return []


def spoken(lines):
    """The texts Orca spoke, with the index of their line in the log."""
    said = []
    for i, line in enumerate(lines):
        m = SPEECH.search(line)
        if m:
            said.append((i, m.group(1)))
    return said


def hear(expected, patience):
    """Waits until Orca has said, after the last row's words, each of `expected` in order (each
    a regular expression matched against the beginning of a text it spoke, after the role Orca
    may say first). Returns the texts, or None."""
    global read_upto
    found = None

    def heard():
        nonlocal found
        position = read_upto
        found = []
        for pattern in expected:
            match = next(((i, text) for (i, text) in spoken(log_lines()) if i >= position and re.match(r"(?:notification )?(?:" + pattern + ")", text)), None)
            if match is None:
                return False
            found.append(match[1])
            position = match[0] + 1
        found.append(position)
        return True

    if wait_until(patience, heard):
        read_upto = found.pop()
        return found
    return None


def said_since(start_line):
    return [text for (i, text) in spoken(log_lines()) if i >= start_line]


def press(*keys):
    subprocess.run(["xdotool", "key", "--delay", "30", *keys], check=True)


def row(what, keys, expected, patience=10):
    """One row: the keys, then the words Orca must say, in order. Orca must have seen each key
    as a key press: it reaches Orca only where the program lets its accessibility bridge see it."""
    since = read_upto
    first_line = len(log_lines())
    if keys:
        press(*keys)
    found = hear(expected, patience)
    if found is None:
        fail(f"{what}: expected {expected}; Orca said {said_since(since)}")
        return False
    for key in keys:
        name = {"shift+Tab": "Backtab"}.get(key, key)
        if not any(f"ATSPI_KEY_PRESSED_EVENT: '{name}'" in line for line in log_lines()[first_line:]):
            fail(f"{what}: Orca did not see the key {key}")
            return False
    note(f"{what}: {found}")
    return True


# ---- The run -------------------------------------------------------------------------------

def start_sound_and_speech():
    start(["pulseaudio", "--daemonize=no", "-n", "--exit-idle-time=-1", "--use-pid-file=no", "--disallow-exit",
           "--log-target=stderr", "--load=module-native-protocol-unix auth-anonymous=1",
           "--load=module-null-sink sink_name=heard"], "pulse.log")
    if not wait_until(30, lambda: subprocess.run(["pactl", "info"], capture_output=True).returncode == 0):
        fail("the sound server did not start")
        return False
    # In the foreground, in the runtime folder's default socket, where Orca's client looks.
    start(["speech-dispatcher", "--run-single", "--timeout", "0", "--communication-method", "unix_socket",
           "--socket-path", "default"], "speechd.log")
    socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
    if not wait_until(30, lambda: os.path.exists(socket)):
        fail("speech-dispatcher did not start")
        return False
    return True


def start_orca():
    # A screen reader turns accessibility on for the session; the program follows it.
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
                    "variant:boolean:true"], check=True, stdout=subprocess.DEVNULL)
    prefs = os.path.join(TMP, "orca-prefs")
    os.makedirs(prefs, exist_ok=True)
    start([sys.executable, "-c", ORCA, LOG, prefs], "orca.out")
    if not wait_until(30, lambda: spoken(log_lines())):
        fail(f"Orca said nothing: {open(os.path.join(TMP, 'orca.out')).read()}")
        return False
    note(f"Orca is speaking: {spoken(log_lines())[0][1]}")
    return True


def main():
    if not start_sound_and_speech() or not start_orca():
        return
    start([GAME, "--tempo", str(TIME_LIMIT)], "game.out")
    try:
        play()
    finally:
        if os.environ.get("ORCA_KEEP_LOG"):
            subprocess.run(["cp", LOG, os.environ["ORCA_KEEP_LOG"]])
        for process in reversed(processes):
            process.send_signal(signal.SIGTERM)
        for process in reversed(processes):
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()


def play():
    # The index: its title and focus, then Mr. Tumbo's greeting.
    if not row("the index opens; its greeting is read", [],
               [re.escape(INDEX), r".*VAI AL GIOCO!.*", r"Ciao, io sono Mr\. Tumbo.*"], 30):
        return
    row("the rules panel is read as it opens", ["Tab", "Return"], [r"In questo gioco vengono messe alla prova"])
    row("the rules' CHIUDI", ["Tab"], [r"CHIUDI"])
    # Hidden, CHIUDI passes the focus on to the next button, the friends'.
    row("the rules closed", ["Return"], [r"Riciclaggio"])
    # The first friend's text holds the focus as the screen opens; Tab goes on to each other
    # one, then to the speaker button, then round again.
    row("the friends screen, its first text focused", ["Return"],
        [re.escape(FRIENDS), r"Ciao! Io mangio CARTA"], 20)
    for first_words in [r"Il VETRO si può", r"prima di infilarlo", r"<PP> <PE> <PET>", r"Le MEDICINE scadute",
                        r"Le PILE ESAURITE", r"Anche l'ALLUMINIO", r"Voce spenta", r"Ciao! Io mangio CARTA"]:
        row(f"Tab reaches '{first_words}'", ["Tab"], [re.escape(first_words)])
    row("Escape goes back to the index", ["Escape"], [re.escape(INDEX)], 20)

    # The game: its name has no "&" read as "and".
    if not row("the game opens", ["Return"], [re.escape(GAME_SCREEN), r".*VIA.*"], 20):
        return
    # VIA: the button is now PRENDI, the item and where it is, the smile, and the time left a
    # second later: each said, none lost under the next.
    row("VIA", ["Return"], [r"PRENDI", r"UNA BUCCIA DI BANANA: riga 4, colonna 4", r"Smile, riga 10, colonna 10",
                            r"Mancano 60 secondi"], 15)
    # Each arrow press is heard by Orca as a key, and moves the smile with the focus left on
    # PRENDI: the place is said, and what lies there.
    cell = [10, 10]
    for key, (drow, dcol) in [("Up", (-1, 0))] * 6 + [("Left", (0, -1))] * 6:
        cell = [cell[0] + drow, cell[1] + dcol]
        there = ": UNA BUCCIA DI BANANA" if cell == [4, 4] else ""
        row(f"{key} to row {cell[0]}, column {cell[1]}", [key],
            [re.escape(f"Smile, riga {cell[0]}, colonna {cell[1]}{there}")])
    row("PRENDI", ["Return"], [r"POSA.*", r"UNA BUCCIA DI BANANA"])
    cell = [4, 4]
    for key, (drow, dcol) in [("Down", (1, 0))] * 2 + [("Right", (0, 1))] * 6:
        cell = [cell[0] + drow, cell[1] + dcol]
        row(f"{key} to row {cell[0]}, column {cell[1]}", [key],
            [re.escape(f"Smile, riga {cell[0]}, colonna {cell[1]}") + ".*"])
    row("POSA on the composter", ["space"], [r"AVANTI.*", r"GRAZIE.*|OTTIMO, È PROPRIO.*|COMPLIMENTI.*|PERFETTO.*"])
    row("AVANTI: the button is PRENDI, the next item appears", ["Return"],
        [r"PRENDI", r"[A-Z' ]+: riga \d+, colonna \d+"])
    # Time runs out while the focus stays on PRENDI.
    row("the countdown at 30 seconds", [], [r"Mancano 30 secondi"], 45)
    row("the countdown at 10 seconds", [], [r"Mancano 10 secondi"], 30)
    row("the time-out", [], [r"PECCATO, IL TEMPO È SCADUTO\. DEVI ESSERE PIÙ VELOCE\.",
                             r"Per ricominciare, premi Tab: trovi il pulsante RICOMINCIA\."], 20)
    row("RICOMINCIA is one Tab away", ["Tab"], [r"RICOMINCIA.*"])
    row("and back to PRENDI", ["shift+Tab"], [r"PRENDI.*"])


    everything = [text for (i, text) in spoken(log_lines())]
    for wrong in ["E'", "PIU'", " and ", "&"]:
        if any(wrong in text and "DUVOZAR" not in text for text in everything):
            fail(f"Orca was handed '{wrong}': {[t for t in everything if wrong in t]}")


main()
sys.exit(1 if failures else 0)
