"""Level 3, "Treetops" (forest): one-way platforms and dropping through.

Wooden boards let the bunny jump up through them from below and stand on
them; holding down and tapping drops it through. The level climbs a stair of
boards over a gap, then puts a wall across a high board so that the way on
(and a star) lies below it, hides the last star under a bridge, and ends with a first ladder up a cliff.
"""
from levelkit import Level


def build():
    L = Level(3, world=1, width=196, height=22, title="Treetops")
    G = 3
    L.ground(0, 195, G)
    L.block(0, 0, G, 21)
    L.start(3, G)
    L.sign(7, G, "Boards", "Jump up through the boards. Hold down and tap to drop through.")
    L.coins(9, 12, G)

    # A stair of boards over a gap.
    L.oneway(14, 19, G + 2)
    L.coins(15, 18, G + 3)
    L.pit(21, 40)
    L.oneway(20, 26, G + 3)
    L.carrots(22, 25, G + 4)
    L.oneway(28, 33, G + 6)
    L.star(31, G + 8)
    L.oneway(35, 40, G + 4)
    L.carrots(36, 39, G + 5)
    L.coins(42, 45, G)
    L.checkpoint(47, G)

    # Spikes under a high board, then a wall across it: drop through after the spikes.
    L.spikes(52, 59, G)
    L.oneway(51, 54, G + 2)
    L.oneway(55, 67, G + 4)
    L.coins(56, 60, G + 5)
    L.block(68, 69, G + 3, 21)
    L.star(65, G)
    L.carrots(61, 64, G)
    L.coins(70, 76, G)
    L.checkpoint(80, G)

    # Boards up a tree trunk to a high ledge.
    L.oneway(84, 88, G + 2)
    L.oneway(89, 93, G + 5)
    L.oneway(94, 98, G + 8)
    L.arc("carrot", 85, G + 3, [0, 0, 0, 1])
    L.arc("coin", 90, G + 6, [0, 0, 0, 1])
    L.ground(99, 105, G + 9)
    L.carrots(99, 104, G + 9)
    L.spikes(86, 98, G)

    # A bridge over a gap; under it a lower board with a star. Drop, take it, jump back up.
    L.ground(106, 111, G + 3)
    L.pit(112, 131)
    L.oneway(112, 131, G + 3)
    L.coins(112, 116, G + 4)
    L.oneway(118, 124, G)
    L.star(122, G + 1)
    L.carrots(119, 121, G + 1)
    L.coins(126, 130, G + 4)
    L.ground(132, 195, G)
    L.checkpoint(139, G)

    # A ladder up a cliff, then boards down over a last gap.
    L.wall_ladder(141, G, G + 6)
    # The cliff's top is short, so the gap beyond it is seen, bottom and all, from the ladder's foot.
    L.ground(142, 146, G + 7)
    L.carrot(141, G + 3)
    L.carrot(141, G + 5)
    L.coins(143, 145, G + 7)
    L.pit(147, 164)
    L.oneway(148, 151, G + 6)
    L.oneway(154, 157, G + 4)
    L.oneway(160, 163, G + 2)
    L.arc("carrot", 147, G + 8, [0, 0, -1, -1, -1, -2, -2, -3, -3, -3, -4, -4, -5, -5, -5, -6])
    L.coins(171, 176, G)
    L.finish(184, G)
    L.block(195, 195, G, 21)
    return L


if __name__ == "__main__":
    print(build().save())
