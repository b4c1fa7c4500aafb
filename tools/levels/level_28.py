"""Level 28, "Bouncer pits" (caves): bouncers that knock the bunny away.

A bouncer throws the bunny away from its middle: met from above it throws it
up about as high as a jump, on past the middle or back short of it, and a
bunny that drops onto one from a ledge still has its double jump after the
throw. The level shows a bouncer over a safe floor first (the start wall
turns a bunny thrown back), then a bouncer in the mouth of a safe trench
reached by dropping off a ledge, a spike bed crossed bouncer to rock,
bouncers dropped onto from ledges over a long pit and then over a spike
bed, and a last bouncer over the safe floor before the flag.
"""
from levelkit import Level


def build():
    L = Level(28, world=4, width=228, height=24, title="Bouncer pits")
    G = 3
    L.ground(0, 199, G)
    L.block(0, 0, G, 23)
    L.start(3, G)
    L.sign(7, G, "Bouncers",
           "Jump onto a bouncer and it throws you up. Land past its middle to fly on, short of it to fly back.")
    L.coins(9, 12, G)

    # A bouncer over a safe floor; a star over its throw.
    L.bumper(19, G + 2)
    L.star(21, G + 5)
    L.arc("coin", 16, G + 3, [0, 1, 2])
    L.ground(24, 31, G + 3)
    L.carrots(25, 30, G + 3)
    L.cage(27, G + 3)

    # Off the ledge onto a bouncer in the mouth of a safe trench, then the double jump across.
    L.ground(32, 43, G - 2)
    L.bumper(34, G + 1)
    L.arc("carrot", 35, G + 4, [0, 1, 1, 0, -1])
    L.coins(33, 42, G - 2, step=3)
    L.checkpoint(47, G)

    # A spike bed crossed bouncer to rock to bouncer; the rock behind the first turns a bunny thrown back.
    # The spikes start two tiles short of the first bouncer: a late jump still lands on it.
    L.block(52, 52, G, G)
    L.spikes(58, 80, G)
    L.bumper(59, G + 2)
    L.ground(62, 64, G + 1)
    L.bumper(67, G + 2)
    L.ground(70, 72, G + 1)
    L.bumper(75, G + 2)
    L.star(68, G + 5)
    L.arc("carrot", 60, G + 4, [0, 0, -1])
    L.arc("carrot", 76, G + 4, [0, 0, -1])
    L.coins(81, 83, G)
    L.checkpoint(84, G)

    # Ledges over a long pit, a bouncer below each lip: drop, bounce, double jump.
    L.ground(88, 93, G + 3)
    L.pit(94, 125)
    L.bumper(96, G + 1)
    L.ground(101, 105, G + 3)
    L.bumper(108, G + 1)
    L.ground(113, 117, G + 3)
    L.bumper(120, G + 1)
    L.star(122, G + 6)
    L.ground(126, 227, G + 1)
    L.coins(129, 133, G + 1)
    L.checkpoint(136, G + 1)

    # The same over a spike bed: a ledge, a bouncer below its lip, a ledge, a bouncer, the far floor.
    # A rock behind the first ledge turns a bunny that missed the jump up before it runs back to the pit.
    L.block(139, 139, G + 1, G + 1)
    L.ground(143, 148, G + 4)
    L.spikes(149, 168, G + 1)
    L.bumper(151, G + 2)
    L.ground(156, 159, G + 4)
    L.bumper(162, G + 2)
    L.carrots(144, 147, G + 4)
    L.carrots(157, 158, G + 5)
    L.arc("carrot", 163, G + 5, [0, 1, 1, 0, -1])
    L.coins(171, 175, G + 1)
    L.checkpoint(178, G + 1)
    L.arc("carrot", 183, G + 1, [1, 2, 3, 3, 2, 1])
    L.coins(192, 196, G + 1)

    # A last bouncer over the safe floor, a row of coins over its throw for a bunny that lands it well.
    L.bumper(203, G + 3)
    L.arc("coin", 204, G + 6, [0, 1, 1, 0])
    L.coins(210, 214, G + 1)
    L.finish(218, G + 1)
    L.block(227, 227, G + 1, 23)
    return L


if __name__ == "__main__":
    print(build().save())
