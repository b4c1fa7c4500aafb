"""Level 44, "Tower fire" (castle world): fire wheels and moving stones on the towers.

The bunny crosses the keep from tower top to tower top on blocks of stone
that travel by themselves, under fire wheels. A wheel turning high over the
floor and a slow ferry over a short pit show the pieces first. Then a stair
of lifts over spikes up to the first tower, whose top has a low wheel to run
under; two ferries with a pillar between them, a wheel over the pillar; a
stair of lifts down the second tower's far side with wheels over the gaps
(hop low); and last a climb of lifts in a deep shaft with wheels over the
gaps, and a last ferry under a wheel to the flag's tower.

Every stone is two tiles square, the size its picture is drawn at, so the
bunny stands where it sees the stone's top; a lift that starts low rises out
of a narrow shaft in the floor.
"""
from levelkit import Level


def build():
    L = Level(44, world=6, width=250, height=24, title="Tower fire")
    G = 3
    TOP = 23
    T1 = G + 6          # the towers' tops
    L.ground(0, 249, G)
    L.block(0, 0, G, TOP)
    L.start(3, G)
    L.coins(8, 11, G)

    # A wheel high over the floor, then a slow ferry over a short pit.
    L.fire_wheel(19, G + 6, arms=2, length=2, speed=70)
    L.carrots(15, 23, G)
    L.pit(32, 39)
    L.moving_block(32, G - 2, 2, 2, 3, 0, speed=30)
    L.coins(32, 38, G + 2, step=2)
    L.star(35, G + 3)
    L.checkpoint(43, G)

    # A stair of lifts over spikes, moving together, up to the first tower.
    L.spikes(47, 47, G)
    L.pit(48, 49)
    L.spikes(50, 55, G)
    L.moving_block(48, G - 1, 2, 2, 0, 2, speed=25)
    L.moving_block(52, G + 1, 2, 2, 0, 2, speed=25)
    L.arc("carrot", 46, G + 1, [1, 2])
    L.carrots(52, 53, G + 6)
    L.ground(56, 76, T1)
    L.decorate(57, T1, "deco_lamp")
    L.decorate(76, T1, "deco_lamp")
    L.arc("coin", 56, T1, [0, 0, 0])
    L.checkpoint(59, T1)
    # A low wheel on the tower top: run under it, or hop small.
    L.fire_wheel(66, T1 + 4, arms=2, length=2, speed=90)
    L.carrots(60, 64, T1)
    L.coins(67, 69, T1)

    # Two ferries at the towers' height with a pillar between them; a wheel over the pillar.
    # Spikes three tiles under the towers' tops, under the ferries' path: in view
    # from the tower, where a kill zone at the bottom of the keep was not.
    L.trench(77, 95, T1 - 3)
    L.moving_block(77, T1 - 2, 2, 2, 3, 0, speed=30)
    L.ground(85, 87, T1)
    L.fire_wheel(86, T1 + 5, arms=2, length=2, speed=70)
    L.moving_block(88, T1 - 2, 2, 2, 3, 0, speed=35)
    L.coins(78, 84, T1 + 1, step=2)
    L.carrots(85, 87, T1)
    L.star(92, T1 + 2)
    L.ground(96, 112, T1)
    L.decorate(96, T1, "deco_lamp")
    L.decorate(112, T1, "deco_lamp")
    L.checkpoint(101, T1)
    L.cage(106, T1)

    # Down the second tower's far side on lifts over spikes; wheels over the gaps.
    L.spikes(113, 121, G)
    L.pit(122, 123)
    L.spikes(124, 126, G)
    L.moving_block(114, G + 2, 2, 2, 0, 2, speed=25)
    L.moving_block(118, G + 1, 2, 2, 0, 2, speed=30)
    L.moving_block(122, G - 1, 2, 2, 0, 2, speed=25)
    L.fire_wheel(117, G + 10, arms=1, length=2, speed=80)
    L.fire_wheel(121, G + 9, arms=1, length=2, speed=80, direction=-1)
    L.arc("carrot", 114, G + 6, [0, 0, -1, -1, -1, -1, -2, -2, -2, -2, -3])
    L.ground(127, 134, G + 1)
    L.coins(129, 133, G + 1)
    L.checkpoint(138, G)

    # A deep shaft climbed on lifts moving together, wheels over the gaps.
    L.pit(144, 168)
    L.moving_block(145, G - 2, 2, 2, 0, 2, speed=25)
    L.moving_block(150, G, 2, 2, 0, 2, speed=25)
    L.moving_block(155, G + 2, 2, 2, 0, 2, speed=25)
    L.moving_block(160, G + 4, 2, 2, 0, 2, speed=25)
    L.fire_wheel(148, G + 9, arms=1, length=2, speed=70)
    L.fire_wheel(158, G + 12, arms=1, length=2, speed=70, direction=-1)
    L.arc("coin", 145, G + 3, [0, 0, 0, 1, 1, 2, 2, 2, 3, 3, 4, 4, 4, 5, 5, 6])
    L.star(161, G + 10)
    L.ground(165, 172, G + 8)
    L.carrots(166, 171, G + 8)
    L.checkpoint(168, G + 8)

    # A last ferry over a pit with a wheel turning over its path: hop low.
    L.trench(173, 180, G + 5)
    L.moving_block(173, G + 6, 2, 2, 3, 0, speed=35)
    L.fire_wheel(177, G + 13, arms=2, length=2, speed=80)
    L.coins(174, 180, G + 9, step=2)
    L.ground(181, 249, G + 8)
    L.checkpoint(194, G + 8)
    L.arc("carrot", 198, G + 8, [1, 2, 2, 1])
    L.coins(205, 212, G + 8)
    L.finish(228, G + 8)
    L.block(249, 249, G, TOP)
    return L


if __name__ == "__main__":
    print(build().save())
