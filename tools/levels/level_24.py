"""Level 24, "The Grub Knight's hall" (castle 2, the end of the snow world).

The second castle: icy ramparts of the keep's stone, then the hall of the Grub
Knight. At its door the bunny stops, the doors shut behind it and the view
widens onto the hall while the knight speaks (5.5 s); then the knight charges
at 140 px/s. Three stomps beat it (its life bar counts them down); each one
throws the bunny up, and the walls of the hall turn them both, so they meet
again. When it is beaten the lock tiles that wall the hall's far end crumble
one by one and the way to the flag is open. A death in the fight starts again
at the flower inside the hall.
"""
from levelkit import Level, T

DOOR = 164          # the trigger at the hall's door, in tiles
LOCK = DOOR + 24    # the column of lock tiles at the hall's far end
ROOF = 6            # the hall is six tiles high


def hall(L, G):
    top = G + ROOF
    # The hall: a roof over it (two courses: the wide views show the night above it), a wall with
    # its doorway behind the bunny, a column of locks ahead.
    L.block(DOOR - 2, LOCK + 1, top, top + 1)
    L.block(DOOR - 1, DOOR - 1, G + 2, top - 1)
    doors = L.obj("CastleDoor", (DOOR - 1) * T, G * T, 16, 32, "hall doors")
    locks = {"lockTile_%d" % k: L.obj("LockTile", LOCK * T, (G + k) * T, 16, 16, "lock tile %d" % k)
             for k in range(ROOF)}
    # The wide views show the whole hall and the map's full height (320 px).
    view = "%d,%d" % ((DOOR + LOCK) * T // 2, 160)
    knight = L.obj("WormBoss", (LOCK - 4) * T, G * T, 28, 14, "Grub Knight", Facing="Left", maxHealth=3,
                   damageFromPlayer=1)
    dialogue = L.obj("WormCastleDialogue", 0, 0, 16, 16, "castle 2 dialogue", speaker="grub", roomView=view,
                     roomViewSize=160.0)
    L.obj("WormCastleEntrance", DOOR * T, G * T, 16, 64, "hall door", layer="Trigger", boss=knight,
          dialogueController=dialogue, doors=doors, roomView=view, lockViewSize=160.0, **locks)
    L.checkpoint(DOOR + 2, G)
    L.decorate(DOOR + 6, G, "deco_brazier")
    L.decorate(LOCK - 2, G, "deco_brazier")
    L.coins(DOOR + 9, DOOR + 15, G)
    # Past the locks: the way out to the flag.
    L.arc("carrot", LOCK + 2, G, [1, 2, 2, 1])
    L.coins(LOCK + 6, LOCK + 9, G)
    L.finish(LOCK + 14, G)


def build():
    L = Level(24, world=3, width=LOCK + 26, height=20, title="The Grub Knight's hall", tileset="castle_keep_ice",
              backdrop=3)
    G = 3
    L.sky = "#ffa8c8f0"  # the top of the backdrop's sky, for the dialogue's wide view
    L.ground(0, L.W - 1, G)
    L.block(0, 0, G, 19)
    L.start(3, G)
    L.coins(7, 11, G)

    # The outer bailey: steps, a worm on the wall walk, a star over the gate.
    L.ground(15, 18, G + 1)
    L.ground(19, 30, G + 3)
    L.carrots(19, 23, G + 3)
    L.worm(27, G + 3, speed=30)
    L.star(33, G + 6)
    L.ground(34, 36, G + 1)
    L.arc("coin", 37, G, [1, 1, 0])
    L.spikes(42, 43, G)
    L.arc("carrot", 41, G, [1, 2, 2, 1])

    # The moat with its boards, and a lift of falling planks.
    L.pit(48, 64)
    L.oneway(50, 52, G + 1)
    L.oneway(56, 58, G + 2)
    L.falling(61, G + 2)
    L.carrots(50, 52, G + 2)
    L.carrots(56, 58, G + 3)
    L.checkpoint(68, G)

    # The ramparts: a spring up to the wall walk, the crown over a tower gap.
    L.coins(70, 73, G)
    L.spring(76, G, multiplier=1.5)
    L.ground(79, 94, G + 5)
    L.carrots(80, 84, G + 5)
    L.spikes(87, 87, G + 5)
    L.crown(87, G + 8, 24)
    L.arc("coin", 95, G + 5, [0, -1, -2, -3, -4])
    L.star(104, G + 4)
    # Spikes on the floor below the wall walk, not a pit: a bunny coming down off the
    # walk sees them (a pit's floor lay under the bottom of the view). The worm that
    # stood past it walked into the pit long before any bunny came by, so it is gone.
    L.spikes(99, 102, G)
    L.coins(108, 110, G)
    L.spikes(118, 119, G)
    L.arc("carrot", 117, G, [1, 2, 2, 1])
    L.ground(124, 127, G + 2)
    L.carrots(124, 127, G + 2)
    L.star(130, G + 4)
    L.coins(132, 136, G)
    # The last stretch: a frozen brazier hop and a ledge of coins before the flower.
    L.spikes(139, 140, G)
    L.arc("coin", 138, G, [1, 2, 2, 1])
    L.ground(144, 149, G + 2)
    L.coins(144, 149, G + 3)
    L.pit(150, 152)
    L.arc("carrot", 150, G + 2, [1, 1, 0])
    # The flower before the hall.
    L.checkpoint(155, G)
    L.coins(157, 161, G)
    hall(L, G)
    L.block(L.W - 1, L.W - 1, G, 19)
    return L


if __name__ == "__main__":
    print(build().save())
