"""Level 18, "Snowbank springs" (snow): springs under frosted boards.

A spring throws the bunny up through the boards above it, and it lands on
top and runs on. The level shows one spring under a low board over flat snow
first, then a spring up a cliff with a board over it, a spring over a pit of
boards, a tall shaft of boards over a spring (a coin high over the top one) and
a last spike bed crossed from a spring on a pillar by board and board.
"""
from levelkit import Level


def build():
    L = Level(18, world=3, width=224, height=24, title="Snowbank springs")
    G = 3
    L.ground(0, 223, G)
    L.block(0, 0, G, 23)
    L.start(3, G)
    L.sign(7, G, "Springs and boards", "A spring throws you up through the boards. Land on top and run on.")
    L.coins(9, 12, G)

    # Over flat snow: a spring, a low board above the way on.
    L.spring(16, G, 1.2)
    L.oneway(19, 27, G + 3)
    L.coins(20, 26, G + 4)
    L.star(24, G + 5)
    L.carrots(19, 27, G)

    # A spring before an ice cliff; on top, a board three tiles up with a carrot row.
    # The spring stands three tiles from the cliff, which is six high: its throw clears
    # the top wherever on the spring the bunny comes down.
    L.spring(32, G, 1.5)
    L.arc("carrot", 33, G + 3, [1, 3, 4, 5])
    L.ground(36, 50, G + 6)
    L.oneway(40, 45, G + 9)
    L.carrots(40, 45, G + 10)
    L.coins(46, 50, G + 6)
    L.ground(51, 58, G + 3)
    L.arc("coin", 51, G + 4, [0, 0, 0])
    L.checkpoint(62, G)

    # A spring at the rim of a pit, boards in the pit to land on.
    L.spring(67, G, 1.2)
    L.pit(69, 90)
    L.oneway(73, 78, G + 2)
    L.oneway(83, 88, G + 3)
    L.arc("coin", 68, G + 3, [2, 3, 4, 4, 3, 2])
    L.carrots(74, 77, G + 3)
    L.carrots(84, 87, G + 4)
    L.star(81, G + 7)
    L.coins(92, 96, G)

    # A shaft of boards over a strong spring; a coin over the top board, for a late double jump.
    L.spring(103, G, 1.6)
    L.oneway(102, 109, G + 4)
    L.oneway(104, 111, G + 8)
    L.coins(105, 110, G + 9)
    L.coin(110, G + 13)
    L.carrots(112, 116, G)
    L.cage(123, G)
    L.checkpoint(129, G)

    # A spike bed: a spring on a pillar, then board to board.
    # The pillar stands at the bed's near edge: a hop onto its step, no spike before it.
    L.ground(133, 135, G + 1)
    L.spikes(136, 160, G)
    L.spring(135, G + 1, 1.2)
    L.oneway(140, 146, G + 3)
    L.oneway(151, 157, G + 4)
    L.arc("carrot", 136, G + 4, [1, 2, 2, 1])
    L.carrots(141, 145, G + 4)
    L.star(149, G + 8)
    L.carrots(152, 156, G + 5)
    L.ground(161, 223, G + 2)
    L.coins(163, 168, G + 2)

    # One more spring up onto a high board, and down the far end to the flag.
    L.spring(172, G + 2, 1.2)
    L.oneway(175, 183, G + 6)
    L.coins(176, 182, G + 7)
    L.carrots(175, 183, G + 2)
    L.arc("carrot", 185, G + 3, [2, 1, 0])
    L.coins(190, 197, G + 2)
    L.finish(209, G + 2)
    L.block(223, 223, G, 23)
    return L


if __name__ == "__main__":
    print(build().save())
