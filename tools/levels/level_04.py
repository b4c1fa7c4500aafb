"""Level 4, "Bouncy hollow" (forest): springs.

A spring throws a bunny that lands on it high up and far on. The level shows
a spring before a wall no jump clears, then springs over wide gaps, and a
star high over a spring that only a held button reaches.
"""
from levelkit import Level


def build():
    L = Level(4, world=1, width=200, height=24, title="Bouncy hollow")
    G = 3
    # The view looks further ahead than most: springs throw the bunny fast and far, and the
    # tall wall after the first one is then seen from the sign, before the jump onto the spring.
    L.look_ahead = 112
    L.ground(0, 199, G)
    L.block(0, 0, G, 23)
    L.start(3, G)
    L.sign(7, G, "Springs", "Jump onto a spring: it throws you high.")
    L.coins(9, 13, G)

    # A spring before a wall six tiles tall.
    L.spring(19, G, 1.5)
    L.arc("coin", 17, G + 1, [1, 1])
    L.arc("carrot", 20, G + 3, [1, 3, 4, 5, 6])
    L.ground(24, 36, G + 6)                 # six tiles: the spring's throw and a double jump clear it with room to spare
    L.coins(26, 34, G + 6)
    L.ground(37, 46, G + 3)
    L.carrots(38, 44, G + 3)
    L.checkpoint(50, G)

    # Springs over a wide gap, one after the other.
    L.spring(55, G, 1.2)                    # springs two wide here and below: a hop a little early or late still lands on one
    L.spring(56, G, 1.2)
    L.pit(58, 74)
    L.arc("coin", 57, G + 4, [2, 4, 5, 6, 6, 6, 5, 4])
    L.ground(66, 67, G + 2)
    L.spring(66, G + 2, 1.5)
    L.spring(67, G + 2, 1.5)
    L.arc("carrot", 68, G + 6, [2, 2, 1, 1, 0, 0])
    L.star(70, G + 11)
    L.ground(75, 90, G + 1)
    L.coins(78, 86, G + 1)
    L.checkpoint(92, G)                     # on the floor past the landing (a tile up, it hung in the air and no bunny touched it)
    L.ground(95, 199, G)

    # A spring under a high ledge: the star waits on top. Three springs wide, so the throw meets the ledge early or late.
    L.spring(99, G, 1.6)
    L.spring(100, G, 1.6)
    L.spring(101, G, 1.6)
    L.block(103, 112, G + 6, G + 8)
    L.star(108, G + 10)
    L.crown(112, G + 12, 4)
    L.carrots(104, 111, G + 9)
    L.arc("coin", 113, G + 5, [3, 2, 1, 0])
    L.coins(116, 122, G)
    L.checkpoint(126, G)

    # Spikes under two springs in a row, and a last tall jump.
    L.spikes(133, 150, G)
    L.ground(131, 132, G + 1)
    L.spring(131, G + 1, 1.2)
    L.spring(132, G + 1, 1.2)
    L.ground(139, 141, G + 1)               # the middle pad three springs wide: the first spring's throw lands on it early or late
    L.spring(139, G + 1, 1.5)
    L.spring(140, G + 1, 1.5)
    L.spring(141, G + 1, 1.5)
    L.arc("carrot", 133, G + 5, [1, 2, 3, 3, 2, 1])
    L.star(145, G + 8)
    L.ground(151, 160, G + 2)
    L.coins(152, 158, G + 2)
    L.ground(161, 199, G)
    L.spring(166, G, 1.2)
    L.arc("coin", 167, G + 3, [2, 4, 5, 5, 4, 2])
    L.finish(186, G)
    L.block(199, 199, G, 23)
    return L


if __name__ == "__main__":
    print(build().save())
