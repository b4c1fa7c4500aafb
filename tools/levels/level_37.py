"""Level 37, "Lava rafts" (volcano): rafts of cooled crust drifting on the lava.

A raft floats flush with the shore and drifts to and fro; the bunny jumps
on, runs across and jumps off before its end. The level shows a raft in a
gap a double jump clears anyway, then two rafts drifting side by side over
a wide lake (the gap between them never changes), three rafts side by side
that lift the bunny in a lava pen past a fire wheel, a lake with an island,
and a last lake of three rafts with a wheel over the middle one.
"""
from levelkit import Level


def build():
    L = Level(37, world=5, width=222, height=24, title="Lava rafts")
    G = 3
    # Lava pits have their floor a tile under the basalt's foot (floor=G - 1), so the lava is in
    # view from the rafts and the shore over it.
    L.ground(0, 221, G)
    L.block(0, 0, G, 23)
    L.start(3, G)
    L.sign(7, G, "Lava rafts", "Rafts drift on the lava. Jump on, run across and jump off before the end.")
    L.coins(9, 12, G)

    # A raft in a gap a double jump clears anyway.
    L.pit(17, 21, floor=G - 1)
    L.moving(17, G - 1, 3, 2, 0, speed=30)
    L.arc("carrot", 16, G + 1, [0, 1, 1, 1, 1, 0])
    L.star(19, G + 4)
    L.coins(23, 27, G)

    # A wide lake with two rafts drifting side by side: the gap between them stays
    # five tiles, and either end is in a double jump's reach wherever they are.
    L.pit(32, 49, floor=G - 1)
    L.moving(33, G - 1, 3, 4, 0, speed=35)
    L.moving(41, G - 1, 3, 4, 0, speed=35)
    L.carrots(34, 36, G + 1)
    L.carrots(42, 44, G + 1)
    L.arc("coin", 37, G + 2, [1, 2, 2, 1])
    L.coin(45, G + 6)
    L.coins(51, 55, G)
    L.checkpoint(58, G)

    # A lava pen too wide to jump: three rafts side by side fill it from wall to wall
    # and rise and sink together; the bunny drops on, runs to and fro between the
    # walls, and jumps off at the top onto the high shore, timing the wheel.
    L.ground(61, 63, G + 2)
    L.ground(64, 66, G + 3)
    L.ground(67, 77, G + 4)
    # A rock at the top of the stair turns back a bunny that jumped out of the pen
    # the wrong way, before it runs all the way back into the lake.
    L.block(67, 67, G + 4, G + 4)
    L.arc("carrot", 59, G + 1, [1, 2, 2])
    L.coins(68, 70, G + 4)
    L.checkpoint(72, G + 4)   # on the pen's rim, before the drop onto the rafts
    L.coins(74, 75, G + 4)
    L.pit(78, 86, floor=G - 1)
    for x in (78, 81, 84):
        L.moving(x, G - 1, 3, 0, 3, speed=28)
    # A short arm: the jump to the rim still has to time it, but it sweeps less of the
    # air over the rafts.
    L.fire_wheel(84, G + 8, arms=1, length=2, speed=70)
    L.ground(87, 100, G + 6)
    L.star(81, G + 5)
    L.carrots(88, 91, G + 6)
    L.cage(93, G + 6)
    L.checkpoint(98, G + 6)
    L.ground(101, 221, G + 3)
    L.arc("coin", 101, G + 6, [0, -1, -2])

    # A lake with an island: a raft each side of it.
    L.pit(104, 127, floor=G - 1)
    L.moving(106, G + 2, 3, 4, 0, speed=40)
    L.ground(114, 117, G + 4)
    L.moving(119, G + 2, 3, 4, 0, speed=40)
    L.arc("carrot", 107, G + 4, [0, 0, 0, 1, 1, 1])
    L.carrots(114, 117, G + 4)
    L.coin(116, G + 9)
    L.arc("coin", 120, G + 4, [0, 0, 0, 1, 1])
    L.coins(130, 134, G + 3)
    L.checkpoint(137, G + 3)

    # The last lake: three rafts (the first two in step), a wheel turning over the middle one.
    L.pit(143, 165, floor=G - 1)
    L.moving(144, G + 2, 3, 4, 0, speed=35)
    L.moving(152, G + 2, 3, 4, 0, speed=35)
    L.moving(160, G + 2, 3, 3, 0, speed=35)
    L.fire_wheel(155, G + 9, arms=2, length=2, speed=80)
    L.carrots(145, 147, G + 4)
    L.carrots(161, 163, G + 4)
    L.star(158, G + 6)
    L.coins(153, 155, G + 4)
    L.arc("carrot", 167, G + 3, [1, 1, 0])
    L.coins(180, 188, G + 3, step=2)
    L.finish(202, G + 3)
    L.block(221, 221, G + 3, 23)
    return L


if __name__ == "__main__":
    print(build().save())
