"""Level 16, "Pharaoh's gate" (desert): the desert's devices together.

The world's last and hardest level: a lever whose door waits across a
portal under a fire wheel, brick lids on a chimney with fire above, lifts
over spikes in a cannon's lane and crumbling ledges under wheels. It first
shows a lever, a portal and a wheel side by side on open sand.
"""
from levelkit import Level


def build():
    L = Level(16, world=2, width=236, height=24, title="Pharaoh's gate")
    # The camera looks further ahead than the kit's 80, so past the second portal's exit
    # it has the low wheel's spike in view before the hop over it.
    L.look_ahead = 112
    L.floor_tag = True
    G = 3
    L.ground(0, 235, G)
    L.block(0, 0, G, 23)
    L.start(3, G)
    L.sign(7, G, "The gate", "Levers, portals and fire: everything the desert taught you.")
    L.coins(9, 12, G)

    # Side by side on open sand: a lever, its door, a portal pair and a high wheel.
    d = L.door(22, G)
    L.block(22, 22, G + 2, 23)
    L.lever(16, G, d)
    L.portals((26, G), (34, G))
    L.fire_wheel(30, G + 6, arms=2, length=2, speed=70)
    L.carrots(17, 21, G)
    L.star(37, G + 3)
    L.coins(38, 42, G)

    # A lever opens a door on the far side of a portal; a low wheel turns over the exit.
    d = L.door(70, G)
    L.block(70, 70, G + 2, 23)
    L.lever(47, G, d)
    L.ground(52, 55, G + 9)
    L.portals((50, G), (58, G))
    L.fire_wheel(63, G + 5, arms=2, length=2, speed=80)   # a tile over a held hop across the spike under it
    L.spikes(63, 63, G)
    L.carrots(59, 62, G)
    L.coins(64, 68, G)
    L.checkpoint(76, G)

    # A chimney with two brick lids; the star waits between them.
    L.block(84, 84, G + 3, G + 16)
    for x in range(85, 88):
        L.breakable(x, G + 8)
        L.breakable(x, G + 13)
    L.ground(88, 96, G + 16)
    L.carrot(86, G + 5)
    L.star(86, G + 11)
    L.coins(89, 95, G + 16)
    L.ground(97, 108, G + 6)
    L.arc("coin", 97, G + 7, [1, 2, 2, 1])
    L.ground(109, 235, G)
    L.checkpoint(105, G + 6)                # on the ledge: on the floor below, the drop from it flew over the flower

    # A flower on the sand before the lifts, wherever the drop from the ledge came down.
    L.checkpoint(118, G)

    # Lifts over spikes, with a cannon firing along the far rim.
    L.spikes(120, 131, G)
    L.moving_block(121, G, 3, 1, 0, 2, speed=30)     # three tiles wide: landed on a little early or late
    L.moving_block(127, G + 1, 3, 1, 0, 2, speed=35)
    L.ground(132, 150, G + 2)
    # A lip at the rim's near end takes the cannon's fire, so the lifts stay out of
    # the lane: the fireballs are met on the rim, where they come from a screen away.
    L.block(133, 133, G + 2, G + 2)
    L.cannon(150, G + 2, direction=-1, cool_down=2.2)
    L.arc("carrot", 123, G + 4, [0, 0, 1, 1, 1, 1, 2, 2, 1])
    L.crown(129, G + 7, 16)
    L.coins(135, 147, G + 2, step=2)
    L.ground(151, 235, G + 5)
    L.cage(156, G + 5)
    L.checkpoint(162, G + 5)

    # Crumbling ledges across a pit, wheels over every gap; the last star over the middle.
    # A spiked trench two tiles under the ledges, not a pit whose floor lay under the
    # bottom of the view: the bunny on the ledges sees what it must not fall into. Its far
    # end, under the jump to the rim, is a tile deeper, room for a late double jump.
    L.trench(168, 186, G + 3)
    L.trench(187, 190, G + 2)
    L.falling(169, G + 5)
    L.falling(174, G + 6)
    L.falling(179, G + 6)
    L.falling(184, G + 5)
    L.fire_wheel(172, G + 11, arms=1, length=3, speed=90)
    L.fire_wheel(182, G + 11, arms=1, length=3, speed=90, direction=-1)
    L.star(177, G + 9)
    L.coins(169, 189, G + 8, step=3)
    L.ground(191, 235, G + 5)
    L.arc("carrot", 191, G + 6, [1, 1, 0])
    L.coins(196, 202, G + 5)
    L.finish(216, G + 5)
    L.block(235, 235, G, 23)
    return L


if __name__ == "__main__":
    print(build().save())
