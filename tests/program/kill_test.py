#!/usr/bin/env python3
"""Kills the real program with SIGKILL, again and again, and checks that no score is ever lost.

    kill_test.py SCOREBOARD WORK_DIR [KILLS]

The program runs headless on one played store, showing a board chosen at random and replaying a
burst of taps, downward swipes, undos and redos on its halves, with --trace-commits. Each run is killed at a
random moment: somewhere in its start-up, somewhere in the whole run, right after it says a step
began, or right after it says a step committed. After every kill, on a copy of the files the kill
left (the store itself is left as the kill left it, write-ahead log and all, for the next start):

- PRAGMA integrity_check says "ok" and every stored value is one that whole steps produce: flip
  counters within -1..214 with an "s" or "lastDown" marker, label counts and scores within their
  bounds, board 5's digit keys the digits of its totals;
- the store is the one the acknowledged steps leave (the store before the run plus every commit
  line printed), or that plus the one step that was in flight, whole. Which one that step is comes
  from running the same script again, unkilled, from a copy of the store before the run: the
  program is deterministic in virtual time. Either way no acknowledged step is lost and the score
  the next start shows is the score before the step in flight or after it;
- the next run's start-up restore writes back the stored counters and markers it read, so the
  boards it shows are the ones this store holds.

At the end it prints the figures and says PASS: kill when stores damaged and acknowledged steps
lost are both 0. SCOREBOARD_KILL_SEED=N repeats the choice of boards, scripts and kill modes (the
moments themselves are wall time, so they vary).
"""

import os
import random
import re
import select
import shutil
import signal
import sqlite3
import struct
import subprocess
import sys
import time

SIZE = (320, 180)
GESTURES = 12
# Seconds of virtual time: the start-up (restores, board 2's centre restore at 1 s), then one
# gesture every 0.25 s. A side's touch area rests 0.1 s to 0.2 s after each touch, and a tap scores
# 0.1 s after the finger comes up.
START_WAIT = 1.1
GESTURE_GAP = 0.25
RUN_TIMEOUT = 120.0
# The first gesture that may be an undo or a redo: from 1.1 + 4 * 0.25 s, after the board is shown.
UNDO_FROM = 4

FLIP_KEYS = {  # board: ((counter, marker, label) per side)
    1: (("BlueAnimCounter", "lastDown", "B1BlueScoreText"), ("RedAnimCounter", "lastDownRed", "B1RedScoreText")),
    2: (("SB2BlueAnimCounter", "SB2lastDown", "BlueScoreText"), ("SB2RedAnimCounter", "SB2lastDownRed", "RedScoreText")),
}
LABEL_BOUNDS = {"B1BlueScoreText": (-15, 99), "B1RedScoreText": (-15, 99), "BlueScoreText": (0, 99), "RedScoreText": (0, 99)}
NUMERIC_KEYS = ("B3BlueScoreText", "B3RedScoreText", "B4BlueScoreText", "B4RedScoreText")
BOARD5_SIDES = (("SB5TotalLeft", "SB5Left", "SB5LeftTenNumberCounter"), ("SB5TotalRight", "SB5Right", "SB5RightTenNumberCounter"))
MARKER_UP, MARKER_DOWN = "s", "lastDown"


class Failure(Exception):
    pass


# --- The store ------------------------------------------------------------------------------------

def seed_store(path):
    """A store that has been played: every board away from 0 and from its bounds, in the file format
    the README gives. Board 1's red side and board 2's blue side last stepped down."""
    values = {
        "HasPlayed": 1, "DefaultBoard": 1,
        "BlueAnimCounter": 60, "lastDown": MARKER_UP, "B1BlueScoreText": 40,
        "RedAnimCounter": 81, "lastDownRed": MARKER_DOWN, "B1RedScoreText": 12,
        "SB2BlueAnimCounter": 33, "SB2lastDown": MARKER_DOWN, "BlueScoreText": 50,
        "SB2RedAnimCounter": 70, "SB2lastDownRed": MARKER_UP, "RedScoreText": 20,
        "SB2CenterScore": 4, "B2CenterScoreText": 9,
        "B3BlueScoreText": 40, "B3RedScoreText": 57, "B4BlueScoreText": 120, "B4RedScoreText": 3,
        "SB5TotalLeft": 123, "SB5Left": 3, "SB5LeftTenNumberCounter": 2,
        "SB5TotalRight": 45, "SB5Right": 5, "SB5RightTenNumberCounter": 4,
    }
    for n in range(1, 6):
        values[f"B{n}BlueTeamName"] = "Home \"Team\" " + str(n)
        values[f"B{n}RedTeamName"] = "Away Team"
    db = sqlite3.connect(path)
    db.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)")
    for key, value in values.items():
        db.execute("INSERT INTO prefs VALUES (?, ?, ?)", (key, "int" if isinstance(value, int) else "string", value))
    db.execute("PRAGMA user_version = 1")
    db.commit()
    db.close()


def store_files(path):
    return [path + suffix for suffix in ("", "-wal", "-shm")]


def copy_store(source, target):
    for s, t in zip(store_files(source), store_files(target)):
        if os.path.exists(t):
            os.remove(t)
        if os.path.exists(s):
            shutil.copyfile(s, t)


def float32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def read_store(path, scratch):
    """(integrity, {key: (type, value)}) of a copy of the store at `path`, so that opening it (which
    recovers and checkpoints the write-ahead log) leaves the store itself as the kill left it."""
    copy_store(path, scratch)
    db = sqlite3.connect(scratch)
    try:
        integrity = ", ".join(row[0] for row in db.execute("PRAGMA integrity_check"))
        rows = db.execute("SELECT key, type, value FROM prefs").fetchall()
    finally:
        db.close()
    state = {}
    for key, kind, value in rows:
        state[key] = (kind, float32(value) if kind == "float" else value)
    return integrity, state


def value_of(state, key, kind):
    entry = state.get(key)
    if entry is None or entry[0] != kind:
        return 0 if kind == "int" else ""
    return entry[1]


def live_counter(state, counter_key, marker_key):
    stored = max(-1, min(214, value_of(state, counter_key, "int")))
    return stored + 1 if value_of(state, marker_key, "string") == MARKER_UP else stored - 1


def scores(state):
    """Every score the boards show, as the start-up restore rebuilds it from the store."""
    shown = {}
    for board, sides in FLIP_KEYS.items():
        for counter, marker, _ in sides:
            shown[counter] = max(0, min(214, live_counter(state, counter, marker))) - 15
    shown["SB2CenterScore"] = value_of(state, "SB2CenterScore", "int")
    for key in NUMERIC_KEYS:
        shown[key] = value_of(state, key, "int")
    for total, _, _ in BOARD5_SIDES:
        shown[total] = value_of(state, total, "int")
    return shown


def producible_problems(state):
    """What in `state` no whole number of steps produces, from the store alone."""
    problems = []

    def check(ok, what):
        if not ok:
            problems.append(what)

    for sides in FLIP_KEYS.values():
        for counter, marker, label in sides:
            check(state.get(counter, ("int", 0))[0] == "int" and -1 <= value_of(state, counter, "int") <= 214,
                f"{counter} = {state.get(counter)}")
            check(state.get(marker, ("string", ""))[1] in (MARKER_UP, MARKER_DOWN), f"{marker} = {state.get(marker)}")
            low, high = LABEL_BOUNDS[label]
            check(low <= value_of(state, label, "int") <= high, f"{label} = {state.get(label)}")
    check(value_of(state, "SB2CenterScore", "int") >= 0, f"SB2CenterScore = {state.get('SB2CenterScore')}")
    for key in NUMERIC_KEYS:
        check(0 <= value_of(state, key, "int") <= 199, f"{key} = {state.get(key)}")
    for total_key, units_key, tens_key in BOARD5_SIDES:
        total = value_of(state, total_key, "int")
        units, tens = value_of(state, units_key, "int"), value_of(state, tens_key, "int")
        check(0 <= total <= 199 and units == total % 10 and tens == total % 100 // 10,
              f"{total_key} = {total} with digits {tens}{units}")
    return problems


def apply(state, writes):
    after = dict(state)
    for key, value in writes.items():
        if value is None:
            after.pop(key, None)
        else:
            after[key] = value
    return after


def one_step_apart(before, after):
    """Whether the scores of `after` are those of `before` or one step away on one side."""
    a, b = scores(before), scores(after)
    moved = [key for key in a if a[key] != b[key]]
    return not moved or (len(moved) == 1 and abs(a[moved[0]] - b[moved[0]]) == 1)


# --- The trace ------------------------------------------------------------------------------------

WRITE = re.compile(r'(\w+)=(?:int:(-?\d+)|float:(\S+)|string:"((?:[^"\\]|\\.)*)"|(deleted))(?= |$)')


def unquote(text):
    return re.sub(r'\\(x[0-9A-F]{2}|.)', lambda m: chr(int(m.group(1)[1:], 16)) if m.group(1)[0] == "x" and len(m.group(1)) == 3 else m.group(1), text)


def parse_commit(line):
    """(number, {key: (type, value) or None}) of a commit line."""
    head, _, rest = line.partition(" ")
    number_text, _, rest = rest.partition(" ")
    writes = {}
    position = 0
    while position < len(rest):
        m = WRITE.match(rest, position)
        if not m:
            raise Failure(f"cannot read the commit line {line!r} at {rest[position:]!r}")
        key, integer, real, text, deleted = m.groups()
        if integer is not None:
            writes[key] = ("int", int(integer))
        elif real is not None:
            writes[key] = ("float", float32(float(real)))
        elif text is not None:
            writes[key] = ("string", unquote(text))
        else:
            writes[key] = None
        position = m.end() + 1
    return int(number_text), writes


class Run:
    """One start of the program, its stdout read line by line as it comes."""

    def __init__(self, program, store, board, script):
        self.process = subprocess.Popen(
            [program, "--headless", "--size", f"{SIZE[0]}x{SIZE[1]}", "--store", store, "--board", str(board),
             "--script", script, "--trace-commits"],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.started = time.monotonic()
        self.lines = []
        self.begun = 0
        self.commits = []  # (number, writes) in order
        self._partial = b""
        self.killed = False

    def _take(self, data):
        self._partial += data
        *complete, self._partial = self._partial.split(b"\n")
        for raw in complete:
            line = raw.decode("utf-8", "surrogateescape")
            self.lines.append(line)
            if line.startswith("begin "):
                self.begun += 1
            elif line.startswith("commit "):
                self.commits.append(parse_commit(line))

    def read_until(self, stop, deadline):
        """Reads stdout until stop() holds, the wall-clock deadline passes or the program ends."""
        fd = self.process.stdout.fileno()
        while not stop():
            left = deadline - time.monotonic()
            if left <= 0:
                return
            ready, _, _ = select.select([fd], [], [], left)
            if ready:
                data = os.read(fd, 65536)
                if not data:
                    return
                self._take(data)

    def kill(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGKILL)
            self.killed = True

    def finish(self):
        """Everything the program printed before it ended (the pipe keeps what a killed program
        wrote), and its exit status."""
        rest, errors = self.process.communicate(timeout=RUN_TIMEOUT)
        self._take(rest)
        self.errors = errors.decode("utf-8", "replace")
        return self.process.returncode

    def in_flight(self):
        """Whether the last line says a step began and no commit line followed."""
        return bool(self.lines) and self.lines[-1].startswith("begin ")


def write_script(path, rng):
    halves = {"left": SIZE[0] * 0.25, "right": SIZE[0] * 0.75}
    middle, top, bottom = SIZE[1] * 0.5, SIZE[1] * 0.25, SIZE[1] * 0.8
    lines = [f"wait {START_WAIT}"]
    for gesture in range(GESTURES):
        x = halves[rng.choice(("left", "right"))]
        # Undo and redo of the board shown, once the loading sequence has shown it.
        if gesture >= UNDO_FROM and rng.random() < 0.25:
            lines.append(f"press {rng.choice(('undo', 'redo'))}")
            lines.append(f"wait {GESTURE_GAP}")
        elif rng.random() < 0.6:
            lines.append(f"tap {x:.0f} {middle:.0f}")
            lines.append(f"wait {GESTURE_GAP}")
        else:
            lines.append(f"swipe {x:.0f} {top:.0f} {x:.0f} {bottom:.0f} 0.05")
            lines.append(f"wait {GESTURE_GAP - 0.05:.2f}")
    lines.append("wait 0.3")
    with open(path, "w") as out:
        out.write("\n".join(lines) + "\n")


def full_run(program, store, board, script):
    run = Run(program, store, board, script)
    status = run.finish()
    if status != 0:
        raise Failure(f"an unkilled run on board {board} ended with status {status}: {run.errors.strip()}")
    return run


# --- The test -------------------------------------------------------------------------------------

def main():
    program, work = sys.argv[1], sys.argv[2]
    wanted_kills = int(sys.argv[3]) if len(sys.argv) > 3 else 60
    seed = int(os.environ.get("SCOREBOARD_KILL_SEED", random.randrange(1 << 30)))
    rng = random.Random(seed)
    print(f"kill test: seed {seed} (SCOREBOARD_KILL_SEED), {wanted_kills} kills wanted", flush=True)

    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    store = os.path.join(work, "prefs.sqlite")
    before = os.path.join(work, "before.sqlite")
    reference_store = os.path.join(work, "reference.sqlite")
    scratch = os.path.join(work, "check.sqlite")
    script = os.path.join(work, "burst.txt")
    seed_store(store)

    # How long a whole run takes on this machine and build, and how many steps its start-up
    # commits (the restores) and in what time: a run with no gestures says.
    with open(script, "w") as out:
        out.write(f"wait {START_WAIT}\n")
    copy_store(store, reference_store)
    started = time.monotonic()
    startup = full_run(program, reference_store, 1, script)
    startup_end = time.monotonic() - started
    startup_commits = len(startup.commits)
    write_script(script, rng)
    copy_store(store, reference_store)
    started = time.monotonic()
    whole = full_run(program, reference_store, 1, script)
    whole_run = time.monotonic() - started
    print(f"a whole run takes {whole_run:.2f} s and commits {len(whole.commits)} steps; its start-up "
          f"{startup_end:.2f} s and {startup_commits} steps", flush=True)

    figures = dict(runs=0, kills=0, startup_kills=0, mid_step=0, unacknowledged_commits=0, reference_runs=0,
                   damaged=0, lost=0, acknowledged=0, restores_checked=0, restores_off=0)
    problems = []
    overall_deadline = time.monotonic() + 20 * max(whole_run, 1.0) * wanted_kills
    while figures["kills"] < wanted_kills:
        if time.monotonic() > overall_deadline:
            raise Failure(f"only {figures['kills']} kills in the time allowed")
        figures["runs"] += 1
        board = rng.randint(1, 5)
        write_script(script, rng)
        copy_store(store, before)
        integrity, start_state = read_store(before, scratch)

        mode = rng.choice(("start-up", "anywhere", "after begin", "after commit"))
        run = Run(program, store, board, script)
        if mode == "start-up":
            run.read_until(lambda: False, run.started + rng.uniform(0, startup_end))
        elif mode == "anywhere":
            run.read_until(lambda: False, run.started + rng.uniform(0, whole_run))
        else:
            nth = rng.randint(1, 2 + GESTURES // 2)
            counted = (lambda: run.begun >= nth) if mode == "after begin" else (lambda: len(run.commits) >= nth)
            run.read_until(counted, run.started + RUN_TIMEOUT)
        run.kill()
        status = run.finish()
        if not run.killed:
            if status != 0:
                raise Failure(f"run {figures['runs']} ended by itself with status {status}: {run.errors.strip()}")
        else:
            figures["kills"] += 1
            if len(run.commits) < startup_commits:
                figures["startup_kills"] += 1

        # The restore of this start wrote back the counters and markers the last kill left.
        if run.commits:
            restore = run.commits[0][1]
            if "BlueAnimCounter" in restore:
                figures["restores_checked"] += 1
                for sides in FLIP_KEYS.values():
                    for counter, marker, _ in sides:
                        for key in (counter, marker):
                            if key in restore and restore[key] != start_state.get(key):
                                problems.append(f"run {figures['runs']}: the start-up restore wrote {key} = {restore[key]}"
                                                f" over {start_state.get(key)}: it did not start from the store")
                                figures["restores_off"] += 1

        damage = []
        acknowledged = start_state
        for number, writes in run.commits:
            stepped = apply(acknowledged, writes)
            if not one_step_apart(acknowledged, stepped):
                damage.append(f"step {number} moved more than one score by one")
            acknowledged = stepped
        figures["acknowledged"] += len(run.commits)
        integrity, after = read_store(store, scratch)
        mid_step = run.killed and run.in_flight()
        figures["mid_step"] += mid_step

        if integrity != "ok":
            damage.append(f"integrity_check says {integrity}")
        damage += producible_problems(after)
        lost = []
        if after != acknowledged:
            # Either the step in flight committed before it could say so, or something is wrong:
            # the same run unkilled says what the next step was.
            figures["reference_runs"] += 1
            copy_store(before, reference_store)
            reference = full_run(program, reference_store, board, script)
            done = len(run.commits)
            if [c for _, c in reference.commits[:done]] != [c for _, c in run.commits]:
                problems.append(f"run {figures['runs']}: the unkilled run committed other steps: not deterministic")
            states = [start_state]
            for _, writes in reference.commits:
                states.append(apply(states[-1], writes))
            if done + 1 < len(states) and after == states[done + 1]:
                figures["unacknowledged_commits"] += 1
                if not one_step_apart(acknowledged, after):
                    damage.append("the step in flight moved more than one score by one")
            elif after in states[:done]:
                lost.append(f"the store went back {done - states.index(after)} acknowledged steps")
            else:
                damage.append("the store is not what any whole number of steps leaves: "
                              + ", ".join(f"{k}: {acknowledged.get(k)} -> {after.get(k)}"
                                          for k in sorted(set(after) | set(acknowledged)) if after.get(k) != acknowledged.get(k)))
        if damage:
            figures["damaged"] += 1
            problems.append(f"run {figures['runs']} (board {board}, {mode}): " + "; ".join(damage))
        if lost:
            figures["lost"] += len(lost)
            problems.append(f"run {figures['runs']} (board {board}, {mode}): " + "; ".join(lost))
        if damage or lost:
            kept = os.path.join(work, f"run-{figures['runs']}")
            os.makedirs(kept, exist_ok=True)
            copy_store(before, os.path.join(kept, "before.sqlite"))
            copy_store(store, os.path.join(kept, "after.sqlite"))
            shutil.copyfile(script, os.path.join(kept, "burst.txt"))
            with open(os.path.join(kept, "trace.txt"), "w") as out:
                out.write("\n".join(run.lines) + "\n")

    # A last start, unkilled, on what the last kill left: it runs to its end.
    write_script(script, rng)
    full_run(program, store, 1, script)

    for problem in problems:
        print("problem: " + problem)
    print(f"runs: {figures['runs']}")
    print(f"kills: {figures['kills']} (during start-up: {figures['startup_kills']})")
    print(f"landed mid-step (a step begun, its commit not printed): {figures['mid_step']}")
    print(f"steps committed but not acknowledged when killed: {figures['unacknowledged_commits']}")
    print(f"steps acknowledged: {figures['acknowledged']}")
    print(f"stores damaged: {figures['damaged']}")
    print(f"acknowledged steps lost: {figures['lost']}")
    print(f"start-up restores checked against the store: {figures['restores_checked']}, "
          f"of which wrote back other counters or markers: {figures['restores_off']}")
    print(f"reference runs: {figures['reference_runs']}")
    if problems or figures["damaged"] or figures["lost"]:
        print("FAIL: kill")
        return 1
    print("PASS: kill")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failure as failure:
        print(f"FAIL: kill: {failure}")
        sys.exit(1)
