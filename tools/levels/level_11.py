"""Level 11, "Crumbling bricks" (desert): breakable blocks.

Old bricks give way when the bunny jumps into them from below; standing on
them is safe. The level shows a low row of them over open sand, then
ceilings that hide a second floor, a chimney capped with bricks and
crumbling bridges over spikes.
"""
from levelkit import Level


def bricks(L, x0, x1, y):
    for x in range(x0, x1 + 1):
        L.breakable(x, y)


def build():
    L = Level(11, world=2, width=232, height=24, title="Crumbling bricks")
    G = 3
    L.ground(0, 231, G)
    L.block(0, 0, G, 23)
    L.start(3, G)
    L.sign(7, G, "Old bricks", "Jump into a cracked brick from below to break it.")
    L.coins(9, 12, G)

    # A low row of bricks over open sand, coins on top for the bunny that breaks through.
    bricks(L, 16, 23, G + 2)
    L.coins(17, 22, G + 4)
    L.carrots(26, 30, G)

    # A ceiling of bricks under a second floor: break through and jump up onto it.
    L.block(34, 37, G + 2, G + 2)
    bricks(L, 38, 42, G + 2)
    L.block(43, 60, G + 2, G + 2)
    L.star(50, G + 4)
    L.coins(45, 58, G + 3)
    L.carrots(40, 55, G)
    L.ground(61, 70, G + 3)
    L.arc("carrot", 61, G + 3, [1, 1, 1, 0])
    L.checkpoint(74, G)

    # A chimney with a brick lid: wall-jump up, break the lid, out over the wall.
    # A doorway four tiles high into it, and a chimney of eight: a few kicks, not many.
    L.block(82, 82, G + 4, G + 8)
    bricks(L, 83, 85, G + 6)
    L.ground(86, 95, G + 8)
    L.carrot(84, G + 4)
    L.star(84, G + 7)
    L.coins(87, 94, G + 8)
    L.ground(96, 110, G + 5)
    L.arc("coin", 96, G + 6, [1, 2, 2, 1])
    L.ground(111, 231, G)
    L.checkpoint(116, G)

    # Spikes under a brick ceiling hung from the rock: no way over the top, and a double
    # jump breaks a brick and stops dead over the spikes. The bricks hang three tiles over
    # the sand, so a held jump passes under them; one spike each, cleared with room either side.
    L.block(120, 142, G + 5, G + 9)
    bricks(L, 121, 141, G + 4)
    L.spikes(125, 125, G)
    L.spikes(131, 131, G)
    L.spikes(137, 137, G)
    L.arc("carrot", 123, G, [1, 2, 2, 1])
    L.arc("carrot", 129, G, [1, 2, 2, 1])
    L.arc("carrot", 135, G, [1, 2, 2, 1])
    L.coins(126, 128, G)
    L.coins(132, 134, G)
    L.cage(144, G)
    L.checkpoint(150, G)

    # Two shelves of bricks, one above the other: break the lower to take the star between them.
    bricks(L, 158, 162, G + 2)
    bricks(L, 158, 162, G + 6)
    L.block(163, 170, G + 2, G + 2)
    L.star(160, G + 3)   # just over the lower shelf: the jump through its broken brick takes it
    L.coins(158, 162, G + 8)
    L.carrots(164, 170, G + 3)
    L.arc("coin", 172, G + 3, [0, -1, -2])
    L.coins(176, 182, G)
    L.arc("carrot", 186, G, [1, 2, 2, 1])
    L.finish(212, G)
    L.block(231, 231, G, 23)
    return L


if __name__ == "__main__":
    print(build().save())
