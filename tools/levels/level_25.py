"""Level 25, "Mine boards" (caves): the old mine's board stairs.

Mine boards let the bunny jump up through them and hold it on top; down and
a tap drop it through again. The level shows a stair of boards up a rock
ledge over a safe floor first, then boards over a spike bed, a stair of
boards over a pit up into a low gallery with a ceiling of rock, and a long
board out of the gallery with a star under it that only a drop through
reaches.
"""
from levelkit import Level


def build():
    L = Level(25, world=4, width=214, height=22, title="Mine boards")
    # The camera looks further ahead than the kit's 80 px, so the rock ledge's face is on screen
    # half a second before the jump up the boards towards it.
    L.look_ahead = 100
    G = 3
    L.ground(0, 213, G)
    L.block(0, 0, G, 21)
    L.start(3, G)
    L.sign(7, G, "Mine boards", "Jump up through the boards. Hold down and tap jump to drop through.")
    L.coins(9, 12, G)

    # Over a safe floor: two boards up to a rock ledge.
    L.oneway(16, 20, G + 1)
    L.oneway(22, 26, G + 3)
    L.carrots(16, 20, G + 2)
    L.carrots(22, 26, G + 4)
    L.star(24, G + 7)
    L.ground(28, 42, G + 6)
    L.coins(30, 40, G + 6, step=2)
    L.arc("carrot", 43, G + 5, [0, -1, -2, -3, -4])
    L.checkpoint(50, G)

    # A spike bed crossed board to board.
    L.spikes(56, 72, G)
    L.oneway(57, 60, G + 1)
    L.oneway(63, 66, G + 2)
    L.oneway(69, 72, G + 1)
    L.carrots(57, 60, G + 2)
    L.carrots(63, 66, G + 3)
    L.carrots(69, 72, G + 2)
    L.star(65, G + 6)
    L.coins(74, 76, G)

    # A stair of boards over a pit, up into a low gallery.
    L.pit(79, 93)
    L.oneway(80, 83, G + 1)
    L.oneway(85, 88, G + 3)
    L.oneway(90, 93, G + 5)
    L.carrots(80, 83, G + 2)
    L.carrots(85, 88, G + 4)
    L.carrots(90, 93, G + 6)
    L.ground(94, 132, G + 8)
    L.block(94, 132, G + 14, 21)
    L.checkpoint(97, G + 8)
    L.coins(101, 105, G + 8)
    L.cage(110, G + 8)
    L.coins(115, 128, G + 8, step=2)

    # Out of the gallery onto a long board: the star waits under it.
    L.oneway(135, 160, G + 4)
    L.coins(138, 146, G + 5, step=2)
    L.star(152, G)
    L.carrots(148, 156, G, step=2)
    L.coins(163, 167, G)
    L.checkpoint(172, G)
    L.arc("carrot", 178, G, [1, 2, 3, 3, 2, 1])
    L.coins(188, 194, G)
    L.finish(202, G)
    L.block(213, 213, G, 21)
    return L


if __name__ == "__main__":
    print(build().save())
