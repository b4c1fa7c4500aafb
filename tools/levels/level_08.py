"""Level 8, "Chick rescue" (forest): cages.

A chick is locked in each cage; the bunny frees it by landing on the cage,
and the cage's spring throws the bunny up again. The first cage stands on
the path with nothing else around it; later ones sit where the forest's
earlier dangers guard them: a worm's ledge, a moving platform over a pit,
a cannon's line of fire, a crawler's pillar and a spring's high perch.
"""
from levelkit import Level, T


def build():
    L = Level(8, world=1, width=214, height=20, title="Chick rescue")
    G = 3
    L.look_ahead = 112                      # a long look ahead: the spring's perch and the gaps after it come into view sooner
    L.ground(0, 213, G)
    L.block(0, 0, G, 19)
    L.start(3, G)
    L.sign(7, G, "Cages", "A chick is locked in the cage. Land on top of it to set the chick free.")
    L.coins(9, 10, G)

    # The first cage, alone on the path: jump, come down on it, bounce off. It stands well
    # before the worm's ledge, so the bounce lands on the path and the ledge is a jump of its own.
    L.arc("coin", 10, G, [1, 2, 2])
    L.cage(13, G)
    L.arc("carrot", 15, G, [2, 1, 0, 0])

    # A worm walks the ledge in front of the second cage.
    L.ground(24, 35, G + 2)
    L.arc("coin", 21, G, [1, 2, 3])
    L.worm(29, G + 2, speed=30)
    L.carrots(25, 27, G + 2)
    L.cage(33, G + 2)

    # A pit with a moving platform; the cage waits on the island behind it, a star above the pit.
    L.pit(36, 45)
    L.moving(38, G + 1, 3, 2, 0, speed=35)  # three tiles wide: a jump on or off a little early or late still lands
    L.arc("carrot", 36, G + 3, [0, 1, 1, 1])
    L.star(44, G + 5)
    L.ground(46, 52, G + 1)
    L.cage(48, G + 1)
    L.coins(50, 52, G + 1)
    L.checkpoint(56, G)

    # A cannon on a long ledge fires along it: hop its fireballs, free the chick halfway.
    L.coins(58, 61, G)
    L.ground(64, 86, G + 3)
    L.arc("coin", 61, G, [1, 2, 3])
    L.carrots(66, 69, G + 3)
    L.cage(75, G + 3)
    L.carrots(79, 82, G + 3)
    L.cannon(86, G + 3, direction=-1, cool_down=2.5)
    L.star(73, G + 6)
    L.spikes(87, 89, G)                     # a spike bed below the ledge's end, in view from it (a pit's bottom was not)
    L.arc("carrot", 87, G + 2, [1, 1, 0])

    # A crawler circles a pillar with a cage on the ground behind it.
    L.ground(94, 95, G + 3)
    L.crawler(94, G + 3, direction=-1)
    L.coins(97, 99, G)
    L.cage(101, G)
    L.coins(104, 106, G)
    L.checkpoint(110, G)

    # A spring up to a high perch, a cage on it, and the crown high over the perch.
    L.spring(116, G, 1.5)                   # a strong spring two wide: its throw clears the perch's edge with room to spare
    L.spring(117, G, 1.5)
    L.arc("coin", 114, G, [1, 1, 2])
    L.ground(121, 130, G + 5)
    L.carrots(122, 124, G + 5)
    L.cage(127, G + 5)
    L.coins(128, 130, G + 7)
    L.crown(132, G + 8, 8)
    L.ground(131, 139, G + 5)               # the perch runs on under the crown (a gap there trapped a bunny that fell in)
    L.ground(140, 146, G + 3)               # no worm down here: the drop off the perch landed on it, a 1-frame hop
    L.carrots(141, 142, G + 3)
    L.checkpoint(144, G + 3)                # a flower past the perch: a miss on the platforms does not climb it again

    # Platforms over a long spike bed (in view from the ledge before it, where a pit's bottom
    # was not), each one meetable wherever it is; the last cage sits on a pillar in the middle.
    L.spikes(147, 170, G)
    L.moving(147, G + 2, 5, 1, 0, speed=40)  # five tiles wide and a one-tile run, touching the ledge at its near end
    L.ground(154, 156, G + 3)               # a tile over the platform (two was a held jump to the frame)
    L.cage(155, G + 3)
    L.star(156, G + 7)
    L.moving(159, G + 3, 2, 0, 3, speed=30)
    L.moving(163, G + 2, 3, 2, 0, speed=40)
    L.arc("carrot", 149, G + 4, [0, 1, 1, 1, 0])
    L.arc("coin", 171, G, [2, 1, 0])
    L.checkpoint(174, G)                    # past the long pit: a miss at the last worm does not play the platforms again
    # A last worm on the path, kept away from the flag where the bunny stops.
    L.worm(181, G, speed=30)
    L.carrots(179, 180, G + 1)
    L.coins(186, 192, G)
    L.finish(200, G)
    L.block(213, 213, G, 19)
    return L


if __name__ == "__main__":
    print(build().save())
