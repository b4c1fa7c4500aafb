"""Level 47, "Spike moats" (castle world): springs and falling planks.

Springs throw the bunny onto planks that drop soon after it lands, over
trenches lined with spikes. The level shows a spring and two planks over
flat stone first, then a trench crossed plank to plank from a spring at its
rim, a trench whose only way over is a plank down onto a spring on a pillar
and planks beyond it, a strong spring with a crown over its peak, and a
long last moat: spring, planks, a spring on a pillar, planks again.
"""
from levelkit import Level


def build():
    L = Level(47, world=6, width=236, height=24, title="Spike moats")
    G = 4
    L.ground(0, 235, G)
    L.block(0, 0, G, 23)
    L.start(3, G)
    L.coins(9, 12, G)

    # Over flat stone: a spring, two planks that drop once the bunny has run on them.
    L.spring(16, G, 1.2)
    L.falling(22, G + 3)
    L.falling(27, G + 3)
    L.carrots(22, 23, G + 3)
    L.carrots(27, 28, G + 3)
    L.star(30, G + 5)
    L.coins(33, 37, G)
    # A flower before the first trench, so a missed plank costs the trench and no more.
    L.checkpoint(39, G)

    # A trench crossed plank to plank from a spring at its rim.
    L.spring(42, G, 1.2)
    L.trench(44, 66, G - 2)
    L.falling(50, G + 2)
    L.falling(56, G + 3)
    L.falling(62, G + 2)
    L.arc("coin", 43, G + 3, [2, 3, 4, 4, 3])
    L.carrots(50, 51, G + 2)
    L.carrots(56, 57, G + 3)
    L.carrots(62, 63, G + 2)
    L.coins(68, 71, G)
    L.checkpoint(73, G)

    # A plank down onto a spring on a pillar in the trench; planks beyond it.
    L.trench(79, 106, G - 2)
    L.falling(80, G)
    L.ground(86, 86, G)
    L.spring(86, G, 1.5)
    L.falling(91, G + 3)
    L.falling(97, G + 3)
    L.falling(102, G + 3)
    L.carrots(80, 81, G)
    L.star(89, G + 8)
    L.carrots(91, 92, G + 3)
    L.carrots(97, 98, G + 3)
    L.carrots(102, 103, G + 3)
    L.ground(107, 120, G + 3)
    L.coins(108, 112, G + 3)
    L.cage(114, G + 3)
    L.ground(121, 235, G)
    L.checkpoint(124, G)

    # A strong spring: the crown waits over its peak for a double jump at the top.
    L.spring(130, G, 1.6)
    L.arc("coin", 131, G + 3, [0, 2, 4, 5, 6])
    L.crown(136, G + 11, 5)
    L.carrots(138, 142, G)
    L.checkpoint(147, G)

    # The long moat: spring, planks, a spring on a pillar, planks again.
    L.spring(152, G, 1.2)
    L.trench(154, 196, G - 2)
    L.falling(160, G + 2)
    L.falling(166, G + 2)
    L.ground(171, 171, G)
    L.spring(171, G, 1.5)
    L.falling(177, G + 3)
    L.falling(183, G + 3)
    L.falling(189, G + 2)
    L.carrots(160, 161, G + 2)
    L.carrots(166, 167, G + 2)
    L.star(174, G + 8)
    L.carrots(177, 178, G + 3)
    L.carrots(183, 184, G + 3)
    L.carrots(189, 190, G + 2)
    L.arc("coin", 197, G, [1, 2, 2, 1])
    L.coins(203, 208, G)
    L.finish(220, G)
    L.block(235, 235, G, 23)
    return L


if __name__ == "__main__":
    print(build().save())
