"""Level 45, "Tower climbs" (castle world): wall ladders, crawlers and dropping planks.

The bunny climbs the keep's towers by the iron ladders on their walls and
crosses between them on planks that drop away under its feet, with crawlers
going round the stones on the way. A short ladder up a low wall and a
crawler on a pillar show the pieces first; then planks over a pit to a tall
ladder, planks down from the second tower with the crown high over a gap,
a ladder up from a narrow tower top to a crawler's stone, and last a long
chain of planks down past a floating stone with a crawler, to the ladder
up the flag's tower. Every tower foot has a low parapet, so a bunny that
misses a ladder turns and tries again instead of running off the edge.
"""
from levelkit import Level


def build():
    L = Level(45, world=6, width=220, height=26, title="Tower climbs")
    G = 3
    TOP = 25
    L.ground(0, 219, G)
    L.block(0, 0, G, TOP)
    L.start(3, G)
    L.sign(7, G, "Wall ladders", "Run into a ladder on a wall and hold up to climb it.")
    L.coins(9, 12, G)

    # A short ladder up a low wall; a crawler round a pillar on the walk above.
    L.wall_ladder(17, G, G + 3)
    L.carrot(17, G + 2)
    L.ground(18, 34, G + 4)
    L.ground(25, 26, G + 5)
    L.crawler(25, G + 5, direction=1, speed=30)
    L.star(25, G + 8)
    L.coins(19, 23, G + 4)
    L.carrots(28, 33, G + 4)
    L.arc("coin", 35, G + 3, [0, -1, -2])

    # Planks over a spiked trench to a tall ladder; the low wall past it keeps a bunny
    # that misses the ladder off the edge. Between the towers the spikes lie a tile or
    # two under the planks, stepping down with them, so a bunny up on a tower or a
    # plank sees what a missed jump lands on.
    L.trench(40, 53, G - 1)
    L.falling(41, G + 1, w=3)
    L.falling(46, G + 2, w=3)
    L.falling(51, G + 1)
    L.block(54, 54, G, G)
    L.carrots(41, 43, G + 1)
    L.carrots(46, 48, G + 2)
    L.carrots(51, 52, G + 1)
    L.wall_ladder(58, G, G + 8)
    L.carrot(58, G + 4)
    L.carrot(58, G + 6)
    L.ground(59, 72, G + 9)
    L.decorate(72, G + 9, "deco_lamp")
    L.checkpoint(61, G + 9)
    L.ground(66, 67, G + 11)
    L.crawler(66, G + 11, direction=1, speed=30)
    L.star(67, G + 13)
    L.coins(68, 71, G + 9)

    # Planks down from the second tower; the crown high over the second gap.
    for x0, x1, floor in ((73, 78, G + 7), (79, 83, G + 6), (84, 88, G + 5), (89, 95, G + 4)):
        L.trench(x0, x1, floor)
    L.falling(75, G + 9)
    L.falling(80, G + 8)
    L.falling(85, G + 7)
    L.falling(90, G + 6)
    L.crown(83, G + 12, 3)
    L.coins(75, 76, G + 9)
    L.coins(80, 81, G + 8)
    L.coins(85, 86, G + 7)
    L.coins(90, 91, G + 6)

    # A narrow tower top with a parapet, its ladder up to a crawler's stone and a cage.
    L.ground(96, 104, G + 5)
    L.block(96, 96, G + 5, G + 5)
    L.carrots(97, 103, G + 5)
    L.checkpoint(99, G + 5)
    L.wall_ladder(104, G + 5, G + 12)
    L.carrot(104, G + 8)
    L.carrot(104, G + 10)
    L.ground(105, 120, G + 13)
    L.decorate(120, G + 13, "deco_lamp")
    L.block(110, 112, G + 16, G + 16)
    L.crawler(110, G + 17, direction=1, speed=30)
    L.coins(107, 109, G + 13)
    L.checkpoint(118, G + 13)
    L.cage(115, G + 13)

    # A long chain of planks down past a floating stone with a crawler.
    for x0, x1, floor in ((121, 125, G + 10), (126, 130, G + 8), (131, 135, G + 7),
                          (136, 140, G + 3), (141, 146, G + 4), (147, 151, G + 3)):
        L.trench(x0, x1, floor)
    L.falling(123, G + 12)
    L.falling(128, G + 10)
    L.falling(133, G + 8)
    L.block(137, 139, G + 6, G + 6)
    L.crawler(137, G + 7, direction=-1, speed=30)
    L.falling(143, G + 6)
    L.falling(148, G + 5)
    L.star(138, G + 10)
    L.coins(123, 124, G + 12)
    L.carrots(128, 129, G + 10)
    L.coins(133, 134, G + 8)
    L.carrots(143, 144, G + 6)
    L.coins(148, 149, G + 5)
    L.ground(152, 164, G + 4)
    L.block(152, 152, G + 4, G + 4)
    L.checkpoint(155, G + 4)

    # The ladder up the flag's tower.
    L.wall_ladder(164, G + 4, G + 10)
    L.carrot(164, G + 7)
    L.ground(165, 219, G + 11)
    L.arc("carrot", 168, G + 11, [1, 2, 2, 1])
    L.coins(175, 181, G + 11)
    L.finish(198, G + 11)
    L.block(219, 219, G, TOP)
    return L


if __name__ == "__main__":
    print(build().save())
