"""Level 38, "Bumper vents" (volcano): springs and bumpers over lava, under cannon fire.

A bumper knocks the bunny away from its middle: dropped onto from a ledge
two tiles up, it throws the bunny up and on to the next rock; met from the
side, it throws the bunny back. The level shows a bumper below a ledge over
safe ground first, then a spring over a lava gap with a cannon firing along
the dune behind it, a chain of rocks and bumpers stepping down over a lake
under a cannon's lane, a strong spring up a cliff into a fire lane, and a
last chain with the fire crossing the tops of its bounces.
"""
from levelkit import Level


def bumper_chain(L, x, top, steps):
    """Rocks stepping down over lava, a bumper after each: the bunny runs off a
    rock's edge, drops two tiles onto the bumper just past it and is thrown up
    and on to the next rock, one tile lower. `x` is the first bumper's column,
    `top` the surface the bunny drops from. Returns the last bumper's column."""
    for i in range(steps):
        L.bumper(x, top - 3)
        if i < steps - 1:
            L.ground(x + 3, x + 5, top - 1)
            x, top = x + 7, top - 1
    return x


def build():
    L = Level(38, world=5, width=228, height=24, title="Bumper vents")
    L.floor_tag = True
    G = 3
    # Lava pits have their floor a tile under the basalt's foot (floor=G - 1), so the lava is in
    # view from the rocks over it; not the lake of bumpers, whose last bumper sits on that row.
    L.ground(0, 227, G)
    L.block(0, 0, G, 23)
    L.start(3, G)
    L.sign(7, G, "Bumpers", "Run off the ledge onto the bumper: it throws you up and on. Its side throws you back.")
    L.coins(9, 12, G)

    # Over safe ground: a stair up to a ledge, a bumper below its edge, a star over the bounce.
    L.ground(15, 18, G + 2)
    L.ground(19, 24, G + 4)
    L.bumper(26, G)
    L.carrots(16, 18, G + 2)
    L.carrots(20, 23, G + 4)
    L.star(29, G + 4)
    L.coins(31, 34, G)

    # A spring over a lava gap; a cannon on the dune beyond fires back along it.
    # The spring's throw alone clears the lava: the double jump at its top is
    # only for the star, so a late tap costs the star, not the run. A rock on
    # the far lip turns back a bunny thrown back by the first bumper, before
    # it runs all the way back into this lava.
    L.pit(38, 41, floor=G - 1)
    L.block(42, 42, G, G)
    L.spring(36, G, 1.3)
    L.arc("coin", 37, G + 2, [1, 2, 3, 4, 4, 4, 3, 2, 1])
    L.star(42, G + 6)
    L.ground(53, 63, G + 1)
    L.cannon(63, G + 1, direction=-1, cool_down=2.3)
    L.carrots(54, 60, G + 1)
    L.ground(64, 227, G + 4)
    L.checkpoint(67, G + 4)

    # Rocks and bumpers stepping down over a lake; a cannon past the far shore fires
    # back across the bounces. The crown waits over the second bounce, for a double jump.
    L.pit(75, 92)
    last = bumper_chain(L, 76, G + 4, 3)
    L.arc("carrot", 77, G + 4, [0, 1, 1])
    L.arc("carrot", 84, G + 3, [0, 1, 1])
    L.arc("coin", 91, G + 2, [0, 1])
    L.crown(85, G + 6, 22)
    L.ground(last + 3, 97, G + 1)
    L.ground(98, 101, G + 3)
    L.block(102, 103, G + 1, G + 4)
    L.cannon(102, G + 5, direction=-1, cool_down=2.6)
    L.coins(94, 97, G + 1)
    L.coins(99, 101, G + 3)
    L.cage(106, G + 4)
    L.checkpoint(111, G + 4)

    # A strong spring in a lava pit throws the bunny up past a cannon's lane onto a cliff.
    L.pit(116, 124, floor=G - 1)
    L.ground(118, 119, G + 4)
    L.spring(119, G + 4, 1.6)
    L.ground(125, 140, G + 10)
    L.cannon(140, G + 10, direction=-1, cool_down=2.2)
    L.arc("coin", 120, G + 8, [1, 2, 3, 3])
    L.carrots(126, 136, G + 10, step=2)
    L.ground(141, 227, G + 6)
    L.arc("coin", 141, G + 9, [0, -1, -2])
    L.checkpoint(147, G + 6)

    # The last chain over lava, a cannon on a slab beyond firing through the tops of its bounces.
    L.pit(153, 170, floor=G - 1)
    last = bumper_chain(L, 154, G + 6, 3)
    L.ground(last + 3, 227, G + 3)
    L.block(178, 186, G + 6, G + 6)
    L.cannon(178, G + 7, direction=-1, cool_down=2.6)
    L.arc("carrot", 155, G + 6, [0, 1, 1])
    L.star(163, G + 7)
    L.arc("carrot", 169, G + 4, [0, 1, 1])
    L.coins(172, 176, G + 3)
    L.checkpoint(182, G + 3)

    # A last spring up onto the flag's rock.
    L.spring(191, G + 3, 1.2)
    L.ground(194, 227, G + 6)
    L.arc("coin", 192, G + 6, [1, 2, 1])
    L.coins(197, 203, G + 6)
    L.finish(212, G + 6)
    L.block(227, 227, G + 6, 23)
    return L


if __name__ == "__main__":
    print(build().save())
