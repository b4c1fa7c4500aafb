"""Level 32, "Deepest shaft" (caves): the caves' last and hardest level.

Everything the caves taught, one after another and upwards: crawlers round
rock pillars, a climb of mine boards to a wall ladder up a cliff, a lift over
a spike bed under a fire wheel (low jumps only when it is high), a chimney with a
brick lid broken from below (the crown on a ledge past its top for a bunny
that wall-jumps out the other way), crawlers on the top gallery and a last
gate at its end down to the flag.
"""
from levelkit import Level


def build():
    L = Level(32, world=4, width=210, height=28, title="Deepest shaft")
    G = 3
    L.ground(0, 209, G)
    L.block(0, 0, G, 27)
    L.start(3, G)
    L.sign(7, G, "Deepest shaft", "Boards, ladders, bricks, lifts and gates: everything the caves taught you.")
    L.coins(9, 12, G)

    # Crawlers circle two rock pillars on the way.
    L.ground(18, 19, G + 2)
    L.crawler(18, G + 2, direction=1, speed=35)
    L.ground(27, 28, G + 2)
    L.crawler(28, G + 2, direction=-1, speed=35)
    L.arc("carrot", 16, G + 1, [1, 2, 3, 3, 2])
    L.arc("carrot", 25, G + 1, [1, 2, 3, 3, 2])
    L.star(23, G + 5)
    L.checkpoint(31, G)

    # Up the boards to a wall ladder against a cliff.
    L.oneway(34, 39, G + 2)
    L.oneway(41, 48, G + 4)
    # The ladder's top rung stands one cell over the cliff's edge and its stop strip
    # ends at the edge, so the hop off the top rung lands the bunny on the cliff.
    L.ladder(48, G + 5, G + 10)
    L.obj("Box", 49 * 16 - 2, (G + 5) * 16, 2, 5 * 16, "ladder stop", layer="Solid")
    L.ground(49, 60, G + 10)
    L.carrots(34, 39, G + 3, step=2)
    L.carrots(41, 47, G + 5, step=2)
    L.coins(40, 46, G, step=2)
    L.coins(50, 52, G + 10)
    L.checkpoint(54, G + 10)

    # A lift in a pit under a fire wheel: hop low when it is high. The pit's floor is a
    # spike bed two tiles under the lift's lowest stop, in view from the ledge and the lift.
    L.trench(61, 68, G + 5)
    L.moving(64, G + 7, 2, 0, 3, speed=30)
    L.fire_wheel(64, G + 15, arms=2, length=3, speed=70)
    L.star(67, G + 13)
    L.ground(69, 71, G + 11)
    L.ground(72, 83, G + 10)
    L.checkpoint(73, G + 10)
    L.cage(76, G + 10)

    # A chimney with a brick lid, broken from below; the crown waits on a ledge
    # past the chimney's left wall.
    L.block(80, 80, G + 12, G + 17)
    L.ground(84, 123, G + 17)
    for x in range(81, 84):
        L.breakable(x, G + 14)
    L.carrot(82, G + 12)
    L.coin(82, G + 16)
    L.block(75, 78, G + 17, G + 17)
    # A lip at the ledge's far end turns the bunny back towards the chimney.
    L.block(74, 74, G + 17, G + 18)
    L.crown(76, G + 18, 15)
    L.coins(86, 90, G + 17)
    L.checkpoint(92, G + 17)

    # The top gallery: crawlers round blocks, spikes between them.
    L.ground(98, 99, G + 19)
    L.crawler(98, G + 19, direction=1, speed=40)
    L.spikes(103, 104, G + 17)
    L.ground(108, 109, G + 19)
    L.crawler(109, G + 19, direction=-1, speed=40)
    L.arc("carrot", 96, G + 18, [1, 2, 3, 3, 2])
    L.arc("carrot", 102, G + 18, [1, 1, 1])
    L.arc("carrot", 106, G + 18, [1, 2, 3, 3, 2])
    L.star(104, G + 21)

    # A last gate at the gallery's end, down to the flag.
    L.block(124, 124, G + 10, 27)
    L.portals((122, G + 17), (130, G))
    L.coins(114, 120, G + 17)
    L.coins(132, 136, G)
    L.checkpoint(139, G)
    L.spikes(146, 147, G)
    L.arc("carrot", 145, G, [1, 2, 2, 1])
    L.pit(155, 159)
    L.arc("coin", 153, G, [1, 2, 3, 3, 3, 3, 2, 1])
    L.coins(164, 170, G)
    L.finish(186, G)
    L.block(209, 209, G, 27)
    L.block(0, 209, 26, 27)
    return L


if __name__ == "__main__":
    print(build().save())
