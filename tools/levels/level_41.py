"""Level 41, "The Crow's fire keep" (castle 3, the end of the volcano).

The Iron Crow's second keep stands on the fire mountain: crumbling bridges
over the moat's spikes, a wall walk reached by spring, a lift over a wide
pit, a gallery with a cannon spitting fire. At the boss room's door the crow speaks again (7.9 s) and comes after
the bunny faster than in its first keep. The chase climbs a stair of
pillars, crosses the keep's pit on planks that drop away under the bunny,
comes down to the floor and hops a wall and two pits with spikes between:
every jump has to be taken on the run, since the crow now closes almost as
fast as the bunny runs. A death in the chase respawns at the flower past
the door, the crow held behind until the tap. At the far end the crow gives
up and climbs away over the flag.
"""
from levelkit import Level

DOOR = 134          # the boss room's door, in tiles


def chase(L, G):
    """The boss room: the door, the dialogue, the crow on its path and the run."""
    D = DOOR
    # The crow waits out of sight behind the door and flies in along the bunny's line;
    # up the pillars, over the planks at the bunny's height, down to the floor; at the
    # far end it gives up and climbs away over the keep's wall.
    path = [(x, G) for x in (D - 12, D - 4, D + 6, D + 16, D + 21)]
    path += [(D + 23, G + 2), (D + 26, G + 4), (D + 29, G + 6), (D + 55, G + 6), (D + 58, G + 4),
             (D + 60, G), (D + 66, G), (D + 68, G + 4), (D + 71, G + 4), (D + 73, G), (D + 96, G)]
    path += [(D + 98, G + 6), (D + 100, 19)]
    L.crow_chase(D, G, path, castle=3, max_distance_delta=88.0)
    L.carrots(D + 14, D + 17, G)

    # Two spikes to hop, then a stair of pillars up to the planks.
    L.spikes(D + 19, D + 20, G)
    L.arc("coin", D + 18, G, [1, 2, 2, 1])
    L.ground(D + 22, D + 24, G + 2)
    L.ground(D + 25, D + 27, G + 4)
    L.ground(D + 28, D + 30, G + 6)
    L.carrots(D + 25, D + 27, G + 4)
    # The keep's pit: planks that drop away, one stone ledge in the middle with a star above it.
    L.pit(D + 31, D + 56)
    L.falling(D + 33, G + 6)
    L.falling(D + 38, G + 6)
    L.block(D + 42, D + 45, G + 5, G + 5)
    L.star(D + 44, G + 9)
    L.falling(D + 49, G + 6)
    L.falling(D + 53, G + 6)
    L.coins(D + 33, D + 34, G + 7)
    L.coins(D + 38, D + 39, G + 7)
    L.carrots(D + 42, D + 45, G + 6)
    L.coins(D + 49, D + 50, G + 7)
    L.coins(D + 53, D + 54, G + 7)
    # Down the far side to the floor.
    L.ground(D + 57, D + 59, G + 4)
    L.arc("carrot", D + 60, G + 4, [0, -1, -3])
    # A wall to hop and a pit behind it, spikes between.
    L.block(D + 67, D + 68, G, G + 2)
    L.arc("coin", D + 66, G + 3, [1, 2, 2, 1])
    L.pit(D + 69, D + 72)
    # A flower on the floor past the wall and its pit: the crow is held behind it after a death.
    L.checkpoint(D + 74, G)
    L.coins(D + 75, D + 78, G)
    L.spikes(D + 81, D + 82, G)
    L.arc("carrot", D + 80, G, [1, 2, 2, 1])
    L.pit(D + 86, D + 89)
    L.arc("coin", D + 86, G + 2, [1, 2, 2, 1])
    L.finish(D + 104, G)


def build():
    L = Level(41, world=5, width=DOOR + 118, height=20, title="The Crow's fire keep", tileset="castle_keep_fire",
              backdrop=5)
    G = 3
    L.sky = "#ff3a1a28"  # the top of the backdrop's sky, for the dialogue's wide view
    L.floor_tag = True      # the gallery's fireballs burst on the walls
    L.ground(0, L.W - 1, G)
    L.block(0, 0, G, 19)
    L.start(3, G)
    L.coins(6, 10, G)

    # The gate: a worm on the bridge, spikes, then steps up to the gatehouse.
    L.worm(15, G, speed=35)
    L.spikes(20, 21, G)
    L.arc("carrot", 19, G, [1, 2, 2, 1])
    L.ground(24, 26, G + 2)
    L.ground(27, 29, G + 4)
    L.star(28, G + 7)
    L.carrots(24, 26, G + 2)

    # The moat: planks that drop away over spikes.
    L.pit(30, 45)
    L.falling(32, G + 3)
    L.falling(36, G + 2)
    L.falling(40, G + 2)
    L.carrots(32, 33, G + 3)
    L.coins(36, 37, G + 3)
    L.carrots(40, 41, G + 3)
    L.arc("coin", 43, G + 2, [1, 1, 0])
    L.checkpoint(49, G)

    # The wall walk: a spring up, armour and a worm on the walk, the crown over a gap in it.
    L.coins(52, 55, G)
    L.spring(57, G, multiplier=1.5)
    L.ground(60, 76, G + 5)
    L.carrots(61, 64, G + 5)
    L.worm(70, G + 5, speed=30)
    L.decorate(66, G + 5, "deco_barrel")
    L.pit(77, 80)
    # The record holds 28 crowns, fewer than the levels: this keep takes the one level 12 left free.
    L.crown(78, G + 9, 12)
    L.ground(81, 84, G + 5)
    L.arc("coin", 85, G + 5, [0, -1, -2, -3, -4])

    # The lift over the wide pit, a star above its path.
    L.pit(88, 99)
    L.moving(89, G, 2, 7, 0, speed=35)
    L.star(94, G + 3)
    L.carrots(90, 91, G + 1)
    L.coins(101, 104, G)

    # The fire gallery: a cannon at the end of a corridor spits at the bunny coming up to it,
    # and the step behind it has spikes on top.
    L.cannon(116, G, direction=-1, cool_down=2.4)
    L.arc("carrot", 108, G, [1, 2, 2, 1])
    L.ground(117, 124, G + 2)
    L.coins(117, 118, G + 2)
    L.spikes(120, 121, G + 2)
    L.arc("coin", 119, G + 2, [1, 2, 2, 1])
    L.decorate(123, G + 2, "deco_brazier")
    # The flower before the boss room.
    L.checkpoint(128, G)
    L.carrots(130, 132, G)
    chase(L, G)
    L.block(L.W - 1, L.W - 1, G, 19)
    return L


if __name__ == "__main__":
    print(build().save())
