"""Level 50, "King Corvus's tower" (castle 4, the lava castle, before the last level).

The crow king's own keep stands over the volcano. A short courtyard (a high
wall walk with the crown, for a bunny who double-jumps up to it twice) leads
to the tower's door. Through the passage the bunny stops on the first boards
of the shaft, right over the lava's well, and the king speaks (18.2 s): the
view leaves the bunny and pans up the tower to the caged chick at the top,
the bunny calls out to it, the view comes back down, the king shakes the
tower awake and the lava in the well starts to rise. The climb is a narrow
shaft of oak boards, one double jump apart, the lava never more than a few
floors behind: boards the whole width first, then half boards that ask for
the right side, spikes on a board, dropping planks, a board split in two. At
the top the boards open into the king's hall: the king paces between its
ends (540 to 895) while his life bar counts three stomps, and the chick's
cage stands by the far wall, out of his reach. When he falls the doors on
the far side open onto the roof and the flag. A death in the tower starts
again at the last flower (half way up the shaft, or on its top floor) with
the lava back in its well; it rises again only behind a bunny that comes in
through the passage from the courtyard's flower.
"""
from levelkit import Level, T

G = 9               # the courtyard's surface and the passage's floor, over the lava's deep well
SHAFT = (40, 49)    # the tower's shaft, inside its walls (columns 39 and 50)
STEP = 3            # one floor of boards every three tiles: a double jump each
FLOORS = 9
A = G + STEP * FLOORS   # the hall's floor, the shaft's top
HALL = (26, 58)     # the king's hall inside its walls (columns 25 and 59); he paces 540-895 of it
DOOR = 42           # the entrance trigger on the shaft's first boards, right over the lava


def tower(L):
    s0, s1 = SHAFT
    h0, h1 = HALL
    # The tower's masonry from the bedrock up to the hall's floor, with the passage
    # and the shaft cut out of it and the lava's well under the shaft's first boards.
    L.block(h0 - 1, h1 + 1, 0, A - 1)
    L.clear(h0 - 1, s0 - 1, G, G + 2)
    L.clear(s0, s1, 1, A - 1)
    # The hall: walls, roof, and the doorway out onto the roof on the right.
    L.block(h0 - 1, h0 - 1, A, A + 8)
    L.block(h1 + 1, h1 + 1, A + 2, A + 8)
    L.block(h0 - 1, h1 + 1, A + 7, A + 8)
    L.decorate(h0 - 3, G, "deco_brazier")


def climb(L):
    s0, s1 = SHAFT
    rows = [G + STEP * k - 1 for k in range(FLOORS + 1)]     # the board rows; the bunny stands a row higher
    L.oneway(s0, s1, rows[0])                              # over the lava's well
    L.carrots(s0 + 1, s0 + 4, G)
    # 1: a wide board, safe to learn the double jump up through.
    L.oneway(s0 + 2, s1 - 2, rows[1])
    L.carrots(s0 + 3, s1 - 3, rows[1] + 1)
    # 2: the left half only.
    L.oneway(s0, s0 + 4, rows[2])
    L.coins(s0, s0 + 3, rows[2] + 1)
    # 3: the right half, the second star over it.
    L.oneway(s0 + 5, s1, rows[3])
    L.star(s1 - 1, rows[3] + 2)
    # 4: the whole width again, with spikes in its middle.
    L.oneway(s0, s1, rows[4])
    L.spikes(s0 + 4, s0 + 5, rows[4] + 1)
    L.arc("coin", s0 + 3, rows[4] + 1, [1, 2, 2, 1])
    L.checkpoint(s1 - 1, rows[4] + 1, direction=-1)   # half way up: a death costs half a climb
    # 5: two planks that drop away a moment after the bunny lands.
    L.falling(s0 + 1, rows[5] + 1, w=3)
    L.falling(s1 - 3, rows[5] + 1, w=3)
    L.carrots(s0 + 1, s0 + 3, rows[5] + 2)
    # 6: a board off the left wall.
    L.oneway(s0 + 3, s1 - 1, rows[6])
    L.carrots(s0 + 4, s1 - 2, rows[6] + 1, step=2)
    # 7: a board split in two, the gap in the middle.
    L.oneway(s0, s0 + 3, rows[7])
    L.oneway(s1 - 3, s1, rows[7])
    L.coins(s1 - 3, s1, rows[7] + 1)
    # 8: the top floor of the shaft, the flower on it.
    L.oneway(s0 + 1, s1 - 1, rows[8])
    L.checkpoint(s0 + 1, rows[8] + 1)
    # The hall's floor over the shaft.
    L.oneway(s0, s1, rows[9])


def hall(L):
    s0, s1 = SHAFT
    h0, h1 = HALL
    # The cage by the left wall, out of the king's reach (a hop lands on it).
    cage = L.cage(h0 + 1, A)
    L.star(h1 - 6, A + 3)
    L.coins(h0 + 5, h0 + 7, A)
    L.coins(s1 + 2, s1 + 4, A)
    L.decorate(h0 + 5, A, "deco_brazier")
    # A flower by the cage, out of the king's reach: a stomp gone wrong costs the fight, not the climb.
    L.checkpoint(h0 + 3, A)
    L.decorate(h1 - 1, A, "deco_brazier")
    # He waits at the hall's right end (his centre at x 860) until the bunny comes up into it.
    king = L.obj("WalkingBoss", 860 - 20, A * T, 40, 40, "King Corvus", maxHealth=3, damageFromPlayer=1,
                 MaxRun=60.0, patrolLeft=540.0, patrolRight=895.0)
    arena = L.obj("BossArenaTrigger", s0 * T, A * T, (s1 - s0 + 1) * T, 3 * T, "hall trigger", layer="Trigger")
    doors = L.obj("CastleDoor", (h1 + 1) * T, A * T, 16, 32, "hall doors")
    return king, arena, doors, cage


def build():
    L = Level(50, world=6, width=98, height=A + 9, title="King Corvus's tower", tileset="castle_keep", backdrop=6)
    L.ground(0, L.W - 1, G)
    L.block(0, 0, G, L.H - 1)
    L.start(3, G)
    L.coins(6, 9, G)
    # The courtyard: a ledge up to a high wall walk with the crown, off the way on below.
    L.block(10, 12, G + 2, G + 2)
    L.carrots(10, 12, G + 3)
    L.block(15, 18, G + 5, G + 5)
    L.crown(17, G + 6, 18)
    L.spikes(20, 21, G)
    L.star(20, G + 3)
    L.arc("carrot", 19, G, [1, 2, 2, 1])
    L.checkpoint(23, G)
    tower(L)
    climb(L)
    s0, s1 = SHAFT
    # The lava: a pool in the well under the first boards, a kill zone as wide as the
    # shaft. It keeps about 120 px from the bunny, centre to centre, so its six-tile
    # height puts its crust two to four tiles under the bunny's feet: in sight, and
    # a few seconds' dawdling away. It stops a tile under the shaft's top floor.
    target = L.obj("SpawnPoint", (s0 + s1 + 1) * T // 2, (G + 20) * T, 0, 0, "lava target", point=True)
    lava = L.obj("RisingLava", s0 * T, 0, (s1 - s0 + 1) * T, 96, "lava", layer="Hazard",
                 lavaTarget=target, lavaSpeed=12.0)
    top = L.obj("SpawnPoint", (HALL[0] + 7) * T, (A + 1) * T, 0, 0, "tower top", point=True)
    king, arena, doors, cage = hall(L)
    dialogue = L.obj("LavaCastleDialogue", 0, 0, 16, 16, "castle 4 dialogue", speaker="king", secondSpeaker="bunny",
                     cameraTarget=top, cameraSpeed=110.0, bossMusic="boss_lava")
    # Six tiles tall, so no jump out of the passage clears it.
    L.obj("LavaCastleEntrance", DOOR * T, G * T, 16, 6 * T, "tower door", layer="Trigger", boss=king, arena=arena,
          dialogueController=dialogue, doors=doors, lava=lava)
    # Out of the hall onto the roof, and along it to the flag.
    L.ground(HALL[1] + 2, L.W - 1, A)
    L.arc("carrot", HALL[1] + 3, A, [1, 2, 2, 1])
    L.coins(HALL[1] + 8, HALL[1] + 12, A)
    L.spikes(HALL[1] + 15, HALL[1] + 16, A)
    L.arc("coin", HALL[1] + 14, A, [1, 2, 2, 1])
    L.carrots(HALL[1] + 19, HALL[1] + 22, A)
    L.finish(L.W - 8, A)
    L.block(L.W - 1, L.W - 1, A, L.H - 1)
    return L


if __name__ == "__main__":
    print(build().save())
