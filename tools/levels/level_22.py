"""Level 22, "Frost gates" (snow): levers, doors and portals among the ice.

The desert's gates come back on the snow, mixed with the snow's own devices:
a portal up onto an ice ledge where a lever opens a door below, falling
ledges over a pit to a lever, a spring up to a lever on a high ledge (a
coin high over it), and a spike bed with a portal on an island (or falling
ledges past it, for a bunny that jumps the portal) before the last lever and
door, and a last portal up to the lever of the flag's door.
"""
from levelkit import Level


def build():
    L = Level(22, world=3, width=258, height=22, title="Frost gates")
    # The camera looks further ahead than the kit's 80: the high ledge's wall behind the
    # spring and the door under the first ledge come into view before the jumps they ask for.
    L.look_ahead = 100
    G = 3
    L.ground(0, 257, G)
    L.block(0, 0, G, 21)
    L.start(3, G)
    L.sign(7, G, "Frost gates", "Portals carry you, levers open doors. Find the lever before its door.")
    L.coins(9, 12, G)

    # A portal up onto an ice ledge; the ledge's lever opens the door below.
    L.portals((20, G), (30, G + 5))
    L.ground(28, 40, G + 5)
    d = L.door(47, G)
    L.block(47, 47, G + 2, 21)
    L.lever(37, G + 5, d)
    L.coins(34, 36, G + 5)
    L.star(33, G + 7)
    L.carrots(41, 46, G)

    # Falling ledges over a pit to a ledge with a lever; its door after the drop.
    # Three-tile ledges and two-tile gaps, so a hop a little early or late still lands.
    L.pit(53, 64)
    L.falling(55, G + 1, 3)
    L.falling(60, G + 2, 3)
    L.star(61, G + 5)
    L.ground(65, 75, G + 3)
    d = L.door(84, G)
    L.block(84, 84, G + 2, 21)
    L.lever(71, G + 3, d)
    L.carrots(67, 69, G + 3)
    L.arc("coin", 76, G + 3, [0, -1, -2])
    L.checkpoint(90, G)

    # A spring up to a lever on a high ledge; the door waits below, a coin high above.
    L.spring(98, G, 1.5)
    L.ground(101, 109, G + 7)
    d = L.door(118, G)
    L.block(118, 118, G + 2, 21)
    L.lever(106, G + 7, d)
    L.coin(108, G + 10)
    L.arc("carrot", 99, G + 4, [1, 2, 3])
    L.coins(102, 104, G + 7)
    L.carrots(110, 116, G)
    L.cage(122, G)
    L.checkpoint(129, G)

    # A spike bed: a portal on an island takes the bunny over it; past the portal,
    # for a bunny that jumps it, falling ledges with carrots.
    L.spikes(134, 152, G)
    L.ground(138, 140, G + 2)
    L.portals((139, G + 2), (156, G + 2))
    L.falling(144, G + 3)
    L.falling(149, G + 3)
    L.carrots(144, 145, G + 4)
    L.carrots(149, 150, G + 4)
    L.arc("carrot", 135, G + 2, [0, 1, 2])
    L.ground(153, 257, G + 2)
    L.checkpoint(160, G + 2)   # past the spike bed: the flag's gates start from here
    d = L.door(179, G + 2)
    L.block(179, 179, G + 4, 21)
    L.lever(168, G + 2, d)
    L.star(186, G + 5)
    L.coins(170, 172, G + 2)
    L.carrots(163, 166, G + 2)
    L.coins(181, 184, G + 2)

    # Last gate: a portal up onto a ledge whose lever opens the flag's door.
    L.portals((192, G + 2), (201, G + 7))
    L.ground(199, 207, G + 7)
    d = L.door(215, G + 2)
    L.block(215, 215, G + 4, 21)
    L.lever(204, G + 7, d)
    L.coins(188, 190, G + 2)
    L.carrots(208, 214, G + 2)
    L.arc("carrot", 222, G + 2, [1, 2, 2, 1])
    L.coins(230, 236, G + 2)
    L.finish(244, G + 2)
    L.block(257, 257, G, 21)
    return L


if __name__ == "__main__":
    print(build().save())
