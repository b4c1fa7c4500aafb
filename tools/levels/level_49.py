"""Level 49, "The long wall" (castle world): the world's hardest ordinary level.

Everything the castle taught, in long chains that reward a clean run, with a
checkpoint after every chain so a slip costs one chain and no more: a lever
whose door waits behind a gate, springs and dropping planks over a spiked
trench under a fire wheel, an armoured guard on a board over a pit, lifts in
a spike bed with a cannon on the far rim, a chimney with a brick lid (the
crown over its roof) and a last chain over the moat: a gate, a spring, a gate
and dropping planks.
"""
from levelkit import Level


def build():
    L = Level(49, world=6, width=262, height=24, title="The long wall")
    L.floor_tag = True
    G = 4
    L.ground(0, 261, G)
    L.block(0, 0, G, 23)
    L.start(3, G)
    L.coins(9, 12, G)

    # A lever on the way, its door behind a gate through a tall wall.
    d = L.door(34, G)
    L.block(34, 34, G + 2, 23)
    L.lever(17, G, d)
    L.ground(25, 28, G + 9)
    L.portals((24, G), (30, G))
    L.spikes(20, 20, G)
    L.arc("carrot", 19, G + 1, [1, 2, 1])
    L.carrots(31, 33, G)
    L.star(37, G + 4)
    L.coins(38, 42, G)
    L.checkpoint(45, G)

    # Springs and dropping planks over a spiked trench, a fire wheel over the planks
    # for a bunny that jumps too high. The planks are three tiles long, so a jump
    # taken a little late, near a plank's end, still reaches the next one (two tiles
    # apart: a held jump, with room to spare); the spring's pillar is three tiles wide,
    # so a short landing still runs onto the spring, and the plank past it is low and
    # long enough that the spring's own throw lands on it.
    L.spring(50, G, 1.2)
    L.trench(52, 80, G - 2)
    L.falling(58, G + 2, w=3)
    L.falling(63, G + 3, w=3)
    L.ground(67, 69, G)
    L.spring(69, G, 1.2)
    L.falling(73, G + 2, w=4)
    L.fire_wheel(61, G + 8, arms=2, length=2, speed=70)
    L.carrots(58, 59, G + 2)
    L.carrots(63, 64, G + 3)
    L.carrots(74, 75, G + 2)
    L.coins(82, 86, G)
    L.checkpoint(88, G)

    # An armoured guard on a board over a pit; the star over it.
    L.pit(93, 110)
    L.oneway(93, 110, G + 2)
    L.worm(104, G + 3, speed=25, health=2, damage=1)
    L.carrots(94, 98, G + 3)
    L.star(102, G + 7)
    L.cage(112, G)
    L.coins(116, 120, G)
    L.checkpoint(124, G)

    # Lifts in a spike bed; a cannon on the far rim fires along it.
    L.spikes(129, 142, G)
    L.moving_block(131, G, 2, 1, 0, 2, speed=30)
    L.moving_block(137, G + 1, 2, 1, 0, 2, speed=35)
    L.ground(143, 160, G + 3)
    L.block(144, 144, G + 3, G + 3)
    L.cannon(160, G + 3, direction=-1, cool_down=2.2)
    L.arc("carrot", 132, G + 4, [0, 0, 1, 1, 1, 1, 2, 2, 1])
    L.coins(146, 158, G + 3, step=2)
    L.ground(161, 261, G)
    L.checkpoint(164, G)

    # A chimney with a brick lid; the crown waits high over the roof beside it.
    L.block(170, 170, G + 3, G + 14)
    for x in range(171, 174):
        L.breakable(x, G + 9)
    L.ground(174, 182, G + 14)
    L.carrot(172, G + 6)
    L.crown(180, G + 18, 26)
    L.coins(175, 181, G + 14)
    L.ground(183, 190, G + 6)
    L.arc("coin", 183, G + 7, [1, 2, 2, 1])
    L.checkpoint(194, G)

    # The last chain over the moat: a gate onto a stone with a spring, a far stone with
    # a spike and a gate against its merlon, and dropping planks to the shore. The moat
    # is lined with spikes two tiles down, in view from the stones above it.
    L.trench(201, 234, G - 2)
    L.ground(200, 200, G + 5)
    L.portals((199, G), (203, G + 2))
    L.ground(203, 207, G + 2)
    L.spring(206, G + 2, 1.2)
    L.star(210, G + 8)
    L.ground(215, 221, G + 3)
    L.ground(222, 222, G + 6)
    L.spikes(218, 218, G + 3)
    L.arc("carrot", 217, G + 4, [1, 2, 1])
    L.portals((221, G + 3), (226, G + 5))
    L.falling(226, G + 5, w=3)
    L.falling(231, G + 4, w=3)
    L.carrots(227, 228, G + 5)
    L.carrots(231, 232, G + 4)
    L.ground(235, 261, G)
    L.coins(238, 242, G)
    L.finish(248, G)
    L.block(261, 261, G, 23)
    return L


if __name__ == "__main__":
    print(build().save())
