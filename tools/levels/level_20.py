"""Level 20, "Snow patrol" (snow): worms and crawlers on boards and ice.

Worms patrol the frosted boards and crawlers circle the ice blocks. The
level shows one slow worm on flat snow first, then a worm on a board over a
pit, a crawler round a block above the way (a coin over it for the bold),
worms on rising ledges, and a last spike bed crossed on two boards, a worm on
the first and a crawler round the pillar between them.
"""
from levelkit import Level


def build():
    L = Level(20, world=3, width=220, height=22, title="Snow patrol")
    L.floor_tag = True
    G = 3
    L.ground(0, 219, G)
    L.block(0, 0, G, 21)
    L.start(3, G)
    L.sign(7, G, "Snow worms", "Land on a worm to knock it out. Mind the crawlers on the ice.")
    L.coins(9, 12, G)

    # A slow worm on flat snow.
    L.worm(22, G, speed=25)
    L.arc("coin", 17, G, [1, 2, 3, 3, 2])
    L.carrots(25, 28, G)

    # A board over a pit with a worm walking on it.
    L.pit(33, 44)
    L.oneway(33, 44, G + 2)
    L.worm(40, G + 3, speed=30)
    L.carrots(34, 37, G + 3)
    L.star(42, G + 6)
    L.coins(46, 50, G)
    L.checkpoint(53, G)

    # A crawler round an ice block over the way: run under, or hop over for the coins.
    L.block(60, 64, G + 3, G + 3)
    L.crawler(61, G + 4, direction=1, speed=30)
    L.coins(59, 65, G + 6)
    L.carrots(57, 58, G)
    L.carrots(66, 67, G)

    # Rising ledges with a worm on each; the second star over the top one.
    L.ground(72, 79, G + 2)
    L.worm(76, G + 2, facing="Right", speed=30)
    L.ground(80, 87, G + 4)
    L.worm(84, G + 4, speed=30)
    L.star(87, G + 8)
    L.carrots(73, 75, G + 2)
    L.coins(81, 83, G + 4)
    L.arc("carrot", 88, G + 4, [0, -1, -2, -3])
    L.cage(96, G)
    L.checkpoint(104, G)

    # A crawler round a pillar, spikes behind it.
    # Two tiles high: a jump and a double jump clear it and its crawler with time to spare.
    L.ground(112, 113, G + 2)
    L.crawler(112, G + 2, direction=1)
    L.spikes(117, 118, G)
    L.arc("carrot", 109, G + 1, [1, 2, 3, 4, 4, 3, 2])
    L.arc("coin", 116, G + 1, [1, 2, 2, 1])
    L.checkpoint(124, G)

    # The spike bed: a board with a worm, a crawler's pillar, a second board.
    L.spikes(130, 160, G)
    L.oneway(130, 138, G + 2)
    L.worm(135, G + 3, speed=30)
    L.ground(142, 143, G + 4)
    L.crawler(142, G + 4, direction=-1, speed=30)
    L.oneway(147, 156, G + 2)
    L.worm(172, G + 1, speed=30)
    L.coin(66, G + 7)
    L.star(155, G + 5)
    L.carrots(131, 134, G + 3)
    L.carrots(148, 151, G + 3)
    L.ground(161, 219, G + 1)
    L.coins(164, 172, G + 1)
    L.arc("carrot", 178, G + 1, [1, 2, 2, 1])
    L.coins(186, 192, G + 1)
    L.finish(205, G + 1)
    L.block(219, 219, G, 21)
    return L


if __name__ == "__main__":
    print(build().save())
