#!/usr/bin/env python3
"""A beginner's play of the first levels of each kind: every press of the
proven replay shifted by a random -4..4 frames (a phone tap lands within about
70 ms of where it is meant), ten seeded runs a level, counting the runs that
reach the flag without a death. The same seed gives the same runs.

    python3 tools/prover/beginner_jitter.py [--tool build/release/tools/prover/level-forgiveness]
                                            [--levels 0 1 3 10 17 33 42] [--runs 10] [--spread 4] [--seed 1]
"""
import argparse
import re
import subprocess
import sys


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--tool", default="build/release/tools/prover/level-forgiveness")
    ap.add_argument("--levels", type=int, nargs="+", default=[0, 1, 3, 10, 17, 33, 42])
    ap.add_argument("--runs", type=int, default=10)
    ap.add_argument("--spread", type=int, default=4)
    ap.add_argument("--seed", type=int, default=1)
    a = ap.parse_args()
    print("| level | runs without a death |")
    print("|---|---|")
    for level in a.levels:
        out = subprocess.run([a.tool, "--level", str(level), "--jitter", str(a.runs), "--spread", str(a.spread),
                              "--seed", str(a.seed)], capture_output=True, text=True)
        m = re.search(r"(\d+) of (\d+) runs", out.stdout)
        if out.returncode != 0 or not m:
            sys.exit(f"level {level}: {out.stderr.strip() or out.stdout.strip()}")
        print(f"| {level} | {m.group(1)} of {m.group(2)} |")


if __name__ == "__main__":
    main()
