"""Level 31, "Fire tunnels" (caves): cannons down mine tunnels, wheels round the ferries.

Cannons sit in nooks at the far ends of low tunnels and fire back down them;
the bunny hops each fireball as it comes and jumps up out of the shaft
before the nook. Between the tunnels, a pit and a spike trench are crossed on
ferries with fire wheels turning round the ferry's path: low jumps only. The first tunnel is
short with a slow cannon; the last is long, with spike strips in its floor.
"""
from levelkit import Level


def tunnel(L, x0, x1, floor, cool_down):
    """A tunnel three tiles high from x0 to x1 on `floor`, a cannon in a nook at its
    end firing back down it, and a shaft before the nook up to a ledge over it."""
    L.block(x0, x1 - 5, floor + 3, L.H - 1)
    L.cannon(x1, floor, direction=-1, cool_down=cool_down)
    L.block(x1, x1, floor + 1, floor + 2)


def build():
    L = Level(31, world=4, width=232, height=22, title="Fire tunnels")
    L.floor_tag = True
    G = 3
    F = G + 3
    L.ground(0, 231, G)
    L.block(0, 0, G, 21)
    L.start(3, G)
    L.sign(7, G, "Fire tunnels", "Cannons fire down the tunnels. Hop over each fireball as it comes.")
    L.coins(9, 12, G)

    # A short tunnel with a slow cannon, then up the shaft before its nook.
    L.ground(31, 56, F)
    tunnel(L, 17, 30, G, 3.0)
    L.carrots(18, 24, G, step=2)
    L.star(29, G + 4)
    L.coins(32, 36, F)
    L.checkpoint(48, F)

    # A ferry over a pit with a fire wheel turning round its path: jump low.
    L.pit(57, 66)
    L.moving(59, F - 1, 3, 3, 0, speed=30)
    L.fire_wheel(62, F + 5, arms=2, length=3, speed=70)
    L.arc("carrot", 57, F, [1, 1, 1])
    L.coins(60, 64, F + 1, step=2)
    L.ground(67, 231, F)
    # A step on the far rim: a bunny turned back in the tunnel meets its face, not the pit.
    L.ground(67, 69, F + 1)
    L.checkpoint(72, F)
    L.cage(76, F)

    # A long tunnel; a star waits in a crack of its roof.
    L.ground(113, 231, F + 3)
    tunnel(L, 81, 112, F, 2.2)
    L.clear(95, 96, F + 3, F + 3)
    L.star(95, F + 3)
    L.carrots(83, 93, F, step=2)
    L.carrots(98, 108, F, step=2)
    L.coins(114, 118, F + 3)
    L.checkpoint(121, F + 3)

    # Two ferries over a wide trench, an island between them, wheels turning each way; the
    # trench's spikes are in view from the ferries, where a pit's floor was not.
    H2 = F + 3
    L.trench(126, 151, G + 1)
    L.moving(128, H2 - 1, 3, 3, 0, speed=30)
    L.fire_wheel(131, H2 + 5, arms=2, length=3, speed=75)
    L.ground(136, 140, H2)
    L.star(138, H2 + 4)
    L.moving(143, H2 - 1, 3, 3, 0, speed=35)
    L.fire_wheel(146, H2 + 5, arms=2, length=3, speed=75, direction=-1)
    L.coins(137, 139, H2)
    L.arc("carrot", 126, H2, [1, 1, 1])
    L.coin(138, H2 + 8)
    L.ground(152, 231, H2)
    L.ground(152, 154, H2 + 1)
    L.checkpoint(160, H2)

    # The last tunnel is long, with spike strips in its floor.
    tunnel(L, 165, 200, H2, 2.0)
    L.spikes(175, 175, H2)
    L.spikes(186, 187, H2)
    L.carrots(167, 173, H2, step=2)
    L.carrots(178, 184, H2, step=2)
    L.carrots(190, 196, H2, step=2)
    L.ground(201, 231, H2 + 3)
    L.coins(203, 207, H2 + 3)
    L.arc("carrot", 209, H2 + 3, [1, 2, 2, 1])
    L.finish(218, H2 + 3)
    L.block(231, 231, G, 21)
    L.block(0, 231, 20, 21)
    return L


if __name__ == "__main__":
    print(build().save())
