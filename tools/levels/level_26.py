"""Level 26, "Mine shafts" (caves): the old mine's ladders.

A ladder against a rock wall holds the bunny: press up on it and it climbs,
and at the top it hops off onto the ledge. The level shows a ladder up a
cliff over a safe floor first, then a well to drop into and climb out of, a
spike shaft crossed on boards to a ladder that starts over the spikes, a
board bridge over a deep shaft (the crown at its bottom, a long ladder back
up, a rock at the bridge's foot to turn a bunny that climbed out facing
back), and a two-stage climb from a spike bed.
"""
from levelkit import Level


def build():
    L = Level(26, world=4, width=196, height=30, title="Mine shafts")
    G = 6
    L.ground(0, 195, G)
    L.block(0, 0, G, 29)
    L.start(3, G)
    L.sign(7, G, "Mine ladders", "Press up at a ladder to climb it. At the top you hop off onto the ledge.")
    L.coins(9, 12, G)

    # A ladder up a cliff too tall to jump, over a safe floor.
    L.wall_ladder(17, G, G + 5)
    L.ground(18, 30, G + 6)
    L.carrot(17, G + 2)
    L.carrot(17, G + 4)
    L.coins(20, 28, G + 6, step=2)
    L.arc("carrot", 31, G + 5, [0, -1, -2, -3, -4])
    L.checkpoint(38, G)

    # A well to drop into; a ladder up its far wall. A star over its mouth.
    L.ground(44, 51, 1)
    L.wall_ladder(51, 1, G + 1)
    L.ground(52, 64, G + 2)
    L.star(46, G + 3)
    L.carrots(45, 49, 1)
    L.carrot(51, 4)
    L.coins(54, 62, G + 2, step=2)
    L.checkpoint(70, G)

    # A spike shaft crossed on boards; the ladder up the far wall starts over the spikes.
    L.ground(75, 89, 2)
    L.spikes(75, 89, 2)
    L.oneway(76, 79, G + 1)
    L.oneway(83, 86, G + 3)
    L.wall_ladder(89, G + 3, G + 9)
    L.ground(90, 104, G + 10)
    L.carrots(76, 79, G + 2)
    L.carrots(83, 86, G + 4)
    L.star(81, G + 6)
    L.carrot(89, G + 7)
    L.checkpoint(93, G + 10)
    L.cage(97, G + 10)
    L.coins(100, 103, G + 10)

    # A board bridge over a deep shaft: the crown waits at the bottom, a long ladder leads back up.
    L.ground(105, 112, 1)
    L.block(104, 104, G + 10, G + 10)
    L.oneway(105, 112, G + 9)
    L.wall_ladder(112, 1, G + 8)
    L.spikes(105, 106, 1)
    L.crown(109, 2, 10)
    L.coins(107, 111, G + 10)
    L.carrot(112, 5)
    L.carrot(112, 9)
    L.ground(113, 124, G + 10)
    L.coins(115, 121, G + 10, step=2)
    L.checkpoint(114, G + 10)   # back up from the crown's shaft

    # Down a stair of boards to the gallery floor.
    L.oneway(126, 129, G + 7)
    L.oneway(131, 134, G + 4)
    L.arc("carrot", 125, G + 10, [0, -1, -2, -2, -2])
    L.carrots(131, 134, G + 5)
    L.checkpoint(139, G)

    # A two-stage climb past a spike bed: over the spikes to the first ladder, then a second from the ledge.
    L.spikes(141, 144, G)
    L.wall_ladder(148, G, G + 5)
    L.ground(149, 154, G + 6)
    L.star(142, G + 3)
    L.wall_ladder(155, G, G + 11)
    L.ground(156, 166, G + 12)
    L.carrot(155, G + 8)
    L.carrot(155, G + 10)
    L.coins(150, 153, G + 6)
    L.checkpoint(151, G + 6)   # between the two ladders: the second climb starts here
    L.coins(158, 164, G + 12, step=2)
    L.arc("carrot", 167, G + 11, [0, -1, -2, -4, -6, -8])
    L.checkpoint(174, G)
    L.coins(178, 182, G)
    L.finish(187, G)
    L.block(195, 195, G, 29)
    return L


if __name__ == "__main__":
    print(build().save())
