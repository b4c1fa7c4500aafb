#!/usr/bin/env python3
"""Moves each gesture of a proven level replay to the middle of its window.

The prover presses on the first frame that works, which is often the edge of a
gesture's window: the route wins, but a player aiming at the same jump and
pressing a frame early dies there. This plays the replay through
level-forgiveness, and gesture by gesture, from the first to the last, shifts
the gesture (with its follow-ups) to the middle of the frames that keep its
stars, measuring again after every move (a shift changes where the bunny is for
everything after it). The result is played back by the tool, which fails on a
route that loses a life or the flag; check it with the replay test as well.

With --follow-ups it then takes the presses that follow a gesture's first one
(the double jump, the wall kicks) one at a time: each is shifted alone, a frame
at a time up to --reach either way, and the frames on which the whole replay
still wins with its stars and no death make its own window; it moves to the
middle of that window, and the move is kept when the gestures measure no
narrower than before. A player's presses land off the mark each on its own,
and a double jump pressed three frames after a long hold merges with it when
the hold comes late and the second press early. --no-gestures leaves out the
first pass (for a replay centred already).

    python3 tools/prover/center_replay.py --level 0 [--replay FILE] [--out FILE]
                                          [--follow-ups [--reach 8]] [--no-gestures]
                                          [--tool build/release/tools/prover/level-forgiveness]
"""
import argparse
import json
import os
import re
import subprocess
import sys
import tempfile

ROW = re.compile(r"^(\d+)\s+\S+\s+(\d+)\s+(\w+)\s+([+-]\d+)\.\.([+-]\d+)\s+\d+\s+([+-]\d+)\.\.([+-]\d+)")


def measure(tool, level, path):
    out = subprocess.run([tool, "--level", str(level), "--replay", path, "--verbose", "--jobs", "4"],
                         capture_output=True, text=True)
    if out.returncode != 0:
        raise RuntimeError(out.stderr.strip() or out.stdout.strip())
    rows = []
    for line in out.stdout.splitlines():
        m = ROW.match(line)
        if m:
            rows.append({"start": int(m.group(1)), "presses": int(m.group(2)), "need": m.group(3), "lo": int(m.group(4)), "hi": int(m.group(5)),
                         "slo": int(m.group(6)), "shi": int(m.group(7))})
    return rows, out.stdout.splitlines()[-1]


def play(game, level, path):
    """The report of the replay played to its end (the game's own --report)."""
    with tempfile.TemporaryDirectory() as work:
        report = os.path.join(work, "report.json")
        subprocess.run([game, "--headless", "--level", str(level), "--input", path, "--report", report,
                        "--data-dir", os.path.join(work, "data")],
                       capture_output=True, check=True, env=dict(os.environ, SDL_VIDEODRIVER="dummy",
                                                                 SDL_AUDIODRIVER="dummy"))
        with open(report) as fh:
            return json.load(fh)


def wins(report, stars):
    player = report["player"]
    return player["victory"] in (True, "ON", "true") and player["deaths"] == 0 and report["hud"]["stars"] >= stars


def smallest(rows):
    """The narrowest survival window and the narrowest star window of a measure, for comparing two."""
    surv = [r["hi"] - r["lo"] + 1 for r in rows if r["need"] == "survival"]
    star = [r["shi"] - r["slo"] + 1 for r in rows if r["need"] in ("survival", "star")]
    return (min(surv, default=99), min(star, default=99))


def follow_ups(lines, rows):
    """The start frames of the presses after the first in each gesture of more than one press."""
    starts = []
    pressed = []  # frames where a press begins: a held line after a released one (or the first)
    held = False
    for f, rest in lines:
        if f is None:
            continue
        if rest != "" and not held:
            pressed.append(f)
        held = rest != ""
    for g in rows:
        if g["presses"] < 2 or g["start"] not in pressed:
            continue
        k = pressed.index(g["start"])
        starts += pressed[k + 1:k + g["presses"]]
    return starts


def center_follow_ups(a, lines, rows, tmp):
    """Moves each follow-up press alone to the middle of its own window (see the module's note)."""
    write(lines, tmp)
    stars = play(a.game, a.level, tmp)["hud"]["stars"]
    for start in follow_ups(lines, rows):
        if not any(f == start for f, _ in lines):
            continue  # an earlier move shifted it already
        ok = {0}
        for direction in (-1, 1):
            for shift in range(direction, direction * (a.reach + 1), direction):
                trial = shifted(lines, start, 1, shift)
                if trial is None:
                    break
                write(trial, tmp)
                if not wins(play(a.game, a.level, tmp), stars):
                    break
                ok.add(shift)
        lo, hi = min(ok), max(ok)
        shift = (lo + hi) // 2 if (lo + hi) >= 0 else -((-(lo + hi)) // 2)
        if shift == 0:
            continue
        trial = shifted(lines, start, 1, shift)
        write(trial, tmp)
        try:
            new_rows, _ = measure(a.tool, a.level, tmp)
        except RuntimeError:
            continue
        if len(new_rows) != len(rows) or any(n < o for n, o in zip(smallest(new_rows), smallest(rows))):
            continue
        print("follow-up at frame %d: window %+d..%+d, moved %+d" % (start, lo, hi, shift))
        lines, rows = trial, new_rows
    write(lines, tmp)
    return lines, rows


def victory_frame(game, level, path):
    """The first frame on which the replay has the flag (the header names it; the replay test checks it)."""
    def won(frames):
        with tempfile.TemporaryDirectory() as work:
            report = os.path.join(work, "report.json")
            subprocess.run([game, "--headless", "--level", str(level), "--input", path, "--frames", str(frames),
                            "--report", report, "--data-dir", os.path.join(work, "data")],
                           capture_output=True, check=True, env=dict(os.environ, SDL_VIDEODRIVER="dummy",
                                                                     SDL_AUDIODRIVER="dummy"))
            with open(report) as fh:
                return json.load(fh)["player"]["victory"] in (True, "ON", "true")
    lo, hi = 1, max(f for f, _ in parse(path) if f is not None)
    if not won(hi):
        raise RuntimeError("the moved replay does not reach the flag")
    while lo < hi:
        mid = (lo + hi) // 2
        if won(mid):
            hi = mid
        else:
            lo = mid + 1
    return lo


def parse(path):
    lines = []  # (frame, rest) or (None, comment)
    for raw in open(path):
        raw = raw.rstrip("\n")
        body = raw.split("#", 1)[0].strip()
        if not body:
            lines.append((None, raw))
            continue
        frame, _, rest = body.partition(" ")
        lines.append((int(frame), rest))
    return lines


def write(lines, path):
    with open(path, "w") as fh:
        for frame, rest in lines:
            fh.write(rest + "\n" if frame is None else ("%d %s" % (frame, rest)).rstrip() + "\n")


def shifted(lines, start, presses, shift):
    """The gesture's `presses` presses from frame `start` on, each with the line that lets it go, moved
    by `shift`; None when the move would run into a neighbouring line."""
    framed = [i for i, (f, _) in enumerate(lines) if f is not None]
    at = [j for j, i in enumerate(framed) if lines[i][0] == start]
    if not at:
        return None
    moving, j = [], at[0]
    for _ in range(presses):
        while j < len(framed) and lines[framed[j]][1] != "":
            moving.append(framed[j])
            j += 1
        if j >= len(framed):
            return None
        moving.append(framed[j])  # the release
        j += 1
        while j < len(framed) and lines[framed[j]][1] == "":
            j += 1
    out = list(lines)
    for i in moving:
        out[i] = (lines[i][0] + shift, lines[i][1])
    frames = [out[i][0] for i in framed]
    if any(b <= a for a, b in zip(frames, frames[1:])) or frames[0] < 1:
        return None
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--level", type=int, required=True)
    ap.add_argument("--replay")
    ap.add_argument("--out")
    ap.add_argument("--tool", default="build/release/tools/prover/level-forgiveness")
    ap.add_argument("--game", default="build/release/carrot-trail")
    ap.add_argument("--follow-ups", action="store_true", help="then move each follow-up press alone")
    ap.add_argument("--no-gestures", action="store_true", help="leave out the pass over whole gestures")
    ap.add_argument("--reach", type=int, default=8, help="how far a follow-up press is tried either way")
    a = ap.parse_args()
    src = a.replay or "assets/levels/level_%02d.replay" % a.level
    dst = a.out or src
    lines = parse(src)
    fd, tmp = tempfile.mkstemp(suffix=".replay")
    os.close(fd)
    try:
        write(lines, tmp)
        rows, summary = measure(a.tool, a.level, tmp)
        print("before:", summary)
        for k in range(0 if a.no_gestures else len(rows)):
            g = rows[k]
            lo, hi = (g["slo"], g["shi"]) if g["need"] != "free" else (g["lo"], g["hi"])
            shift = (lo + hi) // 2 if (lo + hi) >= 0 else -((-(lo + hi)) // 2)
            if shift == 0:
                continue
            trial = shifted(lines, g["start"], g["presses"], shift)
            if trial is None:
                continue
            write(trial, tmp)
            try:
                new_rows, _ = measure(a.tool, a.level, tmp)
            except RuntimeError:
                write(lines, tmp)
                continue
            if len(new_rows) != len(rows):
                write(lines, tmp)
                continue
            lines, rows = trial, new_rows
        if a.follow_ups:
            lines, rows = center_follow_ups(a, lines, rows, tmp)
        write(lines, tmp)
        _, summary = measure(a.tool, a.level, tmp)
        print("after: ", summary)
        won = victory_frame(a.game, a.level, tmp)
        note = "# presses moved to the middle of their windows by tools/prover/center_replay.py"
        follow_note = "# follow-up presses moved one by one to the middle of their own windows (--follow-ups)"
        out = []
        for frame, rest in lines:
            if frame is None and "the flag is reached on frame" in rest:
                rest = re.sub(r"frame \d+ \([0-9.]+ s of play\)", "frame %d (%.1f s of play)" % (won, won / 60), rest)
            if frame is None and (rest == note or rest == follow_note):
                if rest == follow_note and not a.follow_ups:
                    out.append((frame, rest))  # an earlier pass's note stays with the presses it moved
                continue
            out.append((frame, rest))
            if frame is None and "the flag is reached on frame" in rest:
                out.append((None, note))
                if a.follow_ups:
                    out.append((None, follow_note))
        write(out, dst)
    finally:
        os.remove(tmp)


if __name__ == "__main__":
    sys.exit(main())
