"""Level 36, "Crust run" (volcano): cooling crust that gives way.

The lava's crust holds the bunny for a moment and then sinks, so a crust
bridge is crossed at a run and never stood on. The level shows a bridge of
crust between two ledges over solid basalt first, then the same bridge over
lava, crust steps up out of a lava field, a long chain at changing heights
with the crown high over it, crust under a low basalt roof where only low
hops fit, and a last climb of crust under a turning fire wheel.
"""
from levelkit import Level


def build():
    L = Level(36, world=5, width=226, height=22, title="Crust run")
    G = 3
    L.ground(0, 225, G)
    L.block(0, 0, G, 21)
    L.start(3, G)
    L.sign(7, G, "Cooling crust", "Crust sinks soon after you land on it. Keep running and jump on in time.")
    L.coins(9, 12, G)

    # A crust bridge between two ledges, solid basalt under it.
    L.ground(15, 17, G + 1)
    L.ground(18, 19, G + 2)
    for x in (20, 22, 24):
        L.falling(x, G + 2)
    L.carrots(20, 25, G + 2)
    L.ground(26, 29, G + 2)
    L.star(23, G + 5)
    L.coins(31, 34, G)

    # The same bridge over lava.
    L.ground(37, 39, G + 1)
    L.pit(40, 49)
    for x in (40, 42, 44, 46, 48):
        L.falling(x, G + 1)
    L.carrots(40, 49, G + 1, step=2)
    L.coins(51, 54, G)
    L.checkpoint(56, G)

    # Crust steps up out of a lava field onto a high ledge.
    L.pit(61, 76)
    L.falling(62, G + 1, 3)
    L.falling(67, G + 2, 3)
    L.falling(72, G + 3, 3)
    L.ground(77, 86, G + 4)
    L.carrots(62, 64, G + 1)
    L.carrots(67, 69, G + 2)
    L.carrots(72, 74, G + 3)
    L.star(75, G + 6)
    L.cage(79, G + 4)
    L.coins(82, 85, G + 4)
    L.arc("coin", 87, G + 3, [0, -1, -2])
    L.checkpoint(94, G)

    # A long lava lake: crust at changing heights, the crown high over the chain.
    L.pit(99, 129)
    for x, h, w in ((100, 1, 2), (104, 2, 2), (108, 1, 2), (112, 2, 3), (118, 1, 2), (122, 2, 2), (126, 1, 2)):
        L.falling(x, G + h, w)
        L.carrot(x, G + h)
    L.crown(116, G + 5, 21)
    L.coins(101, 127, G + 5, step=5)
    L.coins(132, 135, G)
    L.checkpoint(138, G)

    # Crust under a low basalt roof: a double jump hits the rock, low hops carry on.
    L.pit(143, 163)
    L.block(143, 163, G + 4, G + 6)
    for x in (144, 148, 152, 156, 160):
        L.falling(x, G, 2)
        L.carrot(x + 1, G)
    L.star(154, G + 2)
    L.coins(166, 169, G)
    L.checkpoint(172, G)

    # A last climb of crust over lava under a turning wheel.
    L.pit(177, 193)
    L.falling(178, G + 1)
    L.falling(182, G + 3)
    L.falling(186, G + 5)
    L.fire_wheel(184, G + 9, arms=2, length=3, speed=70)
    L.ground(190, 225, G + 6)
    L.arc("carrot", 178, G + 2, [0, 0, 0, 1, 2, 2, 2, 3, 4, 4])
    L.coins(192, 198, G + 6)
    L.finish(210, G + 6)
    L.block(225, 225, G + 6, 21)
    return L


if __name__ == "__main__":
    print(build().save())
