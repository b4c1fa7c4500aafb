"""Level 17, "Thin ice" (snow): ice ledges that crack and fall.

A ledge of ice holds the bunny for a moment and then drops; the running
bunny never stands still on one, so the way across is a rhythm of hops. The
level shows three ledges over solid snow first, then a short pit, a climb
up a cliff over spikes, a long pit with a crown above the chain, spikes
under an icy ceiling and a last climb to a star.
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
    L.pit(35, 45)
    L.falling(37, G + 1)
    L.falling(41, G + 1)
    L.arc("coin", 35, G + 2, [0, 1, 1, 1, 2, 2, 1, 1, 1, 0])
    L.coins(48, 51, G)
    L.checkpoint(54, G)

    # Up a cliff over spikes, ledge by ledge.
    L.spikes(62, 74, G)
    L.falling(63, G + 1)
    L.falling(67, G + 3)
    L.falling(71, G + 5)
    L.ground(75, 92, G + 5)
    L.carrot(63, G + 2)
    L.carrot(67, G + 4)
    L.carrot(71, G + 6)
    L.star(68, G + 6)
    L.coins(77, 81, G + 5)
    L.cage(85, G + 5)
    L.coins(89, 91, G + 5)
    L.arc("carrot", 93, G + 4, [0, -1, -2, -3])
    L.checkpoint(100, G)

    # A long pit: a chain of ledges at changing heights; a crown high over the middle.
    L.pit(106, 135)
    # The ledge after the high one is long: a double jump for the crown lands on it.
    for x, h, w in ((107, 1, 2), (112, 2, 2), (117, 1, 2), (122, 3, 2), (127, 2, 4), (133, 1, 2)):
        L.falling(x, G + h, w)
        L.carrot(x, G + h + 1)
    L.crown(124, G + 7, 17)
    L.coins(108, 134, G + 5, step=4)
    L.coins(139, 144, G)
    L.checkpoint(148, G)

    # Spikes under an icy ceiling: icicles above, small hops below.
    L.block(158, 178, G + 3, G + 6)
    L.spikes(162, 163, G)
    L.spikes(168, 169, G)
    L.spikes(174, 175, G)
    L.carrots(159, 161, G)
    L.carrots(165, 167, G)
    L.carrots(171, 173, G)
    L.coins(179, 182, G)

    # A last climb to the third star.
    L.falling(186, G + 2)
    L.falling(190, G + 4)
    L.star(190, G + 6)
    L.ground(194, 221, G + 2)
    L.arc("carrot", 194, G + 3, [0, 0, 1, 1, 0, 0])
    L.coins(201, 207, G + 2)
    L.finish(212, G + 2)
    L.block(221, 221, G, 21)
    return L


if __name__ == "__main__":
    print(build().save())
