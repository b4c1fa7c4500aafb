"""Level 30, "Deep gates" (caves): portals through the rock, and a lever across one.

The bunny that runs into a gate comes out of its twin. The level shows a
pair through a pillar of rock first, then a lever on a ledge whose door
waits on the far side of a gate: a bunny that missed the lever turns at the
shut door, and the gate's twin sends it back to the ledge to try again.
Then a gate up a cliff too tall to climb (a crown on a ledge over the drop
after it), a lever before a gate whose door a second lever past the gate
would shut again (jump it), a chain of gates over a spike gallery under a
low roof, and a pair of gates on rock pillars in a wide pit.
"""
from levelkit import Level


def build():
    L = Level(30, world=4, width=304, height=24, title="Deep gates")
    G = 3
    L.ground(0, 303, G)
    L.block(0, 0, G, 23)
    L.start(3, G)
    L.sign(7, G, "Cave gates", "Run into a gate to come out of its twin. Run past a lever to open its door.")
    L.coins(9, 12, G)

    # A pair of gates through a pillar of rock. Gates stand against the rock they
    # lead through, so a bunny that jumps over one slides down the wall into it.
    L.block(20, 22, G, 20)
    L.portals((19, G), (25, G))
    L.carrots(13, 17, G)
    L.coin(28, G + 4)
    L.arc("coin", 26, G, [1, 2, 3, 3, 2])
    L.coins(31, 32, G)

    # The lever waits on a ledge; its door stands past a gate through the rock.
    # A bunny that missed it turns at the door, and the gate's twin sends it
    # back (running left) to the ledge's wall, where it turns to try again.
    L.ground(34, 36, G + 2)
    L.ground(37, 42, G + 4)
    L.block(37, 69, G + 10, 20)
    L.coins(37, 41, G + 4)
    L.block(46, 50, G + 2, G + 2)
    d = L.door(70, G)
    L.block(70, 70, G + 2, 20)
    L.lever(48, G + 3, d)
    L.carrots(46, 47, G + 3)
    L.carrots(43, 52, G, step=3)
    L.portals((56, G), (61, G), a_exit=-1, b_exit=1)
    L.block(57, 59, G, G + 9)
    L.carrots(62, 68, G)
    L.cage(73, G)
    L.checkpoint(78, G)

    # A gate up a cliff too tall to climb; the crown sits on a ledge over the drop.
    L.coins(80, 84, G)
    L.carrots(86, 93, G, step=2)
    L.portals((95, G), (99, G + 8))
    L.ground(96, 110, G + 8)
    L.block(90, 95, G + 14, 20)
    L.star(105, G + 11)
    L.coins(100, 103, G + 8)
    L.carrots(107, 110, G + 8)
    L.block(113, 116, G + 10, G + 10)
    L.crown(115, G + 11, 11)
    L.arc("carrot", 111, G + 7, [-1, -3, -5, -7])
    L.coins(116, 120, G)
    L.checkpoint(123, G)

    # A lever opens a door past a gate; a second lever just out of the gate would
    # shut it again: jump it. A bunny that shut it turns at the door, and the gate
    # sends it back to the first lever.
    d = L.door(164, G)
    L.block(164, 164, G + 2, 20)
    L.lever(129, G, d)
    L.portals((138, G), (147, G), a_exit=-1, b_exit=1)
    L.block(139, 143, G, 20)
    L.lever(152, G, d)
    L.carrots(126, 128, G)
    L.carrots(130, 136, G, step=2)
    L.arc("carrot", 150, G, [1, 2, 3, 3, 2, 1])
    L.star(152, G + 5)
    L.coins(157, 162, G)
    L.coins(165, 167, G)
    L.checkpoint(169, G)

    # A chain of gates over a spike gallery under a low roof.
    L.spikes(174, 183, G)
    L.spikes(189, 196, G)
    L.spikes(202, 211, G)
    L.portals((172, G), (184, G + 1))
    L.ground(184, 188, G + 1)
    L.portals((188, G + 1), (197, G + 1))
    L.ground(197, 201, G + 1)
    L.portals((201, G + 1), (213, G + 1))
    # The last gate lets out on a step: a bunny turned back meets its face, not the gate.
    L.ground(213, 214, G + 1)
    L.block(171, 212, G + 3, 20)
    L.carrots(185, 187, G + 1)
    L.carrots(198, 200, G + 1)
    L.coins(215, 218, G)
    L.checkpoint(220, G)

    # Gates on rock pillars in a wide pit: jump onto the first and run in, jump off the second.
    L.pit(226, 251)
    L.ground(229, 232, G + 1)
    L.ground(242, 245, G + 2)
    L.portals((232, G + 1), (242, G + 2))
    L.star(228, G + 4)
    L.coins(243, 245, G + 2)
    L.arc("coin", 246, G + 3, [1, 1, 0, -1])
    L.arc("carrot", 224, G, [1, 2, 3])
    L.coins(254, 258, G)
    L.arc("carrot", 260, G, [1, 2, 2, 1])
    L.checkpoint(266, G)
    # A last pair through a pillar, and the way out of the mine.
    L.block(274, 277, G, 20)
    L.portals((273, G), (280, G))
    L.carrots(267, 271, G)
    L.coins(282, 286, G)
    L.arc("carrot", 288, G, [1, 2, 2, 1])
    L.finish(296, G)
    L.block(303, 303, G, 20)
    L.block(0, 303, 21, 23)
    return L


if __name__ == "__main__":
    print(build().save())
