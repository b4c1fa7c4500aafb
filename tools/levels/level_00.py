"""Level 0, "First steps" (meadow): run and jump.

The bunny runs by itself; the level teaches the tap (a jump), then the long
press (a higher jump), first over steps and small gaps with nothing to lose,
then over wider gaps and onto ledges where the stars sit. Deaths here cost
nothing: the bunny is back at its last checkpoint.
"""
from levelkit import Level


def build():
    L = Level(0, world=0, width=190, height=16, title="First steps")
    G = 3                                   # the meadow's floor
    L.ground(0, 189, G)
    L.block(0, 0, G, 15)                    # a wall behind the start
    L.start(3, G)
    L.sign(8, G, "Jump", "Tap to jump. The bunny runs by itself.")
    L.coins(10, 13, G)

    # Steps up one tile: a tap is enough.
    L.ground(18, 30, G + 1)
    L.coins(19, 21, G + 2)
    L.ground(26, 30, G + 2)
    L.arc("coin", 24, G + 2, [1, 2, 1])
    L.ground(31, 36, G + 1)
    L.carrots(32, 35, G + 1)

    # A first gap, two tiles wide, with carrots over it.
    L.pit(40, 41)
    L.arc("carrot", 39, G + 1, [1, 2, 2, 1])
    L.coins(44, 48, G)

    # Hold the button for a higher jump: a two-tile step and the first star.
    # The sign stops the bunny with the step in view.
    L.sign(52, G, "Jump higher", "Hold the button to jump higher.")
    L.ground(59, 67, G + 2)
    L.arc("coin", 56, G, [1, 2, 3])
    L.star(63, G + 5)                       # in the air: no block whose side a late press jumps off
    L.carrots(61, 62, G + 2)
    L.checkpoint(70, G)

    # Gaps of three and two tiles between grassy islands.
    L.pit(76, 78)
    L.arc("carrot", 75, G + 1, [1, 2, 2, 2, 1])
    L.pit(85, 86)                           # two tiles: a tap a little early still clears it
    L.arc("coin", 84, G + 1, [1, 2, 2, 1])
    L.pit(97, 98)
    L.ground(99, 104, G + 1)                # one tile up after the gap: a short jump still lands
    L.arc("carrot", 96, G + 2, [1, 2, 2, 2])

    # A row of floating blocks over a long gap: jump from one to the next.
    L.pit(105, 119)
    L.block(107, 109, G + 2, G + 2)         # three tiles wide: room to land
    L.block(112, 114, G + 3, G + 3)
    L.star(113, G + 6)
    L.block(117, 119, G + 2, G + 2)
    L.carrots(107, 109, G + 3)
    L.carrots(117, 119, G + 3)
    L.checkpoint(124, G)

    # Pillars: tap over the low one, hold over the tall one.
    L.ground(130, 131, G + 1)
    L.ground(138, 140, G + 2)               # wide enough to land on
    L.arc("coin", 136, G + 2, [1, 2, 2, 1])
    L.pit(146, 147)
    L.ground(148, 156, G + 1)
    L.star(152, G + 4)
    L.coins(158, 162, G)
    L.pit(165, 168)
    L.arc("carrot", 164, G + 1, [1, 2, 2, 2, 2, 1])
    L.coins(172, 176, G)
    L.finish(182, G)
    L.block(189, 189, G, 15)                # and a wall after the flag
    return L


if __name__ == "__main__":
    print(build().save(revive_time=5))
