"""Dusts, the dead-bunny effect and other small puffs.

Every dust plays once when its object is switched on (trigger "Start") and
goes back to an empty frame; "Stop" clears it at once.
Run: /usr/bin/python3 tools/art/effects.py
"""
import math
from PIL import Image
import pix
from pix import hexc, new, put, outline, Sheet, state, write_anim, circle_mask

DUST = {"L": hexc("fbf3e4"), "S": hexc("d9ccb4"), "O": hexc("8c7a6b")}


def puff(img, cx, cy, r, pal=DUST):
    """A round puff lit from the top-left."""
    for dx, dy in circle_mask(r):
        c = pal["S"] if r > 1 and dx + dy > r * 0.6 else pal["L"]
        put(img, cx + dx, cy + dy, c)


def ring(img, cx, cy, rx, ry, c):
    steps = max(16, int((rx + ry) * 4))
    for i in range(steps):
        a = 2 * math.pi * i / steps
        put(img, int(round(cx + rx * math.cos(a))), int(round(cy + ry * math.sin(a))), c)


def frame(w, h, puffs, pal=DUST, rings=()):
    img = new(w, h)
    for r in rings:
        ring(img, *r)
    for cx, cy, r in sorted(puffs, key=lambda p: p[2]):
        puff(img, cx, cy, r, pal)
    return outline(img, pal["O"])


def oneshot(name, frames, ms, w=16, h=16):
    """Sheet + controller for a dust that plays once per switch-on."""
    sh = Sheet(name, w, h)
    sh.tag("none", [new(w, h)], 100)
    sh.tag("play", frames, ms)
    sh.save()
    write_anim(name, sh, "Idle", {
        "Idle": state("none"),
        "Play": state("play", loop=False, next="Idle"),
    }, params={"Start": "trigger", "Stop": "trigger"}, transitions=[
        {"from": "*", "to": "Play", "when": [{"param": "Start"}]},
        {"from": "*", "to": "Idle", "when": [{"param": "Stop"}]},
    ])
    return sh


def mirror(frames):
    return [f.transpose(Image.FLIP_LEFT_RIGHT) for f in frames]


def run_dust():
    # the run particle emitter spawns these; a looping puff is enough
    fr = [frame(8, 8, [(4, 5, 2)]), frame(8, 8, [(4, 4, 2), (2, 5, 1)]),
          frame(8, 8, [(4, 4, 1), (6, 5, 1)]), frame(8, 8, [(4, 4, 1)])]
    sh = Sheet("dust_run", 8, 8)
    sh.tag("run", fr, 90)
    sh.save(pivot=(0.5, 1.0))
    write_anim("dust_run", sh, "Run", {"Run": state("run")})


def jump_dust():
    # puffs kicked back along the ground, drifting away from the bunny (to the left)
    fr = []
    for i in range(5):
        r = [3, 3, 2, 2, 1][i]
        fr.append(frame(16, 16, [(11 - i, 11, r), (6 - i, 12, max(1, r - 1)), (13 - i // 2, 12, max(1, r - 2))]))
    oneshot("dust_jumpL", fr, 100)
    oneshot("dust_jumpR", mirror(fr), 100)


def double_jump_dust():
    # a flattened ring left in the air under the bunny, with puffs at its ends
    fr = []
    for i in range(5):
        rx, ry = 3 + i, 1 + i // 2
        puffs = [(8 - rx, 9, max(1, 2 - i // 2)), (8 + rx, 9, max(1, 2 - i // 2))] if i < 4 else []
        fr.append(frame(16, 16, puffs, rings=[(8, 9, rx, ry, DUST["L"])] if i < 4 else [(8, 9, rx, ry, DUST["S"])]))
    oneshot("dust_dJumpL", fr, 100)
    oneshot("dust_dJumpR", mirror(fr), 100)


def wall_jump_dust():
    # puffs pushed off the wall (on the left of the frame) and rising
    fr = []
    for i in range(5):
        r = [3, 3, 2, 2, 1][i]
        fr.append(frame(16, 16, [(4 + i, 10 - i, r), (4 + i // 2, 4 + i // 2, max(1, r - 1)),
                                 (3, 13 - i, max(1, r - 1))]))
    oneshot("dust_wJumpL", fr, 100)
    oneshot("dust_wJumpR", mirror(fr), 100)


def enemy_jump_dust():
    # a stomp: a white ring and four sparks flying out
    fr = []
    spark = hexc("fff2a8")
    for i in range(5):
        img = new(16, 16)
        if i < 2:
            puff(img, 8, 10, 2 - i)
        d = 2 + i
        if i < 4:
            for sx, sy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
                put(img, 8 + sx * d, 10 + sy * d, spark)
                put(img, 8 + sx * (d + 1), 10 + sy * (d + 1), spark)
            put(img, 8 - d - 2, 10, DUST["L"]); put(img, 8 + d + 2, 10, DUST["L"])
        fr.append(outline(img, DUST["O"]))
    oneshot("dust_eJump", fr, 100)


def dead_bunny():
    """The bunny with cross eyes tumbling; the level swaps in the skin's first
    frame on the renderer, this sheet is its own animation around it."""
    import bunny
    pal = bunny.pal_of("bunny")
    base = bunny.compose({"ears": "fly", "arm": (18, 15), "feet": [(15, 25)], "back_feet": [(11, 25)]},
                         pal, bunny.cross_eyes)
    # centre the silhouette so the quarter turns spin about its middle
    box = base.getbbox()
    part = base.crop(box)
    base = new(32, 32)
    base.paste(part, ((32 - part.size[0]) // 2, (32 - part.size[1]) // 2))
    fr = [base, base.transpose(Image.ROTATE_270), base.transpose(Image.ROTATE_180),
          base.transpose(Image.ROTATE_90)]
    sh = Sheet("bunny_dead", 32, 32)
    sh.tag("dead", fr, 90)
    sh.save(pivot=(0.5, 0.5))
    write_anim("bunny_dead", sh, "Bunny_Dead", {"Bunny_Dead": state("dead")})


def main():
    run_dust()
    jump_dust()
    double_jump_dust()
    wall_jump_dust()
    enemy_jump_dust()
    dead_bunny()


if __name__ == "__main__":
    main()
