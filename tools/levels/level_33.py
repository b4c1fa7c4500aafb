"""Level 33, "Ember steps" (volcano): the first lava.

Lava fills the gaps in the basalt; a bunny that falls in burns, so every
gap is a jump. The level shows lava one tile wide first, where a short hop
is plenty, then two tiles (a held jump), a gap under a star that wants a
double jump, basalt islands at changing heights, lakes too wide for one
jump, a lake with a lone pillar in it and a stair of pillars up and down
over a long lava field.
"""
from levelkit import Level


def build():
    L = Level(33, world=5, width=214, height=22, title="Ember steps")
    G = 3
    L.ground(0, 213, G)
    L.block(0, 0, G, 21)
    L.start(3, G)
    L.sign(7, G, "Lava", "Lava burns. Hop the narrow cracks; hold jump for the wide ones.")
    L.coins(9, 12, G)

    # Lava one tile wide: a short hop over each.
    for x in (17, 22, 27):
        L.pit(x, x)
        L.carrot(x, G + 1)
    L.coins(29, 32, G)

    # Two tiles wide: a held jump.
    L.pit(36, 37)
    L.pit(42, 43)
    L.arc("carrot", 35, G, [1, 2, 2, 1])
    L.arc("carrot", 41, G, [1, 2, 2, 1])
    # A star high over a third gap: jump, then jump again at the top.
    L.pit(49, 50)
    L.star(49, G + 3)
    L.coins(52, 55, G)
    L.checkpoint(58, G)

    # Basalt islands at changing heights.
    L.pit(63, 64)
    L.ground(65, 70, G + 1)
    L.pit(71, 73)
    L.ground(74, 78, G + 2)
    L.pit(79, 81)
    L.ground(82, 89, G + 1)
    L.pit(90, 92)
    L.carrots(65, 70, G + 1)
    L.carrots(74, 78, G + 2)
    L.cage(87, G + 1)
    L.coin(76, G + 6)
    L.arc("coin", 90, G + 1, [1, 1, 0])
    L.coins(94, 97, G)
    L.checkpoint(101, G)

    # A lake too wide for one jump: double jump, a star over its middle.
    L.pit(107, 111)
    L.arc("carrot", 106, G, [1, 2, 2, 2, 1, 0])
    L.star(109, G + 3)
    L.coins(115, 118, G)
    # A lake with a lone pillar in it: two hops.
    L.pit(122, 131)
    L.ground(125, 128, G + 1)
    L.carrots(125, 128, G + 1)
    L.arc("coin", 122, G + 2, [0, 1])
    L.arc("coin", 129, G + 2, [1, 0])
    L.coins(134, 137, G)
    L.checkpoint(141, G)

    # A long lava field: a stair of pillars up and down, the last star over its top.
    L.pit(146, 168)
    for x, h in ((148, 1), (152, 2), (156, 3), (160, 2), (164, 1)):
        L.ground(x, x + 1, G + h)
        L.carrots(x, x + 1, G + h)
    L.star(156, G + 6)
    L.coins(172, 176, G)
    L.arc("carrot", 180, G, [1, 2, 2, 1])
    L.coins(186, 190, G)
    L.finish(200, G)
    L.block(213, 213, G, 21)
    return L


if __name__ == "__main__":
    print(build().save())
