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

    python3 tools/prover/center_replay.py --level 0 [--replay FILE] [--out FILE]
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
        for k in range(len(rows)):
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
        write(lines, tmp)
        _, summary = measure(a.tool, a.level, tmp)
        print("after: ", summary)
        won = victory_frame(a.game, a.level, tmp)
        note = "# presses moved to the middle of their windows by tools/prover/center_replay.py"
        out = []
        for frame, rest in lines:
            if frame is None and "the flag is reached on frame" in rest:
                rest = re.sub(r"frame \d+ \([0-9.]+ s of play\)", "frame %d (%.1f s of play)" % (won, won / 60), rest)
            if frame is None and rest == note:
                continue
            out.append((frame, rest))
            if frame is None and "the flag is reached on frame" in rest:
                out.append((None, note))
        write(out, dst)
    finally:
        os.remove(tmp)


if __name__ == "__main__":
    sys.exit(main())
