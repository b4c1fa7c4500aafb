"""Level 17, "Thin ice" (snow): ice ledges that crack and fall.

A ledge of ice holds the bunny for a moment and then drops; the running
bunny never stands still on one, so the way across is a rhythm of hops. The
level shows three ledges over solid snow first, then a short pit, a climb
up a cliff over spikes, a long spike bed with a crown above the chain, spikes
under an icy ceiling and a last climb to a star (the flag on the snow
below it, so a bunny that misses the ledges still runs home).
"""
from levelkit import Level


def build():
    L = Level(17, world=3, width=222, height=22, title="Thin ice")
    G = 3
    L.ground(0, 221, G)
    L.block(0, 0, G, 21)
    L.start(3, G)
    L.sign(7, G, "Thin ice", "Ice ledges crack and fall soon after you land. Keep hopping.")
    L.coins(9, 12, G)

    # Over solid snow: three ledges that fall, nothing to fear below them.
    L.falling(16, G + 2)
    L.falling(21, G + 3)
    L.falling(26, G + 2)
    L.carrots(16, 17, G + 2)
    L.carrots(21, 22, G + 3)
    L.carrots(26, 27, G + 2)
    L.star(22, G + 6)
    L.coins(29, 32, G)

    # A short pit: two ledges, one hop each.
    L.pit(35, 44)   # two-tile gaps either side of each ledge
    L.falling(37, G + 1)
    L.falling(41, G + 1)
    L.arc("coin", 35, G + 2, [0, 1, 1, 1, 2, 2, 1, 1, 1, 0])
    L.coins(48, 51, G)
    L.checkpoint(54, G)

    # Up a cliff over spikes, ledge by ledge.
    L.spikes(62, 74, G)
    # Four ledges of three tiles side by side, a tile up each: a stair, a hop from one to
    # the next, and a hop a little early or late still lands on a step.
    L.falling(63, G + 1, 3)
    L.falling(66, G + 2, 3)
    L.falling(69, G + 3, 3)
    L.falling(72, G + 4, 3)
    L.ground(75, 92, G + 5)
    L.carrot(63, G + 2)
    L.carrot(66, G + 3)
    L.carrot(69, G + 4)
    L.carrot(72, G + 5)
    L.star(68, G + 6)
    L.coins(77, 81, G + 5)
    L.cage(85, G + 5)
    L.coins(89, 91, G + 5)
    L.arc("carrot", 93, G + 4, [0, -1, -2, -3])
    L.checkpoint(100, G)

    # A long spike bed: a chain of ledges at changing heights; a crown high over the middle.
    # The spikes lie on the snow just under the ledges, where a bunny on the chain sees
    # them (a pit's floor lay under the bottom of the view).
    L.spikes(106, 132, G)   # the last ledge stands over the snow
    # The ledge after the crown's is long: a double jump for the crown lands on it.
    # Three tiles a ledge, two-tile gaps: a hop a little early or late still lands.
    # No step between them is more than a tile up: a held jump makes each with room.
    for x, h, w in ((107, 1, 3), (112, 2, 3), (117, 1, 3), (122, 2, 3), (127, 2, 4), (133, 1, 2)):
        L.falling(x, G + h, w)
        L.carrot(x, G + h + 1)
    L.crown(124, G + 6, 17)
    L.coins(108, 134, G + 5, step=4)
    L.coins(139, 144, G)
    L.checkpoint(148, G)

    # Spikes under an icy ceiling: icicles above, small hops below.
    L.block(158, 178, G + 3, G + 6)
    # One spike each: a small hop clears it with room either side.
    L.spikes(162, 162, G)
    L.spikes(168, 168, G)
    L.spikes(174, 174, G)
    L.carrots(159, 161, G)
    L.carrots(165, 167, G)
    L.carrots(171, 173, G)
    L.coins(179, 182, G)

    # A last climb to the third star.
    L.falling(186, G + 2)
    L.falling(190, G + 4)
    L.star(190, G + 6)
    # The flag stands on the snow: the ledges are the way to the star, and a bunny
    # that missed them still runs home.
    L.arc("carrot", 194, G + 1, [0, 0, 1, 1, 0, 0])
    L.coins(201, 207, G)
    L.finish(212, G)
    L.block(221, 221, G, 21)
    return L


if __name__ == "__main__":
    print(build().save())
