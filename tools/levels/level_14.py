"""Level 14, "Sunfire dunes" (desert): cannons with springs and portals.

Cannons on the dune crests fire down the slopes; a spring throws the bunny
high over a line of fire, and a portal carries it past a cannon's mouth.
The level shows a lone cannon firing along open sand first, then cannons
across spring gaps, a portal out of a fire lane and two cannons facing
each other over a pit.
"""
from levelkit import Level


def build():
    L = Level(14, world=2, width=232, height=22, title="Sunfire dunes")
    L.floor_tag = True
    G = 3
    L.ground(0, 231, G)
    L.block(0, 0, G, 21)
    L.start(3, G)
    L.sign(7, G, "Cannons", "Jump over the fireballs. Watch how far they fly.")
    L.coins(9, 12, G)

    # A lone cannon on a dune, firing back along the open sand.
    L.ground(30, 40, G + 2)
    L.cannon(30, G + 2, direction=-1, cool_down=2.4)
    L.ground(29, 29, G + 1)
    L.arc("carrot", 17, G, [1, 2, 2, 1])
    L.star(24, G + 3)
    L.coins(32, 39, G + 2)

    # A spring over a pit with a cannon's fire crossing it low.
    L.pit(44, 53)
    L.ground(41, 43, G + 2)
    L.spring(43, G + 2, 1.3)
    L.ground(54, 64, G + 1)
    L.cannon(64, G + 1, direction=-1, cool_down=2.0)
    L.block(65, 66, G + 1, G + 3)
    L.arc("coin", 44, G + 5, [1, 2, 3, 3, 3, 2, 1, 0])
    L.star(49, G + 9)
    L.carrots(55, 60, G + 1)
    L.ground(65, 231, G + 4)
    L.checkpoint(70, G + 4)

    # A fire lane with a portal halfway: in before the cannon's mouth, out on the dune behind it.
    L.cannon(95, G + 4, direction=-1, cool_down=2.2)
    # The dune behind the cannon stands three tiles over the lane, so the view that follows the
    # bunny out of the portal still shows the lane it drops back into (and the fire in it).
    L.ground(96, 105, G + 7)
    L.portals((88, G + 4), (100, G + 7))
    L.carrots(76, 86, G + 4)
    L.coins(101, 104, G + 7)
    L.cage(91, G + 4)
    # A flower on the dune, where the way through the portal and the way over it meet.
    L.checkpoint(105, G + 7)
    L.arc("coin", 106, G + 6, [1, 0, -1])
    # A one-tile lip a few tiles past the dune's foot: the bunny lands off the dune on open
    # sand and hops the lip with the near cannon's lane in view (the route found without the
    # lip pressed the drop within 8 frames, with it within 9).
    L.block(113, 113, G + 4, G + 4)
    L.checkpoint(116, G + 4)

    # Two cannons face each other over a pit; springs on either rim.
    L.cannon(122, G + 4, direction=1, cool_down=2.6)
    L.spring(125, G + 4, 1.5)
    # Spikes two tiles down between the rims, not a pit whose floor lay under the bottom
    # of the view: the bunny sees what the spring has to throw it over.
    L.trench(127, 136, G + 2)
    L.ground(137, 150, G + 4)
    L.cannon(150, G + 4, direction=-1, cool_down=2.3)
    L.arc("carrot", 126, G + 7, [1, 2, 2, 2, 1, 0])
    L.star(131, G + 10)
    L.crown(140, G + 8, 14)
    L.coins(138, 146, G + 4)
    L.ground(152, 231, G + 2)
    L.checkpoint(158, G + 2)

    # Last dunes: a cannon at the top of a slope, a spring at its foot.
    L.ground(170, 185, G + 5)
    L.cannon(185, G + 5, direction=-1, cool_down=2.0)
    L.spring(168, G + 2, 1.2)
    L.coins(171, 183, G + 5, step=2)
    L.arc("carrot", 187, G + 2, [3, 2, 1, 0])
    L.finish(210, G + 2)
    L.block(231, 231, G, 21)
    return L


if __name__ == "__main__":
    print(build().save())
