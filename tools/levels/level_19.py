"""Level 19, "Ice lifts" (snow): lifts in pens.

A lift rides up and down by an ice cliff in a pen, never so high that a jump
from the floor misses it nor so low that a jump from it falls short of the
ledge; a bunny that misses it runs into the pen's walls, turns and comes back
to try again. The level shows a pen on safe snow first, then a pen
with spikes to hop while waiting and a worm on the ledge above, and a last
deep pen with spikes both ways and a faster lift, a crown high over it.
"""
from levelkit import Level


def build():
    L = Level(19, world=3, width=216, height=24, title="Ice lifts")
    # The camera looks further ahead than the kit's 80, so the spikes of the pen below
    # the first ledge are seen before the drop to them.
    L.look_ahead = 100
    G = 3
    L.ground(0, 215, G)
    L.ground(0, 15, G + 4)
    L.block(0, 0, G + 4, 23)
    L.start(3, G + 4)
    L.sign(7, G + 4, "Lifts", "Missed the lift? The walls turn you round: wait for it and hop on.")
    L.coins(9, 13, G + 4)

    # A pen on safe snow: the lift rises against the cliff to the ledge, which stands one
    # to three tiles over the lift's top, so a jump off it clears the cliff at any point of the ride.
    L.carrots(17, 25, G)
    L.moving(27, G + 1, 3, 0, 2, speed=25)
    L.ground(30, 44, G + 5)
    L.star(33, G + 7)
    L.cage(36, G + 5)
    L.checkpoint(41, G + 5)

    # A pen with spikes to hop on the way round; a worm on the ledge above.
    L.ground(45, 62, G)
    L.spikes(50, 52, G)
    L.arc("carrot", 48, G, [1, 2, 2, 2, 1])
    # A low lift five tiles wide, a tile short of the cliff: a hop from the floor lands on
    # it, and a jump from anywhere on it reaches the ledge; a bunny that runs off its end
    # drops to the floor and the cliff turns it round.
    L.moving(57, G, 5, 0, 2, speed=30)
    L.star(63, G + 6)
    L.ground(63, 80, G + 4)
    L.worm(74, G + 4, speed=20)
    L.coins(64, 70, G + 4)
    L.checkpoint(66, G + 4)

    # Down to a run with a cage, then the deep pen.
    L.ground(81, 117, G + 3)
    L.arc("carrot", 81, G + 5, [0, -1, -2])
    L.coins(88, 93, G + 3)
    L.coins(96, 104, G + 3)
    L.checkpoint(110, G + 3)
    L.ground(118, 136, G)
    L.spikes(122, 124, G)
    L.spikes(128, 130, G)
    L.star(123, G + 2)
    L.carrots(125, 127, G)
    # The same low lift as the second pen's, a tile short of the cliff.
    L.moving(132, G, 4, 0, 2, speed=35)
    L.crown(139, G + 8, 19)
    L.ground(137, 150, G + 4)
    L.coins(138, 149, G + 4, step=2)
    L.arc("carrot", 151, G + 4, [0, -1])
    L.ground(151, 215, G + 2)
    L.checkpoint(160, G + 2)
    L.coins(170, 178, G + 2)
    L.arc("carrot", 184, G + 2, [1, 2, 2, 1])
    L.finish(200, G + 2)
    L.block(215, 215, G, 23)
    return L


if __name__ == "__main__":
    print(build().save())
