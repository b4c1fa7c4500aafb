"""Level 42, "Portcullis gates" (castle world): chains of levers and gates.

The castle world opens with its gates. A lever just before its gate first,
then a courtyard whose gate is shut and whose lever points back the way the
bunny came: the bunny runs into the gate, turns, throws the lever running
back, turns at the courtyard's low wall and must jump the lever on its way
out, or the lever drops the gate again (a bunny that forgets just goes round
once more). Then a lever on a wall walk over a pen, a lever that lifts a gate
far beyond a portal (a cage past the gate), a lever on a stone in a spike
bed, and last a gatehouse whose open gate a lever would drop.
"""
from levelkit import Level


def gate(L, x, y, top):
    """A gate two tiles tall on row y with the wall over it up to `top`, a torch either side."""
    d = L.door(x, y)
    L.block(x, x, y + 2, top)
    L.decorate(x - 1, y, "deco_lamp")
    L.decorate(x + 1, y, "deco_lamp")
    return d


def build():
    L = Level(42, world=6, width=244, height=22, title="Portcullis gates")
    G = 3
    TOP = 21
    L.ground(0, 243, G)
    L.block(0, 0, G, TOP)
    L.start(3, G)
    L.sign(7, G, "Portcullis", "A shut gate turns you round. Run back past its lever to lift it, "
                              "then jump the lever on your way through.")
    L.coins(9, 12, G)

    # A lever just before its gate.
    d = gate(L, 22, G, TOP)
    L.lever(16, G, d)
    L.carrots(17, 21, G)
    L.arc("coin", 24, G, [1, 2, 2, 1])

    # The courtyard, safe: the gate is shut and its lever points back. Hop the low wall
    # in, bounce off the gate, throw the lever running back, turn at the wall and jump
    # the lever going out (the carrots over it show the jump).
    L.block(31, 31, G, G)
    L.arc("carrot", 30, G, [1, 2, 1])
    d = gate(L, 42, G, TOP)
    L.lever(36, G, d, points_left=False)
    L.arc("carrot", 35, G, [1, 2, 1])
    L.star(36, G + 3)
    L.coins(33, 34, G)
    L.coins(38, 40, G)
    L.checkpoint(48, G)

    # A wall walk over a pen: the lever waits on the walk, the gate on the floor past it.
    # A bunny that stays below turns at the gate and at the pen's wall and tries again.
    L.block(54, 54, G, G)
    L.arc("coin", 53, G, [1, 2, 1])
    L.block(58, 66, G + 2, G + 2)
    d = gate(L, 74, G, TOP)
    L.lever(65, G + 3, d)
    L.carrots(59, 64, G + 3)
    L.star(62, G + 6)
    L.coins(57, 67, G, step=2)
    L.worm(70, G, speed=25)
    L.arc("coin", 76, G, [1, 2, 2, 1])
    L.checkpoint(82, G)

    # A lever that lifts a gate far beyond a portal, with a crumbling plank over a
    # short spiked trench between the portal's exit and the gate, far enough past the
    # exit that the view has caught up with the bunny before it has to jump.
    d = gate(L, 127, G, TOP)
    L.lever(88, G, d)
    L.ground(96, 104, G + 9)
    L.block(96, 104, G + 10, TOP)
    L.portals((93, G), (108, G))
    L.carrots(89, 91, G)
    L.clear(120, 123, 1, G - 1)
    L.spikes(120, 123, 1)
    L.falling(121, G + 1)
    L.coins(121, 122, G + 2)
    L.arc("carrot", 117, G, [1, 2])
    L.arc("carrot", 124, G, [1, 0])
    L.coins(125, 126, G)
    L.cage(130, G)
    L.checkpoint(135, G)

    # A lever on a stone in a spike bed: land on the stone, run over the lever and
    # jump on over the spikes to the gate it lifted. The star waits over the spikes.
    d = gate(L, 156, G, TOP)
    L.spikes(141, 142, G)
    L.spikes(147, 151, G)
    L.block(143, 146, G, G)
    L.lever(146, G + 1, d)
    L.arc("coin", 141, G, [2, 3])
    L.arc("carrot", 147, G + 1, [2, 3, 3, 2])
    L.star(149, G + 5)
    L.coins(152, 154, G)
    L.arc("carrot", 158, G, [1, 2, 2, 1])
    L.checkpoint(166, G)

    # The gatehouse: two gates one behind the other. The first lever lifts the first
    # gate; the second gate stands open and a lever before it would drop it: jump it.
    # A low wall turns a bunny that dropped the second gate, so it goes round again.
    L.block(168, 168, G, G)
    d1 = gate(L, 180, G, TOP)
    L.lever(172, G, d1)
    d2 = gate(L, 195, G, TOP)
    L.lever(189, G, d2, open_at_start=True)
    L.carrots(182, 186, G)
    L.arc("coin", 188, G, [1, 2, 1])
    L.coins(173, 178, G)
    L.worm(200, G, speed=30)
    L.coins(197, 199, G)
    L.arc("carrot", 204, G, [1, 2, 2, 1])
    L.coins(210, 214, G)
    L.finish(226, G)
    L.block(243, 243, G, TOP)
    return L


if __name__ == "__main__":
    print(build().save())
