"""Level 39, "Obsidian gates" (volcano): portals, levers and doors among the lava.

Obsidian doors bar the way and their levers wait before them, some where
only a portal leads. The level shows a lever before its door and a portal
pair over a small lava gap first, then a lever whose door waits across a
portal over a lake too wide to jump, a portal up onto a basalt slab whose
lever opens the door beyond a lava pit with a wheel over it, a lever on an
island in a lava lake, one on a pillar under a low wheel, and a last lever
across a portal with a low wheel turning over the exit.
"""
from levelkit import Level


def build():
    L = Level(39, world=5, width=258, height=24, title="Obsidian gates")
    G = 3
    L.ground(0, 257, G)
    L.block(0, 0, G, 23)
    L.start(3, G)
    L.sign(7, G, "Obsidian gates", "Portals carry you over the lava; levers open doors. Throw each lever before its door.")
    L.coins(9, 12, G)

    # A lever before its door, then a portal pair over a lava gap small enough to jump.
    d = L.door(24, G)
    L.block(24, 24, G + 2, 23)
    L.lever(17, G, d)
    L.carrots(19, 23, G)
    L.star(27, G + 3)
    L.portals((31, G), (38, G))
    L.pit(33, 36)
    L.arc("coin", 33, G + 2, [1, 2, 2, 1])
    L.coins(40, 43, G)

    # A lever opens a door across a lava lake too wide to jump; a portal crosses it.
    d = L.door(72, G)
    L.block(72, 72, G + 2, 23)
    L.lever(46, G, d)
    L.portals((50, G), (62, G))
    L.pit(52, 60)
    L.arc("coin", 52, G + 4, [0, 1, 2, 2, 2, 2, 1, 0])
    L.carrots(63, 70, G)
    L.checkpoint(77, G)

    # A portal up onto a basalt slab; its lever opens the door past a lava pit, a wheel over the pit.
    # The pit is four tiles wide, five on from the slab's foot, and the slab low enough
    # that the bunny coming down from it has the lava in view.
    L.portals((84, G), (91, G + 4))
    L.block(89, 100, G + 3, G + 3)
    d = L.door(113, G)
    L.block(113, 113, G + 2, 23)
    L.lever(97, G + 4, d)
    L.coins(92, 95, G + 4)
    L.carrots(86, 88, G)
    L.star(99, G + 7)
    L.pit(106, 109, floor=G - 1)
    L.fire_wheel(108, G + 6, arms=2, length=2, speed=70)
    L.arc("carrot", 105, G + 1, [0, 1, 1, 1, 1, 0])
    L.cage(116, G)
    L.checkpoint(121, G)

    # A lava lake with two islands; the lever on the second opens the door on the far shore.
    # The gaps are three tiles, so a held jump from the lip or a double jump both land.
    L.pit(128, 147)
    L.ground(131, 135, G + 1)
    L.ground(139, 143, G + 1)
    d = L.door(158, G)
    L.block(158, 158, G + 2, 23)
    L.lever(142, G + 1, d)
    L.carrots(132, 134, G + 1)
    L.star(138, G + 4)
    L.arc("coin", 144, G + 2, [1, 2, 2, 1])
    L.carrots(150, 156, G)
    L.checkpoint(163, G)

    # A lever on a basalt pillar in the lava, a wheel turning low over it: the door is past the far shore.
    # The pillar is four tiles wide with three of lava either side.
    L.pit(168, 177)
    L.ground(171, 174, G + 2)
    d = L.door(186, G)
    L.block(186, 186, G + 2, 23)
    L.lever(174, G + 2, d)
    L.fire_wheel(173, G + 6, arms=2, length=2, speed=80)
    L.arc("carrot", 168, G + 1, [1, 2, 2])
    L.coins(172, 173, G + 2)
    L.arc("coin", 175, G + 2, [0, 0, -1, -2])
    L.carrots(180, 184, G)
    L.checkpoint(191, G)

    # Last gate: a lever across a portal over lava, a low wheel turning over the exit.
    d = L.door(228, G)
    L.block(228, 228, G + 2, 23)
    L.lever(198, G, d)
    L.portals((202, G), (214, G))
    L.pit(204, 212)
    L.fire_wheel(219, G + 4, arms=2, length=2, speed=80)
    L.coins(205, 211, G + 5)
    L.carrots(215, 226, G)
    L.arc("coin", 230, G, [1, 2, 2, 1])
    L.finish(242, G)
    L.block(257, 257, G, 23)
    return L


if __name__ == "__main__":
    print(build().save())
