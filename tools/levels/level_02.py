"""Level 2, "Chimneys" (meadow): wall slide and wall jump.

Touching a wall in the air slows the fall; a tap then jumps off the wall the
other way. Three chimneys, each taller than the last, are climbed by jumping
from wall to wall; the last kick sends the bunny over the right-hand wall.
Spikes appear for the first time on the flat parts between them.
"""
from levelkit import Level


def chimney(L, left, inner, floor, top_left, top_right, width=8):
    """A left column with its foot three tiles up, `inner` tiles of shaft, then a wall up to top_right."""
    L.block(left, left, floor + 3, top_left)
    L.ground(left + inner + 1, left + inner + width, top_right)
    return left + inner + 1


def build():
    L = Level(2, world=0, width=200, height=24, title="Chimneys")
    G = 3
    L.ground(0, 199, G)
    L.block(0, 0, G, 23)
    L.start(3, G)
    L.sign(7, G, "Wall jump", "Jump at a wall, then tap again to jump off it.")
    L.coins(9, 14, G)

    # Chimney 1: a column and a wall, three tiles apart.
    wall = chimney(L, 22, 3, G, G + 9, G + 8)
    L.carrots(24, 24, G + 3)
    L.carrot(24, G + 5)
    L.carrot(24, G + 7)
    L.coins(wall, wall + 7, G + 8)
    L.ground(wall + 8, 45, G + 4)
    L.spikes(39, 40, G + 4)
    L.coins(36, 38, G + 4)
    L.arc("carrot", 38, G + 5, [1, 2, 2, 1])
    L.coins(42, 45, G + 4)
    L.checkpoint(50, G)

    # Chimney 2, taller, with a star half way up.
    wall = chimney(L, 58, 3, G, G + 13, G + 12)
    L.star(60, G + 10)
    L.crown(62, G + 13, 2)
    L.carrot(60, G + 5)
    L.carrot(60, G + 8)
    L.coins(wall, wall + 7, G + 12)
    L.ground(wall + 8, 84, G + 6)
    L.spikes(76, 77, G + 6)
    L.arc("coin", 75, G + 7, [1, 2, 2, 1])
    L.pit(85, 88)
    L.arc("carrot", 84, G + 6, [1, 1, 0, 0])
    L.checkpoint(94, G)

    # Two walls facing each other over a spike bed: kick up between them.
    L.spikes(102, 104, G)
    L.block(101, 101, G + 3, G + 12)
    L.ground(105, 112, G + 10)
    L.star(103, G + 11)
    L.carrots(103, 103, G + 4)
    L.carrot(103, G + 7)
    L.coins(105, 112, G + 10)
    L.ground(113, 130, G + 3)
    L.spikes(120, 121, G + 3)
    L.arc("coin", 119, G + 4, [1, 2, 2, 1])
    L.checkpoint(134, G)

    # Chimney 3, the tallest; the last star waits on its top.
    wall = chimney(L, 142, 3, G, G + 17, G + 16, width=6)
    L.carrot(144, G + 4)
    L.carrot(144, G + 8)
    L.carrot(144, G + 12)
    L.star(wall + 2, G + 17)
    L.coins(wall, wall + 5, G + 16)
    L.ground(wall + 6, 170, G + 8)
    L.spikes(163, 164, G + 8)
    L.ground(171, 199, G)
    L.arc("carrot", 171, G + 1, [6, 4, 2, 1])
    L.coins(176, 182, G)
    L.finish(190, G)
    L.block(199, 199, G, 23)
    return L


if __name__ == "__main__":
    print(build().save())
