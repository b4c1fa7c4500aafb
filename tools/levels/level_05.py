"""Level 5, "Rickety bridges" (forest): moving and falling platforms.

Planks that crumble a moment after the bunny lands on them, lifts that rise
and sink in gaps too wide to jump, and a raft that goes to and fro across a
gap. Every lift and raft can be met wherever it is, so no jump is blind.
"""
from levelkit import Level


def build():
    L = Level(5, world=1, width=206, height=22, title="Rickety bridges")
    G = 3
    L.ground(0, 205, G)
    L.block(0, 0, G, 21)
    L.start(3, G)
    L.sign(7, G, "Planks", "Some planks fall soon after you land on them. Keep going!")
    L.coins(9, 13, G)

    # Falling planks over a gap.
    L.pit(18, 33)
    L.falling(19, G)
    L.falling(23, G + 1)
    L.falling(27, G + 1)
    L.falling(31, G)
    L.arc("carrot", 19, G + 1, [0, 0, 1, 1, 1, 2, 2, 2, 2, 2, 2, 1, 1, 1, 0])
    L.coins(36, 40, G)
    L.checkpoint(43, G)

    # A lift in a gap eight tiles wide: land on it wherever it is, jump on.
    L.pit(48, 55)
    L.moving(51, G - 1, 2, 0, 2)
    L.star(50, G + 4)
    L.arc("coin", 47, G + 1, [1, 2, 3])
    L.arc("carrot", 53, G + 3, [1, 0, 0])
    L.coins(60, 64, G)

    # Stairs of falling planks up to a ledge.
    L.spikes(68, 79, G)
    L.falling(68, G + 2)
    L.falling(72, G + 4)
    L.falling(76, G + 6)
    L.ground(80, 88, G + 7)
    L.carrots(68, 69, G + 3)
    L.carrots(72, 73, G + 5)
    L.carrots(76, 77, G + 7)
    L.coins(81, 87, G + 7)
    L.ground(89, 205, G)
    L.checkpoint(94, G)

    # A raft going to and fro across a wide gap, far enough past the ledge for the view to come
    # down and show the gap before the jump.
    L.pit(101, 110)
    L.moving(103, G - 1, 2, 3, 0, speed=40)
    L.arc("coin", 100, G + 1, [0, 1, 1])
    L.star(102, G + 3)
    L.carrots(108, 110, G + 2)
    L.checkpoint(124, G)

    # Two lifts in a row, then crumbling planks to the flag.
    L.pit(130, 137)
    L.moving(133, G - 1, 2, 0, 2)
    L.ground(138, 140, G + 2)
    L.pit(141, 148)
    L.moving(144, G + 1, 2, 0, 2, speed=40)
    L.star(144, G + 6)
    L.arc("carrot", 131, G + 3, [1, 2, 2, 1, 0, 0])
    L.carrots(138, 140, G + 2)
    L.pit(152, 163)
    L.falling(153, G + 1)
    L.falling(157, G + 2)
    L.falling(161, G + 1)
    L.coins(153, 162, G + 3)
    L.coins(168, 174, G)
    L.finish(190, G)
    L.block(205, 205, G, 21)
    return L


if __name__ == "__main__":
    print(build().save())
