"""Level 40, "Heart of the volcano" (volcano): the volcano's last and hardest level.

Long chains of fire with no rest between their links: crust ledges that
crumble under two wheels, rafts under a cannon's lane, a lever across a
portal with a wheel over the exit, a strong spring up a cliff into a fire
lane, a lava pen whose rafts lift the bunny between two wheels, and a chain
of rocks and bumpers over a last lake under a wheel and a cannon's lane.
"""
from levelkit import Level
from level_38 import bumper_chain


def build():
    L = Level(40, world=5, width=246, height=26, title="Heart of the volcano")
    L.floor_tag = True
    G = 3
    L.ground(0, 245, G)
    L.block(0, 0, G, 25)
    L.start(3, G)
    L.sign(7, G, "Heart of the volcano", "Rafts, bumpers, portals and fire: everything the volcano taught you.")
    L.coins(9, 12, G)

    # Crust ledges over lava that crumble under the feet, a wheel over each half.
    L.pit(16, 34)
    L.falling(17, G)
    L.falling(22, G + 1)
    L.falling(27, G + 1)
    L.falling(32, G)
    L.fire_wheel(20, G + 7, arms=1, length=3, speed=90)
    L.fire_wheel(30, G + 7, arms=1, length=3, speed=90, direction=-1)
    L.carrots(22, 23, G + 2)
    L.carrots(27, 28, G + 2)
    L.star(25, G + 5)
    L.coins(36, 39, G)
    L.checkpoint(41, G)

    # Rafts over lava under a cannon's lane: the cannon sits on a slab over the far shore.
    # The rafts drift in step, five tiles wide with four between them, so the jump from
    # one to the other is the same wherever they are; each touches its shore at one end.
    L.pit(47, 62)
    L.moving(47, G - 1, 5, 2, 0, speed=35)
    L.moving(56, G - 1, 5, 2, 0, speed=35)
    L.block(67, 75, G + 2, G + 2)
    L.cannon(67, G + 3, direction=-1, cool_down=2.4)
    L.carrots(49, 52, G + 1)
    L.carrots(57, 60, G + 1)
    L.coin(53, G + 6)
    L.coins(64, 75, G, step=2)
    L.checkpoint(80, G)

    # A lever across a portal over lava; the portal lets out on a shelf, a wheel over its end.
    d = L.door(118, G)
    L.block(118, 118, G + 2, 25)
    L.lever(86, G, d)
    L.portals((90, G), (102, G + 4))
    L.pit(92, 99)
    L.ground(101, 108, G + 4)
    L.cage(104, G + 4)
    L.fire_wheel(110, G + 6, arms=2, length=2, speed=90)
    L.arc("coin", 93, G + 3, [1, 2, 2, 2, 2, 1])
    L.arc("carrot", 109, G + 4, [0, -1, -2, -3])
    L.carrots(113, 116, G)
    L.checkpoint(122, G)

    # A strong spring on a rock in the lava throws the bunny up a cliff into a fire lane.
    L.pit(128, 136)
    L.ground(130, 131, G)
    L.spring(131, G, 1.6)
    L.ground(137, 150, G + 6)
    L.cannon(150, G + 6, direction=-1, cool_down=2.2)
    L.arc("coin", 132, G + 5, [1, 2, 3, 3])
    L.star(134, G + 8)
    L.carrots(138, 148, G + 6, step=2)

    # A lava pen too wide to jump: three rafts side by side rise and sink between its
    # walls, a wheel over each half; the crown waits past the far rim, for a quick double jump.
    L.ground(151, 160, G + 5)
    L.checkpoint(155, G + 5)
    L.pit(161, 169)
    for x in (161, 164, 167):
        L.moving(x, G - 1, 3, 0, 4, speed=30)
    L.fire_wheel(163, G + 9, arms=2, length=2, speed=60)
    L.fire_wheel(168, G + 9, arms=1, length=3, speed=80, direction=-1)
    L.ground(170, 185, G + 7)
    L.carrot(165, G + 6)
    L.crown(173, G + 10, 25)
    L.coins(175, 181, G + 7)
    L.checkpoint(183, G + 7)

    # Rocks and bumpers stepping down over the last lake, a low wheel over the middle
    # rock and a cannon on a slab past the far shore firing across the first bounces.
    L.pit(186, 210)
    last = bumper_chain(L, 187, G + 7, 4)
    L.fire_wheel(198, G + 8, arms=2, length=2, speed=70)
    L.ground(last + 3, 245, G + 3)
    L.block(214, 222, G + 7, G + 7)
    L.cannon(214, G + 8, direction=-1, cool_down=2.6)
    L.arc("carrot", 188, G + 7, [0, 1, 1])
    L.star(196, G + 6)                 # at the top of the bounce off the second bumper
    L.arc("carrot", 202, G + 5, [0, 1, 1])
    L.coins(211, 218, G + 3)
    L.arc("carrot", 224, G + 3, [1, 2, 2, 1])
    L.finish(234, G + 3)
    L.block(245, 245, G + 3, 25)
    return L


if __name__ == "__main__":
    print(build().save())
