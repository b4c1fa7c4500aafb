"""Writes tests/replays/first_session.replay: a first run from scene 0 through
the title, the world map and level 0 (its proven presses, shifted to the frame
the level comes up) back to the map and on to the exit window.
Run: /usr/bin/python3 tools/menu/first_session.py   (again whenever the flow's timing changes)
"""
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
LEVEL_STARTS = 884   # the last frame before level 0 is the scene (the map's Play at 800 + 1.4 s of loading)
VICTORY_HOME = 3100  # the victory window's home button
BACK = 3360          # the back key on the map: the exit window


def main():
    out = ["# first_session: made by tools/menu/first_session.py; plays from scene 0 on a fresh data folder",
           "# title (first touch animates, the next leaves: first run) -> intro -> map -> flag 0 -> Play (Enter)",
           "70 P=640,360", "72",
           "200 P=640,360", "202",
           "# the intro of a first run, skipped with Enter",
           "300 Enter", "302",
           "500 P=110,410", "502",
           "800 Enter", "802",
           "# level 0 with its proven presses (assets/levels/level_00.replay, shifted by %d frames)" % LEVEL_STARTS]
    with open(os.path.join(ROOT, "assets", "levels", "level_00.replay")) as fp:
        for line in fp:
            line = line.split("#", 1)[0].split()
            if not line or line[-1] == "End":
                continue
            out.append(" ".join([str(int(line[0]) + LEVEL_STARTS)] + line[1:]))
    out += ["# the victory window's home button, then the map with the target on level 1",
            "%d P=510,130" % VICTORY_HOME, "%d" % (VICTORY_HOME + 2),
            "# the back key with no window open: the exit window",
            "%d Back" % BACK, "%d" % (BACK + 1),
            "%d End" % (BACK + 120)]
    with open(os.path.join(ROOT, "tests", "replays", "first_session.replay"), "w") as fp:
        fp.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
