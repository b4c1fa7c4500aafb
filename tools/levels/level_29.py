"""Level 29, "Mine lifts" (caves): lifts in the mine's shafts, loose bricks overhead.

The mine's lifts are blocks and boards that ride up and down its shafts. A
bunny that misses one turns at the shaft's walls and tries again, and a lid
of loose bricks over a shaft breaks when it jumps into it from below. The
level shows a narrow shaft over a safe floor first, its lift riding up
under a lid of loose bricks (the cage on the ledge above), then block lifts
in a spike bed, and a last shaft with spikes at its foot, entered through a
window over a curb, a star at its top.
"""
from levelkit import Level


def build():
    L = Level(29, world=4, width=206, height=28, title="Mine lifts")
    G = 3
    L.ground(0, 205, G)
    L.ground(0, 40, G + 7)
    L.block(0, 0, G + 7, 27)
    L.start(3, G + 7)
    L.sign(7, G + 7, "Mine lifts",
           "Drop into a shaft and hop onto its lift: the walls keep you on it. Jump into loose bricks to break them.")
    L.coins(9, 12, G + 7)
    L.arc("carrot", 16, G + 7, [1, 2, 2, 1])
    L.coins(22, 30, G + 7, step=2)
    L.checkpoint(33, G + 7)

    # A narrow shaft over a safe floor: its lift rides up under a lid of loose bricks; out through the lid.
    L.ground(41, 43, G)
    L.block(36, 40, G + 9, 27)
    L.moving(41, G + 1, 3, 0, 10, speed=30)
    for x in range(41, 44):
        L.breakable(x, G + 14)
    L.ground(44, 70, G + 15)
    L.carrots(41, 43, G + 1)
    L.carrot(42, G + 7)
    L.star(42, G + 13)
    L.cage(49, G + 15)
    L.coins(53, 58, G + 15)
    L.checkpoint(60, G + 15)
    L.arc("carrot", 71, G + 14, [0, -1, -2, -4, -6, -8, -10])

    # Block lifts in a spike bed, each in reach of a jump wherever it rides.
    # The floor below the high ledge is long enough that a bunny jumping off its
    # end lands before the spikes, and on the checkpoint.
    L.ground(71, 87, G)
    L.checkpoint(82, G)
    L.spikes(88, 99, G)
    L.moving_block(89, G + 1, 2, 1, 0, 2, speed=25)
    L.moving_block(94, G + 2, 3, 1, 0, 2, speed=30)
    L.ground(100, 112, G + 4)
    L.star(92, G + 6)
    L.arc("coin", 85, G + 1, [1, 2, 2])
    L.carrots(94, 96, G + 5)
    L.coins(102, 110, G + 4, step=2)
    L.arc("carrot", 113, G + 3, [0, -1, -2, -3])
    L.checkpoint(118, G)

    # The last shaft: spikes at its foot, a window over a curb onto its lift, a star at the top.
    L.block(136, 136, G, G)
    L.block(136, 136, G + 4, G + 13)
    L.ground(137, 139, G)
    L.spikes(137, 139, G)
    L.moving(137, G + 1, 3, 0, 9, speed=30)
    L.block(136, 141, G + 14, 27)
    L.ground(140, 156, G + 11)
    L.star(138, G + 13)
    L.carrots(125, 133, G, step=2)
    L.coins(142, 150, G + 11, step=2)
    L.checkpoint(152, G + 11)
    L.arc("carrot", 157, G + 10, [0, -1, -2, -4, -6, -8])
    L.ground(157, 205, G)
    L.coins(166, 172, G)
    L.arc("carrot", 177, G, [1, 2, 3, 3, 2, 1])
    L.coins(186, 190, G)
    L.finish(196, G)
    L.block(205, 205, G, 27)
    return L


if __name__ == "__main__":
    print(build().save())
