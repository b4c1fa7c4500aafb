"""Level 46, "Battlement gates" (castle world): chains of portals.

Gates carry the bunny across the battlements, one after another. The level
shows one gate through a tower wall first, then a chain of four over the
moat, letting out on three merlon stones with a spike to hop before the next
gate; a tower climbed floor by floor, the gates sending the bunny back and
forth; and last a chain of four close gates on the wall walk, with a spike
bed to hop between each exit and the next gate. Every gate stands against a
wall, so a bunny that jumps at the wrong moment still falls into it.
"""
from levelkit import Level


def build():
    L = Level(46, world=6, width=236, height=24, title="Battlement gates")
    G = 3
    L.ground(0, 235, G)
    L.block(0, 0, G, 23)
    L.start(3, G)
    L.coins(9, 12, G)

    # One gate through a tower wall on flat stone; the star where the bunny comes out.
    L.ground(22, 25, G + 8)
    L.portals((21, G), (27, G))
    L.carrots(16, 19, G)
    L.star(31, G + 1)
    L.coins(32, 34, G)
    # A flower before the moat, so a slip on the merlon stones costs the moat and no more.
    L.checkpoint(35, G)

    # A chain of four gates over the moat, a spike on each merlon stone between them,
    # two tiles past the gate it comes out of, so it is in view before the jump into that gate.
    L.pit(41, 74)
    L.ground(40, 40, G + 5)
    L.portals((39, G), (43, G + 2))
    for i, (x0, top) in enumerate(((43, G + 2), (53, G + 4), (63, G + 2))):
        L.ground(x0, x0 + 6, top)
        L.ground(x0 + 7, x0 + 7, top + 3)
        L.spikes(x0 + 2, x0 + 2, top)
        L.arc("carrot", x0 + 1, top + 1, [1, 2, 1])
        nxt = (53, G + 4) if i == 0 else (63, G + 2) if i == 1 else (77, G)
        L.portals((x0 + 6, top), nxt)
    L.star(56, G + 8)
    L.ground(75, 235, G)
    L.coins(79, 83, G)
    L.checkpoint(86, G)
    L.cage(90, G)

    # A tower climbed floor by floor: a gate at each floor's end lets out on the floor
    # above, running back the other way; spikes to hop on the middle floor.
    L.block(96, 131, G + 4, G + 4)
    L.block(96, 96, G + 5, G + 8)
    L.block(131, 131, G, G + 8)
    L.block(96, 142, G + 9, G + 9)
    L.portals((130, G), (128, G + 5), a_exit=1, b_exit=-1)
    L.portals((97, G + 5), (99, G + 10), a_exit=1, b_exit=1)
    L.carrots(100, 127, G, step=3)
    L.spikes(109, 109, G + 5)
    L.spikes(118, 118, G + 5)
    L.checkpoint(113, G + 5, direction=-1)   # the middle floor, run leftwards
    L.star(118, G + 7)
    L.coins(110, 116, G + 5, step=2)
    L.arc("carrot", 100, G + 10, [1, 2, 2, 1])
    L.coins(106, 140, G + 10, step=2)
    L.coin(121, G + 14)
    L.checkpoint(150, G)

    # The wall walk: four gates in a row, a spike bed to hop between each exit and the next
    # gate, four tiles on from the exit so the hop need not come at once.
    L.ground(156, 205, G + 3)
    L.block(155, 155, G, G + 6)
    L.portals((154, G), (158, G + 3))
    x = 158
    for k in range(3):
        L.spikes(x + 4, x + 5, G + 3)
        L.arc("carrot", x + 3, G + 4, [1, 2, 2, 1])
        L.block(x + 9, x + 9, G + 3, G + 6)
        L.portals((x + 8, G + 3), (x + 11, G + 3))
        x += 11
    L.spikes(x + 4, x + 6, G + 3)
    L.arc("coin", x + 3, G + 4, [1, 2, 2, 2, 1])
    L.ground(206, 235, G)
    L.coins(210, 214, G)
    L.finish(222, G)
    L.block(235, 235, G, 23)
    return L


if __name__ == "__main__":
    print(build().save())
