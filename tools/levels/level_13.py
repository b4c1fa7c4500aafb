"""Level 13, "Sandstone lifts" (desert): moving blocks and crumbling ledges.

Blocks of sandstone that travel by themselves carry the bunny standing on
them; unlike a board they are solid from below too, so a jump under one
bumps the head. The level shows a slow lift beside solid ground first, then
lifts in pits and spike beds, a ferry between islands, and ledges that
crumble under the feet on the way to a crown.
"""
from levelkit import Level


def build():
    L = Level(13, world=2, width=226, height=22, title="Sandstone lifts")
    G = 3
    L.ground(0, 225, G)
    L.block(0, 0, G, 21)
    L.start(3, G)
    L.sign(7, G, "Moving stones", "Sandstone blocks that move carry you. Mind your head under them.")
    L.coins(9, 12, G)

    # A slow lift in a gap small enough to jump: ride it up to the coins, or hop the gap.
    L.pit(17, 19)
    L.moving_block(17, G - 2, 2, 1, 0, 4, speed=20)
    L.ground(21, 30, G + 2)
    L.coins(17, 18, G + 5)
    L.carrots(22, 29, G + 2)
    L.star(25, G + 5)
    L.ground(31, 225, G)
    L.coins(32, 36, G)

    # A lift in a pit too wide to jump.
    L.pit(40, 49)
    L.moving_block(43, G - 2, 2, 1, 0, 3, speed=30)
    L.arc("coin", 39, G + 1, [1, 2, 3])
    L.arc("carrot", 48, G + 2, [1, 0])
    L.checkpoint(56, G)

    # A low block sliding to and fro over the path: hop on it or duck the jump under it.
    L.moving_block(64, G + 2, 2, 1, 5, 0, speed=30)
    L.carrots(62, 72, G)
    L.coins(65, 71, G + 3, step=2)
    L.star(68, G + 4)

    # Lifts in a spike bed; a crown over the second lift at its highest.
    L.spikes(80, 93, G)
    L.moving_block(82, G + 1, 2, 1, 0, 2, speed=25)
    L.moving_block(88, G + 2, 2, 1, 0, 2, speed=30)
    L.arc("coin", 77, G + 1, [1, 2, 2])
    L.carrots(84, 87, G + 5)
    L.crown(89, G + 8, 13)
    L.ground(94, 102, G + 2)
    L.coins(95, 101, G + 2)
    L.checkpoint(106, G)

    # A ferry across a long pit, between two islands.
    L.pit(112, 137)
    L.moving_block(114, G - 1, 3, 1, 3, 0, speed=35)
    L.ground(122, 127, G + 1)
    L.cage(124, G + 1)
    L.moving_block(130, G, 3, 1, 3, 0, speed=40)
    L.arc("carrot", 114, G + 1, [0, 0, 0, 0, 0, 0, 0])
    L.star(133, G + 4)
    L.arc("coin", 138, G + 1, [1, 1, 0])
    L.checkpoint(148, G)

    # Crumbling ledges up a stair of lifts to the flag.
    L.pit(154, 170)
    L.falling(155, G)
    L.moving_block(159, G, 2, 1, 0, 2, speed=30)
    L.falling(163, G + 2)
    L.falling(167, G + 1)
    L.coins(155, 169, G + 4, step=2)
    L.arc("carrot", 172, G, [1, 2, 2, 1])
    L.coins(178, 184, G)
    L.finish(206, G)
    L.block(225, 225, G, 21)
    return L


if __name__ == "__main__":
    print(build().save())
