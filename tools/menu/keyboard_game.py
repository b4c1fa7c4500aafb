"""Writes tests/replays/keyboard_game.replay: a first run from scene 0 on a fresh data
folder played with keys only (arrows, Enter, the jump buttons; never the pointer):
the title, the intro skipped, level 0 won and home to the map, levels 1 and 2 won the
same way, lock 1 opened from the map's walk and level 3 started.

The levels are played by their proven replays (assets/levels/level_00..02.replay),
each moved to the frame its level really starts on in this run: the script plays
the run so far with the game itself and reads that frame from `--trace player`
(the player's first row), then checks that the bunny runs the level exactly as the
level's own replay does (`--level N`) and that each step ends where it should
(`--report`). So when a level replay or the menus' timing changes, run it again:

    ninja -C build/release && /usr/bin/python3 tools/menu/keyboard_game.py [--game PATH]

It stops with a message naming the step that went wrong instead of writing a
replay that does not get there.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "tests", "replays", "keyboard_game.replay")
LEVELS = 3          # levels 0, 1 and 2 are won; level 3 (behind lock 1) is started
SETTLE = 60         # frames given to a window or the map after it came up, before a key
GAP = 30            # frames between two keys of one step
LOAD = 240          # frames within which a scene must have loaded (1.4 s of loading cover and more)


class Run:
    """The replay being built, and the game to play it with."""

    def __init__(self, game):
        self.game = game
        self.lines = []     # (frame, "inputs", "comment")
        self.work = tempfile.mkdtemp(prefix="keyboard_game.")

    def last(self):
        return self.lines[-1][0] if self.lines else 0

    def key(self, frame, key, why=""):
        """A key pressed on `frame` and let go two frames later."""
        if frame <= self.last():
            raise SystemExit("keyboard_game: %s at frame %d comes before frame %d" % (key, frame, self.last()))
        self.lines.append((frame, key, why))
        self.lines.append((frame + 2, "", ""))
        return frame + 2

    def text(self, end=None):
        out = []
        for frame, inputs, why in self.lines:
            if why:
                out.append("# " + why)
            out.append(("%d %s" % (frame, inputs)).rstrip())
        if end is not None:
            out.append("%d End" % end)
        return "\n".join(out) + "\n"

    def play(self, end, *extra):
        """Plays the replay so far from scene 0 up to frame `end`; returns (report, stdout)."""
        replay = os.path.join(self.work, "so_far.replay")
        with open(replay, "w") as fp:
            fp.write(self.text(end))
        return self.game_run(["--scene", "0", "--input", replay] + list(extra))

    def game_run(self, args):
        """The game on a fresh data folder; returns (report, stdout)."""
        data = os.path.join(self.work, "data")
        shutil.rmtree(data, ignore_errors=True)
        report = os.path.join(self.work, "report.json")
        r = subprocess.run([self.game, "--headless", "--report", report, "--data-dir", data] + args, capture_output=True,
                           text=True, env=dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy"))
        if r.returncode != 0:
            raise SystemExit("keyboard_game: %s exited with %d:\n%s" % (" ".join(args), r.returncode, r.stderr))
        with open(report) as fp:
            return json.load(fp), r.stdout

    def expect(self, end, what, test):
        report, _ = self.play(end)
        if not test(report):
            raise SystemExit("keyboard_game: by frame %d %s; the report says:\n%s"
                             % (end, what, json.dumps({k: report.get(k) for k in ("sceneName", "loading", "map", "panels", "player")}, indent=1)
                                + "\ncompletedLvls %s" % report["record"]["completedLvls"]))
        return report


def trace_rows(stdout):
    rows = {}
    for line in stdout.splitlines():
        cells = line.split(",")
        if len(cells) == 12 and cells[0].isdigit():
            rows[int(cells[0])] = cells[1:]
    return rows


def level_replay(n):
    """The presses of level n's proven replay and the frame it ends on."""
    lines, end = [], None
    with open(os.path.join(ROOT, "assets", "levels", "level_%02d.replay" % n)) as fp:
        for line in fp:
            cells = line.split("#", 1)[0].split()
            if not cells:
                continue
            if cells[-1] == "End":
                end = int(cells[0])
                continue
            lines.append((int(cells[0]), " ".join(cells[1:])))
    if any(tok.startswith(("P=", "Tap=")) for _, inputs in lines for tok in inputs.split()):
        raise SystemExit("keyboard_game: level %d's replay uses the pointer" % n)
    return lines, end if end is not None else lines[-1][0]


def on_map(report):
    return report["sceneName"] == "WorldMap" and not report.get("loading") and report.get("map") is not None


def win_level(run, n, play_at):
    """Enter on the map's Play for level n, its proven presses, then Home from the victory window."""
    run.key(play_at, "Enter", "Play (the focused button) on flag %d" % n)
    # The frame the level starts on in this run: the player's first row after the Play.
    _, out = run.play(play_at + LOAD, "--trace", "player")
    starts = [f for f in trace_rows(out) if f > play_at]
    if not starts:
        raise SystemExit("keyboard_game: level %d did not start within %d frames of Play" % (n, LOAD))
    shift = min(starts) - 1
    presses, end = level_replay(n)
    run.lines.append((presses[0][0] + shift, presses[0][1],
                      "level %d with its proven presses (assets/levels/level_%02d.replay, moved on by %d frames)" % (n, n, shift)))
    run.lines += [(f + shift, inputs, "") for f, inputs in presses[1:]]
    end += shift
    # The bunny runs the level as the level's own replay does.
    _, mine = run.play(end, "--trace", "player")
    _, own = run.game_run(["--level", str(n), "--input", os.path.join(ROOT, "assets", "levels", "level_%02d.replay" % n),
                           "--frames", str(end - shift), "--trace", "player"])
    mine, own = trace_rows(mine), trace_rows(own)
    for f in range(1, end - shift + 1):
        if mine.get(f + shift) != own.get(f):
            raise SystemExit("keyboard_game: level %d runs differently from frame %d of its replay on (%s, not %s)"
                             % (n, f, mine.get(f + shift), own.get(f)))
    run.expect(end, "level %d is not won with the victory window up" % n,
               lambda r: r["sceneName"] == "level_%02d" % n and "victory" in (r.get("panels") or [])
               and r["record"]["completedLvls"] >= n + 1)
    # The victory window's first focus is Next; Left moves it to Home.
    f = run.key(end + SETTLE, "Left", "the victory window: Left from Next to Home, then Enter")
    f = run.key(f + GAP, "Enter")
    home = f + LOAD
    run.expect(home, "the victory window's Home did not lead to the map", on_map)
    return home


def arrival(run, f, n):
    """The first frame from f on (in steps of GAP) with the bunny stopped on flag n, plus SETTLE."""
    for at in range(f + GAP, f + 21 * GAP, GAP):
        r, _ = run.play(at)
        if on_map(r) and r["map"]["activeLvl"] == n and r["map"]["targetLvl"] == n:
            return at + SETTLE
    raise SystemExit("keyboard_game: the bunny did not reach flag %d within %d frames of frame %d" % (n, 20 * GAP, f))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--game", default=os.path.join(ROOT, "build", "release", "carrot-trail"))
    run = Run(ap.parse_args().game)

    # The title: the first key finishes its animation, the next leaves (a first run: to the intro).
    run.key(70, "Enter", "the title: Enter finishes its animation, Enter again leaves it")
    f = run.key(200, "Enter")
    run.expect(299, "the title has not led to the intro", lambda r: (r.get("intro") or {}).get("step", -1) >= 0)
    f = run.key(300, "Enter", "the intro of a first run, skipped with Enter")
    f += LOAD
    run.expect(f, "the intro's skip did not lead to the map", lambda r: on_map(r) and r["map"]["targetLvl"] == -1)
    f = run.key(f, "Right", "the map of a first run: Right walks the bunny to flag 0 and shows Play")
    f += SETTLE
    run.expect(f, "Right on a fresh map did not stop on flag 0",
               lambda r: r["map"]["activeLvl"] == 0 and r["map"]["windows"] == [])

    for n in range(LEVELS):
        f = win_level(run, n, f)
        # Home: the bunny walks on to the next open flag by itself.
        f += SETTLE
        if n + 1 < LEVELS:
            run.expect(f, "the map did not move on to flag %d" % (n + 1),
                       lambda r: on_map(r) and r["map"]["activeLvl"] == n + 1 and r["map"]["windows"] == [])

    # Right past world 0's last flag stops on its lock; Enter opens it (nine stars).
    f = run.key(f, "Right", "Right past flag 2 stops on lock 1; Enter opens it")
    run.expect(f + GAP, "Right from flag 2 did not stop on lock 1", lambda r: r["map"]["stop"] == "lock 1")
    f = run.key(f + GAP, "Enter")
    f += SETTLE * 2
    run.expect(f, "Enter on lock 1 did not open it", lambda r: on_map(r) and r["map"]["locks"][1] == "unlocked")
    # The bunny waits at flag 2; Right walks it through the open lock to flag 3, where it shows Play.
    f = run.key(f, "Right", "Right through the open lock to flag 3")
    f = arrival(run, f, 3)
    run.expect(f, "the map did not stop on flag 3", lambda r: r["map"]["activeLvl"] == 3 and r["map"]["windows"] == [])
    f = run.key(f, "Enter", "Play on flag 3: level 3 starts")
    end = f + LOAD
    run.expect(end, "level 3 did not start", lambda r: r["sceneName"] == "level_03" and not r.get("loading"))

    text = run.text(end)
    if "P=" in text or "Tap=" in text:
        raise SystemExit("keyboard_game: the replay uses the pointer")
    with open(OUT, "w") as fp:
        fp.write("# keyboard_game: made by tools/menu/keyboard_game.py; plays from scene 0 on a fresh data folder\n"
                 "# with keys only: title, intro skipped, levels 0-2 won and home, lock 1 opened, level 3 started\n")
        fp.write(text)
    shutil.rmtree(run.work, ignore_errors=True)
    print("keyboard_game: wrote %s (%d frames)" % (os.path.relpath(OUT, ROOT), end))


if __name__ == "__main__":
    main()
