"""Level 1, "Two hops" (meadow): the double jump.

A tap in the air jumps again. The level first shows walls too tall for one
jump, then gaps too wide for one, and ends with steps where the second jump
has to come late, at the top of the first.
"""
from levelkit import Level


def build():
    L = Level(1, world=0, width=206, height=18, title="Two hops")
    G = 3
    L.ground(0, 205, G)
    L.block(0, 0, G, 17)
    L.start(3, G)
    L.sign(7, G, "Double jump", "Tap again in the air to jump a second time.")
    L.coins(9, 13, G)

    # A wall three tiles high: jump, then jump again at the top.
    L.ground(18, 27, G + 3)
    L.arc("coin", 15, G + 1, [1, 2, 3, 4])
    L.carrots(20, 25, G + 3)
    L.coins(29, 31, G)

    # A gap six tiles wide.
    L.pit(36, 40)
    L.arc("carrot", 35, G + 1, [2, 3, 3, 3, 3, 2])
    L.star(38, G + 4)
    L.coins(44, 48, G)
    L.checkpoint(52, G)

    # A staircase of tall steps up to a lookout, and down again.
    # The last step is low and long, so the pit after it is seen, bottom and all, before the jump.
    L.ground(58, 63, G + 3)
    L.ground(64, 69, G + 6)
    L.arc("coin", 61, G + 4, [1, 2, 3])
    L.carrots(65, 68, G + 6)
    L.ground(70, 72, G + 4)
    L.ground(73, 80, G + 1)
    L.coins(74, 79, G + 1)

    # Wide gaps with an island between them.
    L.pit(81, 86)
    L.ground(87, 90, G + 2)
    L.arc("carrot", 82, G + 4, [1, 2, 2, 2, 1])
    L.pit(91, 97)                           # too wide for one jump even with the drop: a single hop that only just made it is no way for a beginner
    L.arc("coin", 91, G + 3, [1, 2, 2, 2, 2, 1, 0])
    L.star(101, G + 3)                      # in the open, for a double jump on the way: no block whose side turns the bunny home
    L.coins(104, 108, G)
    L.checkpoint(112, G)

    # Low ceilings over the steps: the second jump must come late, at the top of the first.
    L.ground(118, 124, G + 3)
    L.block(121, 124, G + 8, G + 9)
    L.crown(123, G + 7, 1)
    # A low ledge past the ceiling, so the pit after it shows its bottom before the jump.
    L.ground(125, 131, G + 2)
    L.carrots(126, 130, G + 2)
    L.checkpoint(127, G + 2)                # on the ledge past the ceiling: a miss at the pits after it does not play the crown again
    L.pit(132, 138)                         # as the island's gap: a double jump, not a single hop that only just reaches
    L.ground(139, 145, G + 3)
    L.arc("coin", 132, G + 4, [1, 1, 1, 0, 0, 0])
    L.pit(146, 148)
    L.ground(149, 156, G + 5)               # a wide top to land on after the late second jump
    L.checkpoint(151, G + 5)                # half way up the late jumps: a miss after it is not the whole climb again
    L.star(154, G + 8)
    L.ground(157, 165, G + 2)
    L.carrots(158, 164, G + 2)
    L.pit(166, 171)
    L.arc("carrot", 166, G + 3, [1, 2, 2, 2, 1, 0])
    L.coins(176, 182, G)
    L.finish(195, G)
    L.block(205, 205, G, 17)
    return L


if __name__ == "__main__":
    print(build().save())
