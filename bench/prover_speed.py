#!/usr/bin/env python3
"""How long the level prover takes to prove a level, as a level designer runs it.

    bench/prover_speed.py [--prover BIN] [--peer BIN] [--levels 0,2,7] [--jobs 1,4] [--runs 5]
                          [--generations N]

Each run is the whole tool: `level-prover --level N --jobs J --out FILE`, from its start to its
exit, timed on the wall clock and in processor time (its own and every copy it made). With
`--peer` (another build of the prover, say main's) both binaries prove the same levels in one
run, their runs taking turns so that both meet the same load on the machine, and the replays
they write must be the same bytes. The figures are medians of `--runs` runs; the ratio is the
peer's median over the prover's. `--generations N` stops each search after N presses (a quick
look: the search then fails by design and nothing is compared).
"""
import argparse
import os
import resource
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def one_run(binary, level, jobs, out, generations):
    cmd = [binary, "--level", str(level), "--jobs", str(jobs), "--out", out]
    if generations:
        cmd += ["--generations", str(generations)]
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    done = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    if done.returncode != 0 and not generations:
        sys.exit(f"{binary} --level {level} --jobs {jobs} failed: {done.stderr.strip()}")
    return wall, cpu


def read(path):
    with open(path, "rb") as f:
        return f.read()


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--prover", default=os.path.join(ROOT, "build/release/tools/prover/level-prover"))
    ap.add_argument("--peer", help="another prover binary to measure in the same run (e.g. main's)")
    ap.add_argument("--levels", default="0,2,7")
    ap.add_argument("--jobs", default="1,4")
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--generations", type=int, default=0)
    a = ap.parse_args()
    sides = [("prover", a.prover)] + ([("peer", a.peer)] if a.peer else [])
    for _, b in sides:
        if not os.access(b, os.X_OK):
            sys.exit(f"no prover at {b} (ninja -C build/release level-prover)")
    failed = False
    with tempfile.TemporaryDirectory(prefix="prover-speed-") as tmp:
        print(f"{'level':>5} {'jobs':>4} {'side':>6} {'wall s':>8} {'cpu s':>8}  (medians of {a.runs})")
        for level in [int(x) for x in a.levels.split(",")]:
            for jobs in [int(x) for x in a.jobs.split(",")]:
                times = {name: ([], []) for name, _ in sides}
                for r in range(a.runs):
                    # Take turns, starting with a different side each run.
                    order = sides if r % 2 == 0 else list(reversed(sides))
                    for name, binary in order:
                        out = os.path.join(tmp, f"{name}_{level}_{jobs}.replay")
                        wall, cpu = one_run(binary, level, jobs, out, a.generations)
                        times[name][0].append(wall)
                        times[name][1].append(cpu)
                med = {name: (statistics.median(w), statistics.median(c)) for name, (w, c) in times.items()}
                for name, _ in sides:
                    print(f"{level:>5} {jobs:>4} {name:>6} {med[name][0]:>8.2f} {med[name][1]:>8.2f}")
                if a.peer:
                    p, q = med["prover"], med["peer"]
                    same = "-"
                    if not a.generations:
                        same = read(os.path.join(tmp, f"prover_{level}_{jobs}.replay")) == read(
                            os.path.join(tmp, f"peer_{level}_{jobs}.replay"))
                        failed = failed or not same
                        same = "same replay" if same else "DIFFERENT REPLAYS"
                    print(f"{level:>5} {jobs:>4} {'ratio':>6} {q[0] / p[0]:>7.2f}x {q[1] / p[1]:>7.2f}x  {same}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
