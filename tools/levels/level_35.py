"""Level 35, "Wheels of fire" (volcano): fire wheels over lava.

Chains of fireballs turn over the lava cracks. A high wheel leaves room for
a low hop under it; a low wheel with one arm turns round a point the bunny
has to pass, and the way past depends on the arm: run under it while it
points up, jump over it while it points down. The level shows a high wheel
over a narrow crack first, then wheels over wider lava, a low one-armed
wheel on open basalt, low wheels between cracks, a long lake of pillars
under high wheels and a last low wheel on a pillar in the lava.
"""
from levelkit import Level


def build():
    L = Level(35, world=5, width=214, height=22, title="Wheels of fire")
    G = 3
    L.ground(0, 213, G)
    L.block(0, 0, G, 21)
    L.start(3, G)
    L.sign(7, G, "Fire wheels", "Hop low under high wheels. Run under a low arm pointing up; jump it when it points down.")
    L.coins(9, 12, G)

    # A wheel high over a narrow crack: a low hop passes under it at any turn.
    L.pit(19, 20)
    L.fire_wheel(20, G + 6, arms=2, length=3, speed=70)
    L.carrots(14, 17, G)
    L.carrots(19, 20, G + 1)
    L.coins(23, 27, G)

    # Wider lava under lower wheels: a held jump still passes, a double jump meets the fire.
    L.pit(32, 34)
    L.fire_wheel(33, G + 5, arms=2, length=3, speed=80)
    # The basalt between the two is long enough that the hop for the star lands
    # well before the second crack.
    L.pit(42, 44)
    L.fire_wheel(43, G + 5, arms=2, length=3, speed=80, direction=-1)
    L.arc("carrot", 31, G, [1, 2, 2, 1])
    L.arc("carrot", 41, G, [1, 2, 2, 1])
    L.star(37, G + 3)
    L.coins(46, 48, G)
    L.checkpoint(49, G)

    # A low wheel with one arm on open basalt: under it while it points up, over it while it points down.
    L.fire_wheel(58, G + 1, arms=1, length=2, speed=60)
    L.carrots(53, 55, G)
    L.star(58, G + 4)
    L.coins(61, 64, G)

    # The same between lava cracks, one wheel and then two turning opposite ways.
    L.pit(69, 70)
    L.fire_wheel(72, G + 1, arms=1, length=2, speed=60, direction=-1)
    L.pit(74, 75)
    L.carrots(71, 73, G)
    L.pit(80, 81)
    L.fire_wheel(84, G + 1, arms=1, length=2, speed=70)
    L.pit(86, 87)
    L.fire_wheel(89, G + 1, arms=1, length=2, speed=70, direction=-1)
    L.pit(91, 92)
    L.carrots(77, 79, G)
    L.coins(94, 96, G)
    L.cage(98, G)
    L.checkpoint(103, G)

    # A long lake of basalt pillars with high wheels over the gaps: low hops only.
    L.pit(108, 134)
    for x in (111, 117, 123, 129):
        L.ground(x, x + 2, G + 1)
        L.carrots(x, x + 2, G + 1)
    L.fire_wheel(115, G + 6, arms=2, length=3, speed=70)
    L.fire_wheel(121, G + 6, arms=2, length=3, speed=80, direction=-1)
    L.fire_wheel(127, G + 6, arms=2, length=3, speed=70)
    L.star(124, G + 4)
    L.coins(108, 110, G + 2)
    L.coins(137, 140, G)
    L.checkpoint(144, G)

    # A last low wheel on a pillar in the lava: under its arm on the pillar, or over the whole pillar.
    L.pit(151, 152)
    L.ground(153, 155, G + 1)
    L.fire_wheel(154, G + 2, arms=1, length=2, speed=70)
    L.pit(156, 157)
    L.arc("coin", 150, G + 1, [1, 2, 3, 3, 3, 3, 2, 1])
    L.coins(160, 163, G)
    L.arc("carrot", 168, G, [1, 2, 2, 1])
    L.coins(174, 180, G)
    L.finish(198, G)
    L.block(213, 213, G, 21)
    return L


if __name__ == "__main__":
    print(build().save())
