"""Level 10, "Mirage gates" (desert): portals.

A bunny that runs into a portal comes out of its twin further on, running
the twin's way with a small kick up. The level shows a pair on flat sand
first, then gates through walls no jump clears, a gate that lets out high on
a ledge, gates over spikes and a chain of them across a long pit.
"""
from levelkit import Level


def build():
    L = Level(10, world=2, width=300, height=22, title="Mirage gates")
    G = 3
    L.ground(0, 299, G)
    L.block(0, 0, G, 21)
    L.start(3, G)
    L.sign(7, G, "Portals", "Run into a portal: you come out of its twin.")
    L.coins(9, 12, G)

    # A pair on flat sand: in at 16, out at 24, a star right where the bunny comes out.
    L.portals((16, G), (24, G))
    L.carrots(18, 22, G + 3)
    L.star(27, G + 1)
    L.coins(29, 33, G)

    # A wall eight tiles tall: the gate in front of it lets out behind it.
    L.ground(40, 43, G + 8)
    L.portals((37, G), (46, G))
    L.arc("coin", 47, G, [1, 2, 2, 1])
    L.cage(52, G)
    L.carrots(55, 58, G)
    L.checkpoint(61, G)

    # A gate that lets out high on a ledge; coins on the ledge, carrots below it off the line.
    L.portals((67, G), (74, G + 6))
    # The ledge ends well before the spikes, so they are in view before the hop over them.
    L.block(72, 81, G + 5, G + 5)
    L.coins(75, 79, G + 6)
    L.carrot(80, G + 7)
    L.carrots(72, 80, G)
    L.arc("coin", 82, G + 5, [1, 0, -1, -2, -3])

    # Spikes in front of a gate: hop them into the portal, come out past the next bed of spikes.
    L.spikes(93, 95, G)
    L.portals((98, G), (110, G))
    L.spikes(100, 107, G)
    L.arc("carrot", 93, G + 1, [1, 2, 1])
    L.arc("coin", 111, G, [1, 2, 3, 2, 1])
    L.checkpoint(120, G)

    # A long pit crossed by a chain of gates on islands; a star high over the middle island.
    L.coins(123, 127, G)
    L.pit(131, 168)
    L.portals((129, G), (136, G + 2))
    L.ground(135, 140, G + 2)
    L.carrots(137, 139, G + 2)
    L.portals((140, G + 2), (149, G + 3))
    L.ground(148, 157, G + 3)
    L.star(153, G + 6)
    L.portals((157, G + 3), (164, G + 2))
    L.ground(163, 168, G + 2)
    L.coins(165, 167, G + 2)
    L.ground(169, 299, G)
    L.checkpoint(174, G)

    # Last: a gate back over a wall, then the flag.
    L.ground(184, 187, G + 7)
    L.portals((181, G), (190, G))
    L.carrots(191, 196, G)
    L.arc("coin", 198, G, [1, 2, 3, 3, 2, 1])
    L.checkpoint(204, G)

    # A gate that sends the bunny back along a high shelf; the shelf's end wall turns it
    # round, and the gate it came out of, awake again, sends it on.
    L.block(212, 228, G + 5, G + 5)
    L.block(211, 211, G + 6, G + 9)
    L.portals((234, G), (226, G + 6), a_exit=1, b_exit=-1)
    L.carrots(214, 224, G + 6)
    L.star(216, G + 8)
    L.coins(212, 230, G, step=2)

    # A flower where the gate lets the bunny out for good: the shelf's loop is not played again.
    L.checkpoint(238, G)

    # Spike beds to hop, and a last gate over a wall to the flag.
    L.spikes(242, 243, G)
    L.spikes(249, 250, G)
    L.arc("carrot", 241, G, [1, 2, 2, 1])
    L.arc("coin", 248, G, [1, 2, 2, 1])
    L.ground(260, 263, G + 7)
    L.portals((257, G), (266, G))
    L.coins(267, 272, G)
    L.finish(284, G)
    L.block(299, 299, G, 21)
    return L


if __name__ == "__main__":
    print(build().save())
