#!/usr/bin/env python3
"""Writes assets/levels/level_NN.tmj from the level scripts in this folder.

    tools/levels/make_levels.py          # every level
    tools/levels/make_levels.py 3 4      # some of them
    tools/levels/make_levels.py --show 3 # the map of level 3 as text

After changing a level, prove it again (docs/levels.md): the old replay
belongs to the old map.
"""
import glob
import importlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)


def main(args):
    show = "--show" in args
    numbers = [int(a) for a in args if a != "--show"]
    if not numbers:
        numbers = sorted(int(os.path.basename(p)[6:8]) for p in glob.glob(os.path.join(HERE, "level_[0-9][0-9].py")))
    for n in numbers:
        level = importlib.import_module("level_%02d" % n).build()
        if show:
            print(level.preview())
        else:
            print(level.save())


if __name__ == "__main__":
    main(sys.argv[1:])
