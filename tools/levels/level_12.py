"""Level 12, "Tomb doors" (desert): levers and doors.

A bunny running past a lever against the way it points throws it, and the
lever opens (or shuts) its door. The level shows a lever just before its
door, then a lever up on a ledge that must be reached before the door, a
lever that opens a door on the far side of a portal, and a lever that
shuts an open door, which must be jumped over.
"""
from levelkit import Level


def build():
    L = Level(12, world=2, width=230, height=22, title="Tomb doors")
    G = 3
    L.ground(0, 229, G)
    L.block(0, 0, G, 21)
    L.start(3, G)
    L.sign(7, G, "Levers", "Run past a lever to throw it: it opens its door.")
    L.coins(9, 12, G)

    # A lever just before its door; a wall over the door so that only the door lets through.
    d = L.door(24, G)
    L.block(24, 24, G + 2, 21)
    L.lever(17, G, d)
    L.carrots(19, 23, G)
    L.star(27, G + 2)
    L.coins(29, 33, G)

    # The lever waits up on a ledge: jump up to it, drop down before the door.
    L.block(40, 47, G + 3, G + 3)
    d = L.door(56, G)
    L.block(56, 56, G + 2, 21)
    L.lever(45, G + 4, d)
    L.coins(41, 44, G + 4)
    L.arc("carrot", 48, G + 3, [1, 0, -1, -2])
    L.carrots(40, 47, G)
    L.star(43, G + 7)
    L.checkpoint(62, G)

    # A lever in front of a portal opens a door far off, where the portal lets out.
    d = L.door(98, G)
    L.block(98, 98, G + 2, 21)
    L.lever(70, G, d)
    L.ground(76, 79, G + 8)
    L.portals((74, G), (88, G))
    L.coins(89, 96, G)
    L.carrots(82, 86, G)
    L.cage(101, G)
    L.arc("coin", 104, G, [1, 2, 2, 1])
    L.checkpoint(110, G)

    # An open door and a lever in the way that would shut it: jump the lever.
    d = L.door(128, G)
    L.block(128, 128, G + 2, 21)
    L.lever(122, G, d, open_at_start=True)
    L.arc("carrot", 120, G, [1, 2, 2, 2, 1])
    L.coins(130, 135, G)

    # Two levers for one door, both thrown on the way: the second shuts it again
    # unless the bunny takes the high road over it.
    L.ground(140, 150, G + 2)
    d = L.door(166, G)
    L.block(166, 166, G + 2, 21)
    L.lever(142, G + 2, d)
    L.block(154, 160, G + 4, G + 4)
    L.lever(157, G, d)
    L.star(157, G + 6)
    L.coins(154, 160, G + 5)
    L.carrots(151, 153, G)
    L.checkpoint(172, G)

    # Spikes between the last doors.
    L.spikes(180, 181, G)
    d = L.door(190, G)
    L.block(190, 190, G + 2, 21)
    L.lever(185, G, d)
    L.arc("coin", 179, G, [1, 2, 2, 1])
    L.carrots(192, 196, G)
    L.finish(212, G)
    L.block(229, 229, G, 21)
    return L


if __name__ == "__main__":
    print(build().save())
