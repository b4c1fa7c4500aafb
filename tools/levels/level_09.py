"""Level 9, "The Iron Crow's keep" (castle 1, the end of the forest).

The first castle: a courtyard and ramparts in the keep's own stone, then the
boss room. At its door the bunny stops and the Iron Crow speaks (7.9 s); it
swoops in behind and the chase begins. The crow keeps about a hundred pixels
behind a bunny that runs on, so the room asks for the fast line: the upper
ledges, whose gaps a double jump clears, since the floor below them ends at a
wall that turns a bunny round into the crow's beak. A death in the chase
respawns at the flower just past the door, with the crow held behind until
the tap. At the far end the crow gives up and climbs away over the flag.
"""
from levelkit import Level

DOOR = 140          # the boss room's door, in tiles


def chase(L, G):
    """The boss room: the door, the dialogue, the crow on its path and the run."""
    # The crow waits out of sight behind the door, and flies in along the bunny's line;
    # up the ramp and along the ledges at the bunny's height, down again past the wall;
    # at the far end it gives up and climbs away over the keep's wall.
    path = [(x, G) for x in (DOOR - 12, DOOR - 4, DOOR + 6, DOOR + 16, DOOR + 23)]
    path += [(DOOR + 26, G + 2), (DOOR + 30, G + 5), (DOOR + 60, G + 5), (DOOR + 63, G + 6), (DOOR + 66, G + 3),
             (DOOR + 70, G + 3), (DOOR + 74, G), (DOOR + 98, G)]
    path += [(DOOR + 100, G + 6), (DOOR + 102, 19)]
    L.crow_chase(DOOR, G, path, castle=1, max_distance_delta=85.0)
    L.carrots(DOOR + 14, DOOR + 18, G)

    # A bed of spikes to hop, then the ramp up to the ledges.
    L.spikes(DOOR + 19, DOOR + 21, G)
    L.arc("coin", DOOR + 18, G, [1, 2, 2, 1])
    L.ground(DOOR + 24, DOOR + 27, G + 2)
    L.ground(DOOR + 28, DOOR + 31, G + 5)
    # The ledges over the keep's spike pit: every gap wants its jump on time, with the crow close
    # behind. The spikes stand two tiles up, in view from the ledges (a kill zone far below was not).
    L.ground(DOOR + 32, DOOR + 60, G + 2)
    L.spikes(DOOR + 32, DOOR + 60, G + 2)
    L.block(DOOR + 34, DOOR + 38, G + 4, G + 4)
    L.block(DOOR + 43, DOOR + 47, G + 4, G + 4)
    L.block(DOOR + 53, DOOR + 56, G + 4, G + 4)
    L.carrots(DOOR + 34, DOOR + 38, G + 5)
    L.carrots(DOOR + 43, DOOR + 47, G + 5)
    L.star(DOOR + 50, G + 8)
    L.coins(DOOR + 53, DOOR + 56, G + 5)
    L.ground(DOOR + 61, DOOR + 64, G + 6)
    L.ground(DOOR + 65, DOOR + 68, G + 3)
    # Down again: a spike bed to clear (seen from the ledge above it), spikes, and a last pit before the flag.
    L.spikes(DOOR + 69, DOOR + 72, G)
    L.arc("carrot", DOOR + 69, G + 3, [1, 1, 0, -1])
    L.coins(DOOR + 76, DOOR + 80, G)
    L.checkpoint(DOOR + 75, G)              # past the ledges: a miss at the last spikes is not the whole chase again
    L.spikes(DOOR + 83, DOOR + 84, G)
    L.arc("coin", DOOR + 82, G, [1, 2, 2, 1])
    L.pit(DOOR + 89, DOOR + 92)
    L.arc("carrot", DOOR + 89, G + 2, [1, 2, 2, 1])
    L.finish(DOOR + 106, G)


def build():
    L = Level(9, world=1, width=DOOR + 120, height=20, title="The Iron Crow's keep", tileset="castle_keep_moss",
              backdrop=1)
    G = 3
    L.sky = "#ff5fb8c8"  # the top of the backdrop's sky, for the dialogue's wide view
    L.ground(0, L.W - 1, G)
    L.block(0, 0, G, 19)
    L.start(3, G)
    L.coins(7, 11, G)

    # The courtyard: steps up to the gate, a star on the gatehouse roof.
    L.ground(16, 19, G + 1)
    L.ground(20, 23, G + 2)
    L.carrots(16, 19, G + 1)
    L.carrots(20, 23, G + 2)
    L.star(25, G + 5)
    L.ground(24, 27, G + 1)
    L.arc("coin", 28, G, [1, 1, 0])
    L.worm(34, G, speed=30)
    L.coins(38, 42, G)

    # The moat: boards across it and spikes at the bottom of the gaps between.
    L.pit(46, 61)
    L.oneway(48, 50, G + 1)
    L.oneway(54, 56, G + 2)
    L.carrots(48, 50, G + 2)
    L.carrots(54, 56, G + 3)
    L.arc("coin", 58, G + 2, [1, 1, 0])
    L.checkpoint(66, G)

    # The ramparts: springs up to the wall walk, the crown high over a tower gap.
    L.coins(69, 72, G)
    L.spring(75, G, multiplier=1.5)
    L.ground(78, 92, G + 5)
    L.carrots(79, 83, G + 5)
    L.crown(85, G + 8, 9)
    L.spikes(85, 85, G + 5)
    L.ground(93, 96, G + 1)                 # the step down from the wall walk is level with the spikes' floor
    L.arc("coin", 93, G + 5, [0, -1, -2, -3])
    L.falling(98, G + 2)
    L.spikes(97, 103, G + 1)                # on a floor a tile up, in view from the wall walk (a pit's kill zone was not)
    L.ground(97, 103, G + 1)
    L.carrots(98, 99, G + 3)
    L.star(106, G + 4)
    L.worm(112, G, facing="Left", speed=30)
    L.coins(108, 110, G)
    L.spikes(118, 119, G)
    L.arc("carrot", 117, G, [1, 2, 2, 1])
    L.coins(122, 126, G)
    # The flower before the boss room.
    L.checkpoint(129, G)
    L.coins(131, 134, G)
    chase(L, G)
    L.block(L.W - 1, L.W - 1, G, 19)
    return L


if __name__ == "__main__":
    print(build().save())
