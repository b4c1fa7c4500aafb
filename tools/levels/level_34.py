"""Level 34, "Basalt guns" (volcano): cannons on basalt columns over lava.

Columns of basalt stand in the lava and cannons sit on their tops, firing
across the gaps; a fireball flies straight on until it bursts on the rock.
The level shows a cannon whose fire bursts on the face of the column the
bunny stands on first, then a cannon at the far end of a column the
bunny lands on, firing back along its top, a high column with the crown
over a cannon's lane, and a lake of low stubs with fire flying over them,
where only low hops are safe.
"""
from levelkit import Level


def build():
    L = Level(34, world=5, width=216, height=22, title="Basalt guns")
    L.floor_tag = True
    G = 3
    # Lava pits have their floor a tile under the basalt's foot (floor=G - 1), so the lava is in
    # view from the columns over it.
    L.ground(0, 215, G)
    L.block(0, 0, G, 21)
    L.start(3, G)
    L.sign(7, G, "Basalt cannons", "Fireballs fly straight across the lava and burst on rock. Hop them as they come.")
    L.coins(9, 12, G)

    # Up onto a high column; the cannon beyond the lava fires into its face, under the bunny's feet.
    L.ground(15, 17, G + 1)
    L.ground(18, 25, G + 3)
    L.carrots(19, 24, G + 3)
    L.pit(26, 29, floor=G - 1)
    L.ground(30, 37, G + 2)
    L.cannon(30, G + 2, direction=-1, cool_down=2.4)
    L.star(28, G + 6)
    L.coins(32, 36, G + 2)
    L.pit(38, 40, floor=G - 1)
    L.coins(41, 44, G)
    L.checkpoint(45, G)

    # Columns in the lava; a cannon at the far end of one fires back along its top
    # into the face of the taller column before it.
    L.ground(49, 51, G + 1)
    L.pit(52, 52, floor=G - 1)
    L.ground(53, 58, G + 3)
    L.pit(59, 61, floor=G - 1)
    L.ground(62, 67, G + 2)
    L.cannon(67, G + 2, direction=-1, cool_down=2.6)
    L.pit(68, 70, floor=G - 1)
    L.ground(71, 75, G + 4)
    L.pit(76, 78, floor=G - 1)
    L.ground(79, 86, G + 3)
    L.pit(87, 89, floor=G - 1)
    L.carrots(53, 58, G + 3)
    L.star(60, G + 6)
    L.coins(59, 61, G + 4)
    L.carrots(62, 65, G + 2)
    L.cage(72, G + 4)
    L.coins(80, 84, G + 3, step=2)
    L.arc("carrot", 87, G + 2, [0, -1, -2])
    L.checkpoint(93, G)

    # A high column over a cannon's lane: the crown waits high over the gap for a bold double jump.
    L.ground(97, 98, G + 1)
    L.ground(99, 100, G + 3)
    L.pit(101, 102, floor=G - 1)
    L.ground(103, 110, G + 5)
    L.pit(111, 114, floor=G - 1)
    L.ground(115, 121, G + 2)
    L.cannon(121, G + 2, direction=-1, cool_down=2.4)
    L.crown(112, G + 8, 20)
    L.carrots(104, 110, G + 5)
    L.arc("coin", 111, G + 4, [0, -1, -2])
    L.coins(116, 120, G + 2, step=2)
    L.pit(122, 127, floor=G - 1)
    L.ground(124, 125, G + 1)
    L.carrots(124, 125, G + 1)
    L.coins(129, 131, G)
    L.checkpoint(134, G)

    # A lake of low stubs under a cannon's lane: hop low from stub to stub, the fire flies over.
    L.ground(137, 138, G + 2)
    L.ground(139, 143, G + 4)
    L.pit(144, 162, floor=G - 1)
    for x in (146, 150, 154, 158):
        L.ground(x, x + 1, G + 1)
        L.carrots(x, x + 1, G + 1)
    L.ground(163, 166, G + 3)
    L.cannon(163, G + 3, direction=-1, cool_down=3.0)
    L.ground(167, 215, G + 1)
    L.star(152, G + 5)
    L.carrots(140, 143, G + 4)
    L.coins(164, 166, G + 3)
    L.checkpoint(170, G + 1)
    L.arc("carrot", 176, G + 1, [1, 2, 2, 1])
    L.coins(182, 187, G + 1)
    L.arc("coin", 192, G + 1, [1, 2, 2, 1])
    L.carrots(197, 200, G + 1)
    L.finish(204, G + 1)
    L.block(215, 215, G, 21)
    return L


if __name__ == "__main__":
    print(build().save())
