"""Level 15, "Fire temple" (desert): fire wheels.

Chains of fireballs turn round a hub; the running bunny keeps under them
and jumps only where they are not. The level shows a wheel turning high
over open sand first, then wheels over spike beds that allow only low hops,
a wheel beside a lift, a wheel at a lever's door and a last pair over
crumbling ledges.
"""
from levelkit import Level


def build():
    L = Level(15, world=2, width=230, height=22, title="Fire temple")
    # The camera looks further ahead than the kit's 80: the sand past the high wheel,
    # where the jump for the first star comes down, is in view before the jump.
    L.look_ahead = 108
    G = 3
    L.ground(0, 229, G)
    L.block(0, 0, G, 21)
    L.start(3, G)
    L.sign(7, G, "Fire wheels", "Fireballs turn round the wheel. Stay low under them.")
    L.coins(9, 12, G)

    # A wheel high over open sand: the path under it is safe.
    L.fire_wheel(20, G + 6, arms=2, length=2, speed=80)
    L.carrots(16, 24, G)
    L.star(29, G + 3)
    L.coins(31, 35, G)

    # Spike beds under a wheel: hop low.
    L.spikes(43, 44, G)
    L.spikes(50, 51, G)
    L.fire_wheel(47, G + 5, arms=2, length=3, speed=70)
    L.arc("carrot", 42, G, [1, 1, 1, 1])
    L.arc("carrot", 49, G, [1, 1, 1, 1])
    L.coins(53, 57, G)
    L.checkpoint(62, G)

    # A lift in a pit with a wheel turning beside its top: ride low, jump off early.
    L.pit(68, 77)
    L.moving(71, G - 1, 2, 0, 3, speed=30)
    L.fire_wheel(75, G + 6, arms=1, length=3, speed=60, direction=-1)
    L.star(72, G + 5)
    L.arc("coin", 67, G + 1, [1, 2, 3])
    L.coins(79, 84, G)

    # A wheel before a lever's door: the lever waits on a step under the wheel's sweep.
    d = L.door(104, G)
    L.block(104, 104, G + 2, 21)
    L.ground(92, 98, G + 2)
    L.lever(95, G + 2, d)
    L.fire_wheel(95, G + 6, arms=2, length=2, speed=60)
    L.carrots(88, 91, G)
    L.carrots(99, 102, G)
    L.coins(93, 97, G + 2)
    L.cage(108, G)
    L.checkpoint(114, G)

    # Three wheels in a row, a spike under each: a held jump clears the spike and passes
    # under the lowest fireball whenever the bunny gets there.
    for x in (127, 136, 145):
        L.fire_wheel(x, G + 6, arms=2, length=2, speed=90)
        L.spikes(x, x, G)
    L.carrots(123, 126, G)
    L.carrots(129, 134, G)
    L.coins(138, 143, G)
    L.star(132, G + 1)
    L.checkpoint(156, G)

    # Crumbling ledges over a pit, a wheel over each gap; a coin above, for the bold.
    L.pit(162, 182)
    # Three tiles a ledge, two-tile gaps: a hop a little early or late still lands.
    L.falling(163, G, 3)
    L.falling(168, G + 1, 3)
    L.falling(173, G + 1, 3)
    L.falling(178, G, 3)
    L.fire_wheel(166, G + 6, arms=1, length=3, speed=80)
    L.fire_wheel(176, G + 6, arms=1, length=3, speed=80, direction=-1)
    L.coin(171, G + 5)
    L.coins(163, 181, G + 2, step=3)
    L.arc("carrot", 184, G, [1, 2, 2, 1])
    L.coins(190, 196, G)
    L.finish(212, G)
    L.block(229, 229, G, 21)
    return L


if __name__ == "__main__":
    print(build().save())
