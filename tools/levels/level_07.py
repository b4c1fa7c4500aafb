"""Level 7, "Creepy crawlies" (forest): enemies.

Worms walk their ground and turn at its edges; the bunny knocks one out by
landing on it and bounces off, while touching it from the side hurts. Wall
crawlers creep all the way round their block, so the bunny times its jump
to the moment the crawler is on the far side. The level starts with a
single worm on open ground, then worms on ledges, a bounce from worm to
worm, crawlers on pillars and floating blocks, and worms between spikes.
"""
from levelkit import Level, T


def build():
    L = Level(7, world=1, width=206, height=18, title="Creepy crawlies")
    L.floor_tag = True
    G = 3
    L.ground(0, 205, G)
    L.block(0, 0, G, 17)
    L.start(3, G)
    L.sign(7, G, "Worms", "Jump on a worm to knock it out. Touching it from the side hurts.")
    L.coins(9, 12, G)

    # One worm on open ground, coming towards the bunny.
    L.worm(20, G, speed=30)
    L.arc("coin", 16, G, [1, 2, 3, 3, 2])
    L.carrots(23, 25, G)

    # A worm patrols a ledge; a pit behind it.
    L.ground(29, 38, G + 2)
    L.arc("coin", 26, G, [1, 2, 3])
    L.worm(34, G + 2, speed=30)
    L.carrots(30, 32, G + 2)
    L.pit(39, 42)
    L.arc("carrot", 39, G + 3, [1, 1, 0, 0])

    # Two worms close together: bounce off the first onto the second, a star above.
    L.ground(43, 54, G)
    L.worm(47, G, facing="Right", speed=30)
    L.worm(51, G, speed=30)
    L.star(50, G + 5)
    L.coins(52, 54, G)
    L.checkpoint(58, G)

    # A crawler goes round a pillar: jump over while it is on the far side.
    L.coins(61, 63, G)
    L.ground(67, 68, G + 3)
    L.crawler(67, G + 3, direction=1)
    L.arc("carrot", 64, G + 1, [1, 2, 3, 4, 4, 3, 2])
    L.spikes(73, 74, G)
    L.arc("coin", 72, G + 1, [1, 2, 2, 1])

    # A moving platform over a pit, a worm waiting on the island.
    # The platform is three tiles wide over a gap of seven, so a jump onto it or off it
    # a little early or late still lands.
    L.pit(78, 84)
    L.moving(79, G + 1, 3, 2, 0, speed=35)
    L.arc("carrot", 78, G + 3, [0, 1, 1, 1])
    L.ground(85, 93, G + 1)
    L.worm(90, G + 1, speed=30)
    L.coins(87, 89, G + 1)

    # Steps up with a worm on each; the second star tops the climb.
    L.ground(94, 101, G + 3)
    L.worm(98, G + 3, facing="Right", speed=30)
    L.carrots(95, 97, G + 3)
    L.ground(102, 108, G + 5)
    L.worm(106, G + 5, speed=30)
    L.star(108, G + 9)
    L.coins(103, 105, G + 5)
    L.checkpoint(114, G)

    # A floating block with a crawler over the path; run under it, or hop over it for the coins.
    L.block(121, 124, G + 3, G + 3)
    L.crawler(122, G + 4, direction=1, speed=30)
    L.coins(120, 125, G + 6)
    L.carrots(118, 119, G)
    L.carrots(126, 127, G)

    # Worms walking between spike beds.
    L.ground(131, 140, G + 1)
    L.worm(136, G + 1, speed=30)
    L.spikes(141, 142, G)
    L.arc("coin", 140, G + 2, [1, 2, 2, 1])
    L.ground(144, 152, G + 1)
    L.worm(148, G + 1, facing="Right", speed=30)
    L.spikes(153, 155, G)
    L.arc("carrot", 152, G + 2, [1, 2, 2, 2, 1])

    # The last crawler circles a tall pillar; the crown waits above it and the star after.
    L.ground(162, 163, G + 3)
    L.crawler(162, G + 3, direction=-1, speed=30)
    L.crown(162, G + 7, 7)
    L.arc("coin", 158, G + 1, [1, 2, 3, 4])
    L.ground(168, 173, G + 1)               # a low mound: a hop onto it early or late still lands on it
    L.worm(171, G + 1, speed=30)
    L.star(166, G + 5)
    L.carrots(174, 177, G)
    L.coins(181, 187, G)
    L.finish(193, G)
    L.block(205, 205, G, 17)
    return L


if __name__ == "__main__":
    print(build().save())
