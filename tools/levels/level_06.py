"""Level 6, "Cannon creek" (forest): cannons, fireballs and brambles.

Cannons at the end of a stretch fire along the ground; the fireballs burst
on the first wall they meet. A hop clears a fireball, but a jump at the
wrong moment meets the next one. Brambles, like spikes, must not be touched.
"""
from levelkit import Level


def build():
    L = Level(6, world=1, width=200, height=20, title="Cannon creek")
    L.floor_tag = True
    G = 3
    L.ground(0, 199, G)
    L.ground(0, 11, G + 1)
    L.block(0, 0, G, 19)
    L.start(3, G + 1)
    L.sign(7, G + 1, "Cannons", "Jump over the fireballs. Watch how far they fly.")

    # A corridor with a cannon at its end, in front of a step up.
    L.coins(13, 17, G)
    L.cannon(30, G, direction=-1, cool_down=2.2)
    L.ground(31, 44, G + 2)
    L.arc("carrot", 20, G + 1, [1, 2, 2, 1])
    L.star(25, G + 3)
    L.coins(33, 40, G + 2)
    L.brambles(37, 38, G + 2)
    L.ground(45, 60, G)
    L.checkpoint(48, G)

    # Brambles in a row with a star over them.
    L.brambles(53, 55, G)
    L.arc("coin", 52, G + 1, [1, 2, 2, 2, 1])
    L.ground(61, 64, G + 1)
    L.pit(65, 68)
    L.ground(69, 94, G + 1)
    L.arc("carrot", 64, G + 2, [1, 2, 2, 2, 1, 0])
    L.cannon(94, G + 1, direction=-1, cool_down=3.5)
    L.block(95, 96, G + 1, G + 3)
    L.brambles(76, 77, G + 1)
    L.brambles(84, 85, G + 1)
    L.star(81, G + 4)
    L.coins(78, 80, G + 1)
    L.ground(97, 199, G + 4)
    L.carrots(97, 102, G + 4)
    L.checkpoint(105, G + 4)

    # A cannon across a gap: jump the gap over the fireball, or between two. The gap is a
    # shallow ditch of brambles, seen from the ledge before the jump (a pit's bottom was out of view).
    L.clear(112, 116, G + 2, G + 3)
    L.brambles(112, 116, G + 2)
    L.cannon(130, G + 4, direction=-1, cool_down=2.4)
    L.block(131, 131, G + 4, G + 6)
    L.arc("coin", 111, G + 5, [1, 2, 2, 2, 1, 0])
    L.star(114, G + 8)
    L.ground(132, 199, G + 3)
    L.coins(134, 140, G + 3)
    L.brambles(146, 148, G + 3)
    L.arc("carrot", 145, G + 4, [1, 2, 2, 2, 1])
    L.checkpoint(154, G + 3)
    L.brambles(164, 165, G + 3)
    L.crown(165, G + 7, 6)
    L.coins(167, 172, G + 3)
    L.finish(186, G + 3)
    L.block(199, 199, G, 19)
    return L


if __name__ == "__main__":
    print(build().save())
