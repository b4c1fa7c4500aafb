"""Level 48, "The guard" (castle world): armoured worms and crawlers.

The castle's guards take two or three stomps, and every stomp gives the
bunny its double jump back, so a bounce off a guard carries the bunny on.
The level shows one slow guard on flat stone first, then a guard on a board
over a pit with a star high over it, crawlers round stepping stones over a
spike bed, a stair of ledges with a guard on each, and a long board over
spikes with two guards, one above the other, and the last star past their
boards in reach of a bounce off the upper guard.
"""
from levelkit import Level


def build():
    L = Level(48, world=6, width=236, height=24, title="The guard")
    G = 3
    L.ground(0, 235, G)
    L.block(0, 0, G, 23)
    L.start(3, G)
    L.sign(7, G, "Armoured guards", "Guards in armour take more than one stomp. Every stomp gives you your double jump back.")
    L.coins(10, 13, G)

    # One slow guard on flat stone, coins over it for the bounce. It walks away from the
    # bunny, so the bunny gains on it slowly and a jump a little early or late still lands on it.
    L.worm(24, G, facing="Right", speed=20, health=2, damage=1)
    L.arc("coin", 19, G + 1, [1, 3, 4, 5, 5, 4, 3])
    L.carrots(28, 32, G)

    # A guard on a board over a pit; the star high over it.
    L.pit(37, 52)
    L.oneway(37, 52, G + 2)
    L.worm(47, G + 3, speed=25, health=2, damage=1)
    L.carrots(38, 42, G + 3)
    L.star(46, G + 8)
    L.coins(55, 59, G)
    L.checkpoint(62, G)

    # Stepping stones over a spike bed, a crawler round every other one: a stomp on
    # it gives the double jump back for the coin over the next gap.
    L.spikes(68, 93, G)
    for x, top, guard in ((70, G + 2, False), (76, G + 3, True), (82, G + 2, False), (88, G + 2, True)):
        L.block(x, x + 2, top - 1, top - 1)
        if guard:
            L.crawler(x + 1, top, direction=-1, speed=25)
        L.arc("carrot", x, top, [1, 1, 1])
    L.coin(80, G + 9)
    L.ground(94, 100, G + 2)
    L.coins(94, 99, G + 2)
    L.checkpoint(97, G + 2)

    # A stair of ledges, a guard on each; the cage on the top one.
    L.ground(101, 108, G + 4)
    L.worm(107, G + 4, speed=25, health=2, damage=1)
    L.ground(109, 116, G + 6)
    L.worm(114, G + 6, speed=25, health=2, damage=1)
    L.ground(117, 128, G + 8)
    L.worm(127, G + 8, speed=20, health=3, damage=1)
    L.star(115, G + 11)
    L.carrots(102, 104, G + 4)
    L.carrots(110, 112, G + 6)
    L.cage(119, G + 8)
    L.arc("coin", 129, G + 8, [1, 0, -1, -2, -3, -4])
    L.ground(129, 235, G + 2)
    L.checkpoint(138, G + 2)

    # A long board over spikes with a guard, another on the board above it; a bounce
    # off the upper one (and the double jump it gives back) reaches the star past its end.
    L.spikes(144, 172, G + 2)
    L.oneway(144, 172, G + 4)
    L.oneway(152, 164, G + 8)
    L.worm(150, G + 5, speed=25, health=2, damage=1)
    L.worm(162, G + 9, speed=25, health=2, damage=1)
    L.carrots(145, 148, G + 5)
    L.coins(153, 160, G + 9)
    L.star(166, G + 14)
    L.carrots(166, 171, G + 5)
    L.coins(176, 181, G + 2)
    L.worm(190, G + 2, speed=20, health=3, damage=1)
    L.arc("carrot", 185, G + 3, [1, 3, 4, 5, 5, 4, 3])
    L.coins(198, 203, G + 2)
    L.finish(218, G + 2)
    L.block(235, 235, G, 23)
    return L


if __name__ == "__main__":
    print(build().save())
