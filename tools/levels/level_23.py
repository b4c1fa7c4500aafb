"""Level 23, "Summit" (snow): the snow world's last and hardest level.

Everything the snow taught, closer together: a chain of ice ledges over a
pit, a lift pen with spikes, a fire lane on a board over spikes, a shaft of
boards over a strong spring (a crown over the top) and a worm on a board
over a pit.
"""
from levelkit import Level


def build():
    L = Level(23, world=3, width=214, height=24, title="Summit")
    L.floor_tag = True
    G = 3
    L.ground(0, 213, G)
    L.block(0, 0, G, 23)
    L.start(3, G)
    L.sign(7, G, "Summit", "Ice, springs, lifts and fire: everything the snow taught you.")
    L.coins(9, 12, G)

    # A chain of ice ledges over a pit, up and down.
    L.pit(16, 36)
    for x, h in ((17, 1), (22, 2), (27, 1), (32, 2)):
        L.falling(x, G + h)
        L.carrot(x, G + h + 1)
    L.star(23, G + 4)
    L.ground(37, 47, G + 3)
    L.coins(38, 42, G + 3)
    L.checkpoint(45, G + 3)

    # A lift pen with spikes on its floor; the step behind turns a bunny that missed.
    L.ground(48, 65, G)
    L.spikes(53, 55, G)
    L.arc("carrot", 51, G, [1, 2, 2, 2, 1])
    # A low lift five tiles wide, a tile short of the cliff: a hop from the floor lands on
    # it, and a jump from anywhere on it reaches the ledge; a bunny that runs off its end
    # drops to the floor and the cliff turns it round.
    L.moving(60, G, 5, 0, 2, speed=30)
    L.ground(66, 84, G + 4)
    L.checkpoint(68, G + 4)
    L.cage(74, G + 4)
    L.coins(78, 83, G + 4)

    # A fire lane on a board over spikes, the cannon on a pillar at its end.
    L.spikes(89, 104, G)
    L.oneway(88, 104, G + 2)
    L.ground(105, 107, G + 3)
    L.cannon(106, G + 3, direction=-1, cool_down=2.3)
    L.star(97, G + 6)
    L.carrots(89, 95, G + 3)
    L.ground(108, 213, G + 1)
    L.checkpoint(112, G + 1)

    # A shaft of boards over a strong spring; the crown over the top board.
    L.spring(118, G + 1, 1.6)
    L.oneway(117, 124, G + 5)
    L.oneway(119, 126, G + 9)
    L.coins(120, 125, G + 10)
    L.crown(125, G + 14, 23)
    L.carrots(127, 131, G + 1)

    # A flower where a bunny lands from the shaft, whichever board it came down from.
    L.checkpoint(134, G + 1)

    # A worm on a board over a pit, far enough past the shaft that a bunny coming down
    # from the top board lands on the snow and sees the pit before it jumps.
    L.pit(140, 152)
    L.oneway(140, 152, G + 2)
    L.worm(147, G + 3, speed=30)
    L.star(148, G + 6)
    L.carrots(141, 144, G + 3)
    L.coins(155, 158, G + 1)
    L.arc("carrot", 162, G + 1, [1, 2, 2, 1])
    L.coins(170, 176, G + 1)
    L.coins(182, 186, G + 1)
    L.finish(198, G + 1)
    L.block(213, 213, G, 23)
    return L


if __name__ == "__main__":
    print(build().save())
