#!/usr/bin/env python3
"""The soak: the game played for a long time with random but seeded input.

Run after run on one data folder, each run starts a scene, plays random taps,
holds, pointer clicks anywhere, the back key (pause) and the axis, and quits;
the next run starts again on the save the last one left. After every run:

  - the game exited cleanly (code 0, no sanitizer report, within the time limit);
  - the save loaded (no file was set aside as damaged) and the report has a record;
  - progress never went down: levels completed, stars and coins only grow, a best
    time once set stays set and only gets better; carrots drop only where they
    can be spent (see spent()).

Between runs the player's locale changes (LC_ALL C, de_DE, fr_FR: decimal point
or comma), so a number the save wrote in one must read back the same in another.
Now and then the folder's lock is made untakeable (a folder in its place, or a
read-only lock file): that run must stop with exit 2 and leave the save as it was.

Faults are printed with the command line that repeats them; their replays are kept.

    tools/soak/soak.py --game build/sanitize/carrot-trail --minutes 2 --seed 1
"""
import argparse
import glob
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# Every scene the soak visits, one line each: the --scene value and a label.
# Levels with a map join by themselves (see scenes()).
SCENES = [
    ("0", "start"),
    ("1", "village and title"),
    ("2", "world map"),
    ("55", "furnishing room"),
    ("intro", "intro"),
    ("sandbox", "sandbox"),
    ("gym", "gym"),
    ("windows", "windows"),
]


def spent(report, log_lines):
    """The currencies a run may have spent: the revive window sells a revive for
    carrots after a death (also in a level retried since, or in a level the run
    left again), the skins panel sells skins for coins, and the village sells
    houses and upgrades for coins and the room its furniture for carrots."""
    bought = report.get("spent", {})
    out = set()
    if (report.get("player", {}).get("deaths", 0) > 0 or bought.get("revives", 0) > 0
            or any("Game Over" in line for line in log_lines)):
        out.add("carrots")
    if bought.get("skins", 0) > 0:
        out.add("coins")
    if any(line.startswith(("OnSceneLoaded: IdleScreen", "OnSceneLoaded: Furnishing")) for line in log_lines):
        out |= {"coins", "carrots"}
    return out


def log_lines_since(path, offset):
    """The lines the game logged from byte `offset` on, and the new end."""
    try:
        with open(path, "rb") as f:
            f.seek(offset)
            data = f.read()
    except OSError:
        return [], offset
    return data.decode("utf-8", "replace").splitlines(), offset + len(data)

SCREEN_W, SCREEN_H = 1280, 720
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "UndefinedBehaviorSanitizer")


def make_locales(folder):
    """The locales the runs switch between: C always, and the comma-decimal ones
    that can be compiled here (the Debian package locales) into `folder`."""
    out = ["C"]
    for name in ("de_DE", "fr_FR"):
        made = subprocess.run(["localedef", "-i", name, "-f", "UTF-8", os.path.join(folder, name + ".UTF-8")],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if made.returncode == 0:
            out.append(name + ".UTF-8")
    if len(out) == 1:
        print("soak: no locale but C can be made here (localedef and the package locales are needed)", flush=True)
    return out


def spoil_lock(rng, data):
    """Makes the folder's lock one that cannot be taken; returns how, for the fault line."""
    lock = os.path.join(data, "carrot-trail.lock")
    ways = ["folder"] + (["read-only"] if os.geteuid() != 0 else [])  # root opens a read-only file anyway
    way = rng.choice(ways)
    if way == "folder":
        if os.path.lexists(lock):
            os.remove(lock)
        os.mkdir(lock)
    else:
        open(lock, "a").close()
        os.chmod(lock, 0o444)
    return way


def mend_lock(data):
    lock = os.path.join(data, "carrot-trail.lock")
    if os.path.isdir(lock) and not os.path.islink(lock):
        os.rmdir(lock)
    elif os.path.lexists(lock):
        os.chmod(lock, 0o644)


def folder_bytes(data):
    """The save and the games file as they are on disk."""
    out = {}
    for name in ("Profile.bin", "games.json"):
        try:
            with open(os.path.join(data, name), "rb") as f:
                out[name] = f.read()
        except OSError:
            out[name] = None
    return out


def scenes():
    out = list(SCENES)
    for path in sorted(glob.glob(os.path.join(ROOT, "assets", "levels", "level_*.tmj"))):
        number = int(os.path.basename(path)[6:8])
        out.append((str(number + 3), "level %d" % number))
    return out


def random_replay(rng, frames):
    """Lines of a replay (docs/replay.md): held input from a frame on, and End."""
    lines, frame = [], 1
    while frame < frames:
        frame += rng.choice((1, 2, 5, 10, 20, 40, 90))
        if frame >= frames:
            break
        kind = rng.random()
        if kind < 0.35:  # a tap or a hold of the one button
            hold = rng.choice((2, 3, 6, 15, 40, 90))
            held = "Jump DoubleJump" if rng.random() < 0.8 else "Jump"
            lines.append("%d %s" % (frame, held))
            frame += hold
        elif kind < 0.6:  # a click or a drag anywhere, off-screen too
            x = rng.uniform(-20, SCREEN_W + 20)
            y = rng.uniform(-20, SCREEN_H + 20)
            lines.append("%d P=%.1f,%.1f" % (frame, x, y))
            frame += rng.choice((1, 2, 3, 30))
        elif kind < 0.72:  # the back key: pause, close a window, leave
            lines.append("%d Back" % frame)
            frame += rng.choice((1, 2, 10))
        elif kind < 0.87:  # the axis: duck, climb
            lines.append("%d V=%.2f" % (frame, rng.choice((-1.0, 1.0, rng.uniform(-1, 1)))))
            frame += rng.choice((5, 30, 120))
        else:  # everything at once, clumsily
            lines.append("%d Jump V=-1 P=%d,%d Back" % (frame, rng.randrange(SCREEN_W), rng.randrange(SCREEN_H)))
            frame += rng.choice((1, 4))
        if frame < frames:
            lines.append("%d" % frame)  # let go
    lines.append("%d End" % frames)
    return "\n".join(lines) + "\n"


class Progress:
    """What the record held at the end of the last run."""

    def __init__(self):
        self.record = None

    def check(self, record, spendable):
        faults = []
        before = self.record
        self.record = record
        if before is None:
            return faults
        def went_down(key):
            return record.get(key, 0) < before.get(key, 0)
        if went_down("completedLvls"):
            faults.append("completedLvls went down: %s -> %s" % (before["completedLvls"], record["completedLvls"]))
        for currency in ("coins", "carrots"):
            if went_down(currency) and currency not in spendable:
                faults.append("%s went down without a purchase: %s -> %s" % (currency, before[currency], record[currency]))
        for i, (old, new) in enumerate(zip(before.get("starsCollected", []), record.get("starsCollected", []))):
            if new < old:
                faults.append("stars of level %d went down: %s -> %s" % (i, old, new))
        for i, (old, new) in enumerate(zip(before.get("best_Times", []), record.get("best_Times", []))):
            if old > 0 and (new <= 0 or new > old + 1e-3):
                faults.append("best time of level %d got lost or worse: %s -> %s" % (i, old, new))
        return faults


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--game", default=os.path.join(ROOT, "build", "release", "carrot-trail"))
    ap.add_argument("--minutes", type=float, default=2.0, help="wall-clock minutes to soak")
    ap.add_argument("--runs", type=int, default=0, help="stop after this many runs (0: no limit)")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--max-frames", type=int, default=3600, help="longest run, in frames")
    ap.add_argument("--timeout", type=float, default=300, help="seconds one run may take")
    ap.add_argument("--verbose", action="store_true", help="a line per run")
    ap.add_argument("--keep", default="", help="folder for the replays of faulty runs (default: a temporary one)")
    args = ap.parse_args()

    rng = random.Random(args.seed)
    work = tempfile.mkdtemp(prefix="carrot-trail-soak-")
    data = os.path.join(work, "data")
    keep = args.keep or os.path.join(work, "faults")
    os.makedirs(data)
    os.makedirs(keep, exist_ok=True)
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    env.setdefault("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=1")
    env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")

    locales_dir = os.path.join(work, "locales")
    os.makedirs(locales_dir)
    env["LOCPATH"] = locales_dir
    locales = make_locales(locales_dir)
    locked_out = 0

    all_scenes = scenes()
    visits = {label: 0 for _, label in all_scenes}
    progress = Progress()
    faults, runs, frames_total = [], 0, 0
    deadline = time.monotonic() + args.minutes * 60
    while time.monotonic() < deadline and (not args.runs or runs < args.runs):
        runs += 1
        scene, label = rng.choice(all_scenes)
        frames = rng.randint(30, args.max_frames)
        replay = os.path.join(work, "run.replay")
        if runs == 1:
            # The first run wins level 0 with its proven replay: from then on there is a
            # best time, coins and a completed level that every later run must keep.
            scene, label = "3", "level 0"
            shutil.copy(os.path.join(ROOT, "assets", "levels", "level_00.replay"), replay)
            with open(replay) as f:
                frames = max([int(l.split()[0]) for l in f if l.strip() and l.split()[0].isdigit()] or [0])
        else:
            with open(replay, "w") as f:
                f.write(random_replay(rng, frames))
        report = os.path.join(work, "report.json")
        if os.path.exists(report):
            os.remove(report)
        cmd = [args.game, "--headless", "--scene", scene, "--input", replay, "--data-dir", data, "--report", report,
               "--seed", str(rng.randrange(1 << 31))]
        if rng.random() < 0.2:
            cmd += ["--lang", "zh"]
        found = []
        run_env = dict(env, LC_ALL=rng.choice(locales))
        if runs > 1 and rng.random() < 0.08:
            # A folder whose lock cannot be taken: the run stops at once and saves nothing.
            way = spoil_lock(rng, data)
            before = folder_bytes(data)
            try:
                done = subprocess.run(cmd, env=run_env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                      timeout=args.timeout)
                err = done.stderr.decode("utf-8", "replace")
                if done.returncode != 2 or "cannot lock the data folder" not in err:
                    found.append("lock made untakeable (%s): exit code %d, not 2 with one line: %s" %
                                 (way, done.returncode, err.strip().splitlines()[-1:] or ""))
                if folder_bytes(data) != before:
                    found.append("lock made untakeable (%s): the save or the games file changed" % way)
            except subprocess.TimeoutExpired:
                found.append("lock made untakeable (%s): no end within %d s" % (way, args.timeout))
            mend_lock(data)
            locked_out += 1
            if found:
                for line in found:
                    faults.append("run %d: %s" % (runs, line))
                print("FAULT in run %d:\n  %s\n  repeat with: %s" % (runs, "\n  ".join(found), " ".join(cmd)),
                      flush=True)
            continue
        log_path = os.path.join(data, "carrot-trail.log")
        log_start = os.path.getsize(log_path) if os.path.exists(log_path) else 0
        try:
            done = subprocess.run(cmd, env=run_env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=args.timeout)
            err = done.stderr.decode("utf-8", "replace")
            if done.returncode != 0:
                found.append("exit code %d: %s" % (done.returncode, err.strip().splitlines()[-1:] or ""))
            if any(mark in err for mark in SANITIZER_MARKS):
                found.append("sanitizer report:\n" + err[-4000:])
        except subprocess.TimeoutExpired:
            found.append("no end within %d s" % args.timeout)
        visits[label] += 1
        frames_total += frames
        if not found:
            aside = glob.glob(os.path.join(data, "*.damaged-*"))
            if aside:
                found.append("the save did not load: set aside as " + ", ".join(os.path.basename(a) for a in aside))
            try:
                with open(report) as f:
                    rep = json.load(f)
                if "record" not in rep:
                    found.append("the report has no record")
                else:
                    found += progress.check(rep["record"], spent(rep, log_lines_since(log_path, log_start)[0]))
                    if args.verbose:
                        r = rep["record"]
                        print("run %d %s (%s) -> %s: coins %s carrots %s completed %s panels %s" %
                              (runs, label, run_env["LC_ALL"], rep.get("sceneName"), r.get("coins"), r.get("carrots"),
                               r.get("completedLvls"), ",".join(rep.get("panels", []))), flush=True)
            except (OSError, ValueError) as e:
                found.append("no readable report: %s" % e)
        if found:
            kept = os.path.join(keep, "fault_%d.replay" % runs)
            shutil.copy(replay, kept)
            shutil.copytree(data, os.path.join(keep, "fault_%d_data" % runs), dirs_exist_ok=True)
            cmd[cmd.index(replay)] = kept
            cmd.insert(0, "LC_ALL=" + run_env["LC_ALL"])
            for line in found:
                faults.append("run %d (%s): %s" % (runs, label, line))
            print("FAULT in run %d (%s):\n  %s\n  repeat with: %s" % (runs, label, "\n  ".join(found), " ".join(cmd)),
                  flush=True)
            # Go on from a fresh record: the next runs must not fail for the same fault.
            progress.record = None
            for aside in glob.glob(os.path.join(data, "*.damaged-*")):
                os.remove(aside)

    visited = sorted(label for label, n in visits.items() if n)
    print("soak: %d runs, %.1f simulated minutes, %d of %d scenes visited (%s), locales %s, %d runs with the lock "
          "untakeable, %d faults" %
          (runs, frames_total / 3600.0, len(visited), len(all_scenes),
           ", ".join("%s %d" % (label, visits[label]) for label in visited), " ".join(locales), locked_out,
           len(faults)))
    for fault in faults:
        print("  " + fault.splitlines()[0])
    if not args.keep:
        if faults:
            print("faulty runs are kept in " + keep)
        else:
            shutil.rmtree(work, ignore_errors=True)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
