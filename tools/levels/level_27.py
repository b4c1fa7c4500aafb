"""Level 27, "Grub galleries" (caves): big grubs in the mine's low galleries.

The mine's grubs are tougher than the forest's: a big one takes two or three
stomps, and a bunny that lands on it bounces off for the next. Under a rock
ceiling there is no room to jump over them high, so the level shows a big
grub on open ground first, then grubs in a low gallery (a star in a nook of
its ceiling), a crawler round a boulder in a gallery, a dead end that turns
the bunny back past a grub, and grubs on boards over a spike bed.
"""
from levelkit import Level


def build():
    L = Level(27, world=4, width=210, height=22, title="Grub galleries")
    G = 3
    L.ground(0, 209, G)
    L.block(0, 0, G, 21)
    L.start(3, G)
    L.sign(7, G, "Big grubs", "Big grubs take two or three stomps. Land on one and bounce to hit it again.")
    L.coins(9, 12, G)

    # A big grub on open ground: two stomps, or hop clean over it.
    L.worm(24, G, speed=25, health=2, damage=1)
    L.arc("coin", 18, G + 1, [0, 1, 2, 2, 1, 0])
    L.carrots(28, 31, G)

    # A low gallery, four tiles high, with two grubs; a star in a nook of its ceiling.
    L.block(36, 72, G + 4, 21)
    L.clear(52, 53, G + 4, G + 5)
    L.worm(45, G, speed=25, health=2, damage=1)
    L.worm(62, G, facing="Right", speed=25, health=2, damage=1)
    L.star(52, G + 4)
    L.carrots(37, 41, G)
    L.coins(55, 59, G)
    L.carrots(66, 70, G)
    L.checkpoint(76, G)

    # A boulder in a gallery with a crawler going round it.
    L.block(84, 112, G + 5, 21)
    L.block(91, 93, G, G)
    L.crawler(92, G + 1, direction=1, speed=30, health=2, damage=1)
    L.arc("coin", 89, G + 1, [1, 2, 3, 3, 3, 3, 2, 1])
    L.block(102, 103, G, G)
    L.crawler(102, G + 1, direction=-1, speed=30, health=2, damage=1)
    L.star(103, G + 4)
    L.carrots(106, 110, G)
    L.checkpoint(116, G)

    # A dead end: the gallery turns the bunny back past its grub; boards lead up and out.
    L.block(120, 142, G + 9, 21)
    L.block(118, 120, G + 3, 21)
    L.block(143, 144, G, 21)
    L.worm(134, G, speed=25, health=3, damage=1)
    L.oneway(121, 126, G + 2)
    L.oneway(127, 142, G + 5)
    # Past the grub of three and up the boards, a checkpoint: a slip on the way out
    # of the dead end does not send the bunny back through it.
    L.checkpoint(135, G + 5)
    L.star(142, G)
    L.carrots(136, 140, G)
    L.coins(128, 132, G + 6)
    L.ground(145, 209, G)
    L.ground(143, 150, G + 6)
    L.cage(146, G + 6)
    L.block(143, 144, G + 9, 21)
    L.arc("carrot", 151, G + 5, [0, -1, -2, -3, -4])
    L.checkpoint(158, G)

    # A spike bed with a big grub on each board.
    L.spikes(163, 183, G)
    L.oneway(162, 170, G + 2)
    L.oneway(175, 184, G + 2)
    L.worm(167, G + 3, speed=25, health=2, damage=1)
    L.worm(180, G + 3, speed=25, health=3, damage=1)
    L.carrots(163, 165, G + 3)
    L.coins(176, 178, G + 3)
    L.coin(172, G + 5)
    L.coins(188, 192, G)
    L.finish(199, G)
    L.block(209, 209, G, 21)
    return L


if __name__ == "__main__":
    print(build().save())
