#!/usr/bin/env python3
"""Reshapes the narrow gestures of a proven level replay until the route forgives.

The prover keeps the first press that works, so its route often jumps from as
far back as a jump still clears and saves itself with a late double jump: a
gesture whose window is a frame or two, where a jump from nearer the edge with
the double jump at the top would forgive a beginner's timing. center_replay.py
moves a gesture as a whole; this changes its shape. Narrowest gesture first,
it tries the gesture earlier and later, its follow-ups (the double jump, wall
jumps) earlier and later against the first press, and the first press held
short or long. A reshaped gesture can land the bunny a pixel or a few frames
off where it landed before, so every later press is carried along by the
frames the bunny now takes to stand where it stood before the next press (read
from the player's trace). Each variant is measured with level-forgiveness; one
that loses a life or the flag does not measure and is dropped. The best by
(gestures under the goal and blind jumps, what they lack, the narrowest window)
is kept when it beats the route and still takes every star, chick and crown
the route took, and the next narrow gesture is taken. Run
center_replay.py afterwards (keep its result only where no window got narrower), and
check the replay test; the header names the frame the reshaped route reaches the flag on.

    python3 tools/prover/retime_replay.py LEVEL IN.replay OUT.replay [--goal 7] [--rounds 12] [--span 24] [--jobs 4] [--only FRAME...]
"""
import argparse
import atexit
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
ROW = re.compile(r"^(\d+)\s+(\d+)\s+(\d+)\s+(\w+)\s+([+-]\d+)\.\.([+-]\d+)\s+(\d+)\s+([+-]\d+)\.\.([+-]\d+)\s+(\d+)\s*(\S*)\s*(BLIND)?")
TOOL = "build/release/tools/prover/level-forgiveness"; GAME = "build/release/carrot-trail"
ENV = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
ap = argparse.ArgumentParser(); ap.add_argument("level", type=int); ap.add_argument("inp"); ap.add_argument("out")
ap.add_argument("--goal", type=int, default=7); ap.add_argument("--rounds", type=int, default=12)
ap.add_argument("--span", type=int, default=24)
ap.add_argument("--jobs", type=int, default=4)
ap.add_argument("--only", type=int, nargs="+", help="reshape only the gestures that start on these frames")
a = ap.parse_args()
WORK = tempfile.mkdtemp()
atexit.register(shutil.rmtree, WORK, True)

def parse(path):
    head, ev = [], []
    for l in open(path).read().splitlines():
        if l.startswith("#") or not l.strip(): head.append(l); continue
        f, _, rest = l.partition(" "); ev.append((int(f), rest.strip()))
    return head, ev

def write(head, ev, path, upto=None):
    body = [("%d %s" % (f, r)).rstrip() for f, r in ev if upto is None or (f < upto and r != "End")]
    if upto is not None: body.append("%d End" % upto)
    open(path, "w").write("\n".join(head + body) + "\n")

def measure(head, ev):
    p = os.path.join(WORK, "m.replay"); write(head, ev, p)
    out = subprocess.run([TOOL, "--level", str(a.level), "--replay", p, "--verbose", "--jobs", str(a.jobs)], capture_output=True, text=True)
    if out.returncode != 0: return None
    rows = []
    for l in out.stdout.splitlines():
        m = ROW.match(l)
        if m: rows.append(dict(start=int(m.group(1)), x=int(m.group(2)), presses=int(m.group(3)), need=m.group(4),
                               win=int(m.group(7)), swin=int(m.group(10)), blind=bool(m.group(12))))
    return rows, out.stdout.splitlines()[-1]

def score(rows):
    surv = [r for r in rows if r["need"] == "survival"]
    stars = [r for r in rows if r["need"] in ("survival", "star")]
    bad = sum(1 for r in surv if r["win"] < a.goal) + sum(1 for r in stars if r["swin"] < 3)
    deficit = sum(max(0, a.goal - r["win"]) for r in surv) + sum(max(0, 3 - r["swin"]) for r in stars)
    blind = sum(1 for r in rows if r["blind"])
    mn = min([r["win"] for r in surv] or [17])
    return (-(bad + blind), -deficit, mn, sum(min(r["win"], 11) for r in surv))

def trace(head, ev, frames):
    p = os.path.join(WORK, "t.replay"); write(head, ev, p, upto=frames)
    out = subprocess.run([GAME, "--headless", "--level", str(a.level), "--input", p, "--trace", "player", "--frames", str(frames),
                          "--data-dir", os.path.join(WORK, "d")], capture_output=True, text=True, env=ENV).stdout
    rows = {}
    for l in out.splitlines()[1:]:
        c = l.split(",")
        try: rows[int(c[0])] = (float(c[1]), float(c[2]), c[6] == "1")
        except (ValueError, IndexError): pass
    return rows

def groups(ev, start, presses):
    """indices of the gesture's press lines and their releases, grouped per press"""
    i = [k for k, (f, r) in enumerate(ev) if f == start][0]; out = []
    for _ in range(presses):
        g = []
        while i < len(ev) and ev[i][1] != "": g.append(i); i += 1
        if i >= len(ev): break
        g.append(i); i += 1
        while i < len(ev) and ev[i][1] == "": i += 1
        out.append(g)
    return out

def variant(head, ev, gs, s, d, hold, oldtrace):
    new = list(ev); flat = [k for g in gs for k in g]; last = max(flat)
    for gi, g in enumerate(gs):
        sh = s + (d if gi > 0 else 0)
        for k in g: new[k] = (ev[k][0] + sh, ev[k][1])
    if hold is not None:
        g0 = gs[0]; new[g0[-1]] = (new[g0[0]][0] + hold, "")
    before = [new[k] for k in range(len(ev)) if k <= last]
    fr = [f for f, _ in before]
    if any(b <= x for x, b in zip(fr, fr[1:])) or fr[0] < 1: return None
    after = ev[last + 1:]
    if not after: return before
    nf = after[0][0]; gend = ev[last][0]
    cand = [f for f in range(gend, nf - 1) if f in oldtrace and oldtrace[f][2]]
    if not cand: return None
    sf = max(cand); sx, sy = oldtrace[sf][0], oldtrace[sf][1]
    nt = trace(head, before, nf + 120)
    hit = [f for f in sorted(nt) if f > before[-1][0] and nt[f][2] and abs(nt[f][1] - sy) < 1.5 and nt[f][0] >= sx]
    if not hit: return None
    delta = hit[0] - sf
    res = before + [(f + delta, r) for f, r in after]
    fr = [f for f, _ in res]
    if any(b <= x for x, b in zip(fr, fr[1:])): return None
    return res

NOTE = "# gestures reshaped by tools/prover/retime_replay.py"


def stamp(head):
    """The header with a line saying the route was reshaped, after the line naming the flag's frame."""
    if NOTE in head: return head
    out = []
    for l in head:
        out.append(l)
        if "the flag is reached on frame" in l: out.append(NOTE)
    return out


def takes(head, ev):
    """What the run takes by the flag: stars, chicks freed, crowns; nothing when it does not win."""
    p = os.path.join(WORK, "r.replay"); write(head, ev, p)
    rep = os.path.join(WORK, "report.json")
    for old in (rep, os.path.join(WORK, "rd")):   # a fresh save each time: a crown once unlocked stays so
        shutil.rmtree(old, True) if os.path.isdir(old) else (os.path.exists(old) and os.remove(old))
    subprocess.run([GAME, "--headless", "--level", str(a.level), "--input", p, "--report", rep,
                    "--data-dir", os.path.join(WORK, "rd")], capture_output=True, env=ENV)
    try:
        r = json.load(open(rep))
    except (OSError, ValueError):
        return (0, 0, 0)
    if r["player"]["victory"] not in (True, "ON", "true") or r["player"]["deaths"]:
        return (0, 0, 0)
    return (r["hud"]["stars"], r["hud"]["chicks"], r["crowns"]["unlocked"])


head, ev = parse(a.inp)
keep = takes(head, ev)   # a reshaped route takes all the route took: its stars, its chicks, its crown
m = measure(head, ev)
if m is None: sys.exit("the replay does not measure")
rows, summ = m; best = score(rows); print("start:", summ, best, flush=True)
tried = set()
for rnd in range(a.rounds):
    surv = sorted([r for r in rows if r["need"] != "free" and (r["win"] < a.goal or r["blind"] or r["swin"] < 3)], key=lambda r: (r["win"], r["start"]))
    surv = [r for r in surv if (r["start"], r["presses"]) not in tried and (not a.only or r["start"] in a.only)]
    if not surv: break
    g = surv[0]; tried.add((g["start"], g["presses"]))
    gs = groups(ev, g["start"], g["presses"])
    oldt = trace(head, ev, max(f for f, _ in ev) + 5)
    holds = [None] + ([6, 13] if len(gs[0]) == 2 else [])
    ds = range(-12, 13, 2) if len(gs) > 1 else [0]
    found = None
    for s in range(-a.span, a.span + 1, 2):
        for d in ds:
            for h in holds:
                if s == 0 and d == 0 and h is None: continue
                v = variant(head, ev, gs, s, d, h, oldt)
                if v is None: continue
                mm = measure(head, v)
                if mm is None: continue
                sc = score(mm[0])
                if sc > best and takes(head, v) >= keep: best, found = sc, (v, mm, (s, d, h))
    print("gesture", g["start"], "x", g["x"], "win", g["win"], "->", found[2] if found else None, best, found[1][1] if found else "", flush=True)
    if found:
        ev = found[0]; rows = found[1][0]; tried = set()
        write(stamp(head), ev, a.out)
write(stamp(head), ev, a.out)
print("end:", measure(head, ev)[1])
# The replay test holds the replay to the frame its header names: name the one the reshaped route wins on.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from center_replay import victory_frame  # noqa: E402
won = victory_frame(GAME, a.level, a.out)
text = re.sub(r"frame \d+ \([0-9.]+ s of play\)", "frame %d (%.1f s of play)" % (won, won / 60), open(a.out).read(), count=1)
open(a.out, "w").write(text)
