"""Level 21, "Frozen fire lanes" (snow): cannons under frosted boards.

Fireballs fly low along the snow; a board above a lane is a safe way over
it, and the lanes get narrower. The level shows a cannon at the end of a
lane with a long board over it first, then fire across a pit under a board,
a plateau with spikes and fire and a board three tiles up, and a last board
over spikes with the cannon's fire on the board itself.
"""
from levelkit import Level


def build():
    L = Level(21, world=3, width=212, height=22, title="Frozen fire lanes")
    L.floor_tag = True
    G = 3
    L.ground(0, 211, G)
    L.block(0, 0, G, 21)
    L.start(3, G)
    L.sign(7, G, "Fire in the snow", "Fireballs fly low. Jump up onto a board and run over them.")
    L.coins(9, 12, G)

    # A long board over a cannon's lane: jump the fire on the snow, or run above it.
    L.oneway(20, 44, G + 2)
    L.cannon(40, G, direction=-1, cool_down=2.4)
    L.carrots(21, 43, G + 3, step=2)
    L.coins(24, 36, G, step=3)

    # Fire across a pit under a board.
    L.pit(52, 62)
    L.oneway(51, 63, G + 2)
    L.cannon(67, G, direction=-1, cool_down=2.2)
    L.star(57, G + 5)
    L.carrots(52, 56, G + 3)
    L.carrots(59, 62, G + 3)
    L.checkpoint(74, G)

    # A plateau with spikes in the fire lane; a board three tiles up is the way over.
    L.ground(80, 101, G + 4)
    L.cannon(101, G + 4, direction=-1, cool_down=2.4)
    L.spikes(88, 89, G + 4)
    L.spikes(94, 95, G + 4)
    L.oneway(83, 98, G + 6)
    L.star(92, G + 8)
    L.coins(84, 97, G + 7, step=2)
    L.arc("carrot", 78, G + 1, [1, 2, 3])
    L.arc("coin", 102, G + 5, [0, -1, -2, -3])
    L.cage(110, G)
    L.checkpoint(117, G)

    # The last lane: a board over spikes, the cannon's fire flying along the board.
    L.spikes(124, 138, G)
    L.oneway(123, 138, G + 2)
    L.ground(139, 141, G + 3)
    L.cannon(140, G + 3, direction=-1, cool_down=2.3)
    L.star(131, G + 6)
    L.coin(141, G + 7)
    L.carrots(124, 130, G + 3)
    L.carrots(133, 137, G + 3)
    L.ground(142, 211, G + 1)
    L.checkpoint(150, G + 1)
    L.coins(156, 164, G + 1)
    L.arc("carrot", 170, G + 1, [1, 2, 2, 1])
    L.coins(178, 186, G + 1)
    L.finish(198, G + 1)
    L.block(211, 211, G, 21)
    return L


if __name__ == "__main__":
    print(build().save())
