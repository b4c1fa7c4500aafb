"""Level 51, "The long way home" (castle world): the finale.

The last run along the castle's outer walls calls back the whole trail, one
world's trick after another with little room between them: the meadow's
chimney climbed by wall jumps, the forest's fire lane on a board over spikes
and a worm on a board over a pit, the desert's lever whose door waits across
a portal under a fire wheel, the snow's chain of falling ice, the caves'
boards over a spike bed, the volcano's crumbling ledges under fire wheels,
and the castle's own lifts in a spike bed under a cannon, a strong spring up
a shaft of boards (the crown above its top) and the long rampart to the flag.
A checkpoint follows every stretch, so a slip costs one stretch only.
"""
from levelkit import Level

W, HGT, G = 374, 28, 3


def meadow(L, x):
    """Wall jumps up a chimney (a star half way up), then off its top over a pit."""
    L.checkpoint(x, G)
    left = x + 8
    L.block(left, left, G + 3, G + 13)
    wall = left + 4
    L.ground(wall, wall + 7, G + 12)
    L.carrot(left + 2, G + 5)
    L.carrot(left + 2, G + 8)
    L.star(left + 2, G + 10)
    L.coins(wall, wall + 7, G + 12)
    # Two tiles down off the chimney's top, so the yard's spikes and the pit's are in
    # view from up there; the pit's spikes lie two tiles down, the forest far below.
    R = G + 10
    L.ground(wall + 8, wall + 22, R)
    L.spikes(wall + 16, wall + 17, R)
    L.arc("coin", wall + 15, R + 1, [1, 2, 2, 1])
    L.trench(wall + 23, wall + 26, R - 2)
    L.arc("carrot", wall + 22, R, [1, 1, 0, 0])
    return wall + 27


def forest(L, x):
    """A fire lane on a board over spikes, then a worm on a board over a pit."""
    L.ground(x, x + 8, G + 3)
    L.checkpoint(x + 2, G + 3)
    b = x + 9
    L.spikes(b + 1, b + 16, G)
    L.oneway(b, b + 16, G + 2)
    L.ground(b + 17, b + 19, G + 3)
    L.cannon(b + 18, G + 3, direction=-1, cool_down=2.3)
    L.carrots(b + 1, b + 7, G + 3)
    L.coins(b + 9, b + 15, G + 4, step=2)
    p = b + 32
    L.ground(b + 20, p + 18, G + 1)
    L.checkpoint(b + 24, G + 1)
    L.cage(b + 28, G + 1)
    L.pit(p, p + 12)
    L.oneway(p, p + 12, G + 2)
    L.worm(p + 4, G + 3, speed=30)
    L.worm(p + 10, G + 3, facing="Right", speed=40)
    L.carrots(p + 1, p + 4, G + 3)
    L.coin(p + 8, G + 6)
    L.coins(p + 14, p + 18, G + 1)
    return p + 25


def desert(L, x):
    """A lever opens a door on the far side of a portal; a low wheel turns over the exit."""
    L.checkpoint(x, G)
    lv = x + 5
    d = L.door(lv + 23, G)
    L.block(lv + 23, lv + 23, G + 2, HGT - 1)
    L.lever(lv, G, d)
    L.ground(lv + 5, lv + 8, G + 9)
    L.portals((lv + 3, G), (lv + 11, G))
    L.fire_wheel(lv + 16, G + 4, arms=2, length=2, speed=95)
    L.spikes(lv + 16, lv + 16, G)
    L.carrots(lv + 12, lv + 15, G)
    L.coins(lv + 17, lv + 21, G)
    return lv + 26


def snow(L, x):
    """A chain of ice ledges that fall soon after the bunny lands, up and down over a pit."""
    L.checkpoint(x, G)
    p = x + 5
    L.pit(p, p + 20)
    for dx, h in ((1, 1), (6, 2), (11, 1), (16, 2)):
        L.falling(p + dx, G + h)
        L.carrot(p + dx, G + h + 1)
    L.star(p + 7, G + 4)
    L.ground(p + 21, p + 31, G + 3)
    L.coins(p + 22, p + 26, G + 3)
    return p + 32


def caves(L, x):
    """Mine boards across a spike bed, low and high."""
    L.checkpoint(x - 3, G + 3)
    L.ground(x, x + 5, G)
    s = x + 6
    L.spikes(s, s + 16, G)
    L.oneway(s + 1, s + 4, G + 1)
    L.oneway(s + 7, s + 10, G + 2)
    L.oneway(s + 13, s + 16, G + 1)
    L.carrots(s + 1, s + 4, G + 2)
    L.carrots(s + 7, s + 10, G + 3)
    L.carrots(s + 13, s + 16, G + 2)
    L.coin(s + 9, G + 6)
    L.coins(s + 17, s + 18, G)
    # A step up out of the bed, to the rim of the next pit.
    L.ground(s + 19, s + 32, G + 2)
    L.coins(s + 21, s + 31, G + 2, step=2)
    return s + 33


def volcano(L, x):
    """Crumbling ledges across a pit, a fire wheel over every gap; the last star over the middle."""
    R = G + 2                          # the moat's rim, low enough to see the melt below
    L.checkpoint(x - 8, R)
    p = x
    L.pit(p, p + 22, lava=True)        # the castle's fire moat
    L.falling(p + 1, R)
    L.falling(p + 6, R + 1)
    L.falling(p + 11, R + 1)
    L.falling(p + 16, R)
    L.fire_wheel(p + 4, R + 6, arms=1, length=3, speed=105)
    L.fire_wheel(p + 14, R + 6, arms=1, length=3, speed=105, direction=-1)
    L.star(p + 9, R + 4)
    L.coins(p + 1, p + 21, R + 3, step=3)
    L.ground(p + 23, p + 33, R)
    L.arc("carrot", p + 23, R + 1, [1, 1, 0])
    L.ground(p + 34, p + 38, G)
    return p + 39


def castle(L, x):
    """Lifts in a spike bed below a cannon's rim, then a strong spring up a shaft of
    boards (the crown over the top board) and the rampart to the flag."""
    L.checkpoint(x, G)
    s = x + 7
    L.spikes(s, s + 11, G)
    L.moving_block(s + 2, G, 2, 1, 0, 2, speed=30)
    L.moving_block(s + 8, G + 1, 2, 1, 0, 2, speed=35)
    L.ground(s + 12, s + 30, G + 2)
    # A lip at the rim's near end takes the cannon's fire, so the lifts stay out of its lane.
    L.block(s + 13, s + 13, G + 2, G + 2)
    L.cannon(s + 30, G + 2, direction=-1, cool_down=2.2)
    L.arc("carrot", s + 3, G + 4, [0, 0, 1, 1, 1, 1, 2, 2, 1])
    L.coins(s + 15, s + 27, G + 2, step=2)
    r = s + 31
    L.ground(r, W - 1, G + 1)
    L.checkpoint(r + 3, G + 1)
    L.spring(r + 9, G + 1, 1.6)
    L.oneway(r + 8, r + 15, G + 5)
    L.oneway(r + 10, r + 17, G + 9)
    L.coins(r + 11, r + 16, G + 10)
    L.crown(r + 16, G + 14, 27)
    L.carrots(r + 18, r + 22, G + 1)
    L.coins(r + 26, r + 32, G + 1)
    L.arc("carrot", r + 36, G + 1, [1, 2, 2, 1])
    return r + 44


def ending(L, fx, fy):
    """The show at the flag: the chicks come out to cheer round it, fireworks burst
    over the walls again and again, and the last line of the trail comes up."""
    T = 16
    chicks = {}
    for i, (dx, left) in enumerate(((-6, False), (-4, False), (-3, False), (3, True), (4, True), (6, True))):
        chicks["chick_%d" % i] = L.obj("EndingChick", (fx + dx) * T, fy * T, 16, 16, "cheering chick",
                                       active=False, facingLeft=left)
    works = {}
    for i, (dx, dy) in enumerate(((-6, 3), (-1, 5), (5, 4), (7, 2), (-4, 5), (2, 3), (-7, 1), (6, 5))):
        works["firework_%d" % i] = L.obj("Firework", (fx + dx) * T - 16, (fy + dy) * T, 48, 48,
                                         "ending firework %d" % i, variant=i % 3, active=False)
    line = L.obj("EndingLine", 0, 0, 16, 16, "ending line", active=False, text="finale_line")
    L.obj("EndingShow", fx * T, fy * T, 16, 48, "ending show", layer="Trigger", endingLine=line, **chicks, **works)


def build():
    L = Level(51, world=6, width=W, height=HGT, title="The long way home")
    L.floor_tag = True
    L.ground(0, W - 1, G)
    # The start is a terrace four tiles over the chimney's yard: a bunny kicked
    # back out of the chimney turns at its wall instead of walking all the way home.
    L.ground(0, 16, G + 4)
    L.block(0, 0, G + 4, HGT - 1)
    L.start(3, G + 4)
    L.sign(7, G + 4, "The long way home", "One last run: every world's trick, one after another.")
    L.coins(9, 12, G + 4)
    L.arc("carrot", 13, G + 4, [1, 1, 0, -1])
    x = meadow(L, 18)
    x = forest(L, x)
    x = desert(L, x)
    x = snow(L, x)
    x = caves(L, x)
    x = volcano(L, x)
    x = castle(L, x)
    L.coins(x, x + 4, G + 1)
    flag = L.finish(x + 10, G + 1)
    ending(L, x + 10, G + 1)
    # The show gets the screen for a while before the victory window covers it.
    L.objects[flag.id - 1]["properties"].append({"name": "victoryWindowDelay", "type": "float", "value": 2.5})
    # The last rampart: banners and torches all the way to the flag and past it.
    for k, bx in enumerate(range(x - 16, x + 18, 3)):
        if abs(bx - (x + 10)) > 1:
            if k % 2 == 0:
                L.decorate(bx, G + 1, "deco_banner_b")
                L.decorate(bx, G + 2, "deco_banner_t")
            else:
                L.decorate(bx, G + 1, "deco_lamp")
    assert x + 12 < W - 1, x
    L.block(W - 1, W - 1, G, HGT - 1)
    return L


if __name__ == "__main__":
    print(build().save())
