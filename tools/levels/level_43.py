"""Level 43, "Cannon galleries" (castle world): fire lanes under oak boards.

The keep's galleries are long halls with a cannon at the far end firing
along the floor and oak boards above the fire. The first hall shows it with
a low board the bunny can simply run along; the second stacks a higher board
with a worm and a cage on it over the fire lane, and a star down in the lane
that only a drop through reaches. A board across a pit carries the fire of a
cannon on the far rim, with a second board above it and a crown high over
that; the last hall's gate opens only for a lever up on the board, with the
last star down in the fire.
"""
from levelkit import Level


def build():
    L = Level(43, world=6, width=240, height=22, title="Cannon galleries")
    L.floor_tag = True      # fireballs burst on the galleries' walls
    G = 3
    TOP = 21
    L.ground(0, 239, G)
    L.block(0, 0, G, TOP)
    L.start(3, G)
    L.coins(8, 12, G)

    # The first hall: a low board over the cannon's lane. The step at the door
    # takes the fire; the board is the way over it.
    L.block(17, 17, G, G)
    L.decorate(16, G, "deco_lamp")
    L.block(18, 48, G + 6, G + 7)
    L.oneway(18, 48, G + 2)
    L.cannon(46, G, direction=-1, cool_down=2.6)
    L.carrots(19, 45, G + 3, step=2)
    L.star(32, G + 4)
    L.coins(21, 41, G, step=5)
    L.arc("coin", 49, G, [1, 1, 0])
    L.checkpoint(52, G)

    # The second hall: a higher board with a worm and a cage on it over the fire;
    # the star waits down in the lane.
    L.block(56, 56, G, G)
    L.decorate(55, G, "deco_lamp")
    L.block(57, 92, G + 7, G + 8)
    L.oneway(57, 90, G + 2)
    L.cannon(91, G, direction=-1, cool_down=2.4)
    L.worm(70, G + 3, speed=30)
    L.cage(84, G + 3)
    L.star(66, G)
    L.carrots(58, 64, G + 3)
    L.carrots(74, 81, G + 3)
    L.coins(60, 88, G, step=4)
    L.arc("carrot", 92, G, [1, 2, 3])

    # A step and a raised rim, then a board across a pit a tile below the rim, with
    # the fire flying along it from a cannon on the far rim (the near rim's face takes
    # it). A second board above; the crown high over its end.
    L.ground(95, 97, G + 2)
    L.ground(98, 103, G + 4)
    L.checkpoint(100, G + 4)
    L.pit(104, 124)
    L.oneway(104, 124, G + 2)
    L.oneway(109, 119, G + 5)
    L.ground(125, 130, G + 3)
    L.cannon(129, G + 3, direction=-1, cool_down=2.3)
    L.carrots(105, 108, G + 3)
    L.carrots(120, 123, G + 3)
    L.coins(110, 118, G + 6, step=2)
    L.crown(121, G + 9, 0)
    L.arc("coin", 131, G + 3, [0, -1, -2, -3])

    L.checkpoint(134, G)

    # The last hall: its gate opens for the lever up on the board. The star is down
    # in the fire; a bunny left below turns at the gate and goes round again.
    L.block(137, 137, G, G)
    L.decorate(136, G, "deco_lamp")
    L.block(138, 170, G + 6, G + 7)
    L.oneway(138, 166, G + 2)
    d = L.door(168, G)
    L.block(168, 168, G + 2, G + 5)
    L.lever(161, G + 3, d)
    L.cannon(166, G, direction=-1, cool_down=2.5)
    L.star(150, G)
    L.carrots(139, 147, G + 3)
    L.carrots(153, 159, G + 3)
    L.coins(140, 164, G, step=6)
    L.checkpoint(176, G)

    # Out in the air: a spring up onto a high board, and the run to the flag.
    L.spring(184, G, 1.0)
    L.oneway(185, 198, G + 3)
    L.coins(187, 197, G + 4, step=2)
    L.arc("carrot", 199, G + 3, [0, -1, -2, -3])
    L.coins(205, 210, G)
    L.finish(222, G)
    L.block(239, 239, G, TOP)
    return L


if __name__ == "__main__":
    print(build().save())
