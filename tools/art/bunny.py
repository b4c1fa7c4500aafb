"""Builds the bunny sheets (default skin and the other skins), the dead-bunny
effect, the dusts and the bunny's animation controller.

Run: /usr/bin/python3 tools/art/bunny.py
"""
import pix
from PIL import Image
from pix import hexc, new, stamp, sprite, outline, Sheet, state, write_anim
from bunny_parts import HEAD, EARS, BODY, TAIL, FOOT, FOOT_BACK, ARM, BALL, LADDER, ARM_UP, FOOT_LADDER

CELL = 32
# Base placement in the 32x32 cell, facing right; feet stand on row 26.
BODY_AT = (11, 18)
HEAD_AT = (13, 12)

SKINS = {
    "bunny": {  # caramel: the default
        "F": "e8b27e", "M": "c4835a", "D": "955843", "B": "fbe6c8", "P": "f4a0a0",
        "N": "d85f6a", "E": "2b1b2a", "W": "ffffff", "O": "3b2131", "K": "e8b27e",
    },
}


def pal_of(skin):
    return {k: hexc(v) for k, v in SKINS[skin].items()}


def compose(p, pal, detail=None):
    """p: pose dict with offsets for each part; returns a 32x32 RGBA frame."""
    img = new(CELL, CELL)
    bx, by = BODY_AT[0] + p.get("bx", 0), BODY_AT[1] + p.get("by", 0)
    hx, hy = HEAD_AT[0] + p.get("hx", 0), HEAD_AT[1] + p.get("hy", 0)
    # back foot, tail, body, front foot, head, ears, arm: back to front
    for fx, fy in p.get("back_feet", [(10, 25)]):
        stamp(img, FOOT_BACK, pal, fx, fy)
    stamp(img, TAIL, pal, bx - 2 + p.get("tx", 0), by + 1 + p.get("ty", 0))
    ears = p.get("ears", "up")
    (ex, ey), erows = EARS[ears]
    if ears in ("back", "flat"):
        stamp(img, erows, pal, hx + ex, hy + ey)
    stamp(img, BODY, pal, bx, by)
    for fx, fy in p.get("feet", [(15, 25)]):
        stamp(img, FOOT, pal, fx, fy)
    stamp(img, HEAD, pal, hx, hy)
    if ears not in ("back", "flat"):
        stamp(img, erows, pal, hx + ex, hy + ey)
    if p.get("eye") == "shut":
        stamp(img, "EE\n..", pal, hx + 7, hy + 3)
        stamp(img, "FF", pal, hx + 7, hy + 4)
    ax, ay = p.get("arm", (bx + 6, by + 2))
    stamp(img, ARM, pal, ax, ay)
    if detail:
        detail(img, pal, hx, hy, bx, by)
    return outline(img, pal["O"])



# Run cycle: near foot / far foot positions and body bob, six frames.
RUN_NEAR = [(17, 24), (16, 25), (14, 25), (12, 25), (11, 24), (14, 23)]
RUN_FAR = [(11, 25), (10, 24), (13, 23), (16, 24), (15, 25), (13, 25)]
RUN_BOB = [-1, 0, 0, -1, 0, 0]


def poses():
    """Every frame tag of the bunny as (tag, [(pose, ms)...]) in sheet order."""
    P = []
    P.append(("idle", [({}, 400), ({"hy": 1, "ears": "bent"}, 250), ({"hy": 1, "ears": "bent"}, 250),
                       ({"eye": "shut"}, 120), ({}, 300)]))
    run = []
    for i in range(6):
        b = RUN_BOB[i]
        run.append(({"by": b, "hy": b, "ears": "back", "feet": [RUN_NEAR[i]],
                     "back_feet": [RUN_FAR[i]], "arm": (17 + (1 if i < 3 else -2), 20 + b)}, 80))
    P.append(("run", run))
    P.append(("jump", [({"by": -2, "hy": -2, "ears": "back", "feet": [(15, 23)], "back_feet": [(10, 24)],
                         "arm": (18, 17)}, 100),
                       ({"by": -2, "hy": -2, "ears": "back", "feet": [(16, 23)], "back_feet": [(10, 25)],
                         "arm": (18, 16)}, 100)]))
    P.append(("startfall", [({"by": -1, "hy": -2, "ears": "up", "feet": [(15, 24)], "back_feet": [(11, 24)],
                              "arm": (18, 17)}, 80),
                            ({"by": -1, "hy": -2, "ears": "fly", "feet": [(15, 25)], "back_feet": [(11, 25)],
                              "arm": (18, 16)}, 80)]))
    P.append(("fall", [({"by": -1, "hy": -2, "ears": "fly", "feet": [(15, 25)], "back_feet": [(11, 25)],
                         "arm": (18, 15)}, 110),
                       ({"by": -1, "hy": -2, "ears": "up", "feet": [(15, 25)], "back_feet": [(11, 25)],
                         "arm": (18, 16)}, 110)]))
    P.append(("walljump", [({"bx": -1, "hx": -1, "ears": "fly", "feet": [(13, 25)], "back_feet": [(8, 24)],
                             "arm": (8, 15), "tx": 0}, 120),
                           ({"bx": -1, "hx": -1, "hy": 0, "ears": "up", "feet": [(13, 25)],
                             "back_feet": [(8, 24)], "arm": (8, 16)}, 120)]))
    P.append(("ducking", [({"bx": -1, "by": 2, "hx": 0, "hy": 6, "ears": "flat", "feet": [(15, 25)],
                            "back_feet": [(10, 25)], "arm": (19, 24)}, 300),
                          ({"bx": -1, "by": 2, "hx": 0, "hy": 7, "ears": "flat", "feet": [(15, 25)],
                            "back_feet": [(10, 25)], "arm": (19, 24)}, 300)]))
    P.append(("push", [({"bx": 1, "by": 1, "hx": 3, "hy": 3, "ears": "back", "feet": [(13 - d, 25)],
                         "back_feet": [(9 + d, 25)], "arm": (23, 20)}, 130) for d in (0, 1, 2, 1)]))
    return P


def ball_frames(pal, detail=None):
    base = new(CELL, CELL)
    stamp(base, BALL, pal, 6, 9)
    if detail and hasattr(detail, "ball"):
        detail.ball(base, pal, 8, 12)
    out = []
    for rot in (None, Image.ROTATE_270, Image.ROTATE_180, Image.ROTATE_90):
        f = base if rot is None else base.transpose(rot)
        out.append(outline(f, pal["O"]))
    return out


def ladder_frames(pal, detail=None):
    out = []
    for left_up in (True, False, True, False):
        img = new(CELL, CELL)
        stamp(img, LADDER, pal, 10, 6)
        # one paw high, one at the shoulder; the feet step with them
        ax1, ay1 = (9, 9) if left_up else (9, 15)
        ax2, ay2 = (22, 15) if left_up else (22, 9)
        stamp(img, ARM_UP, pal, ax1, ay1)
        stamp(img, ARM_UP, pal, ax2, ay2)
        stamp(img, FOOT_LADDER, pal, 12, 23 if left_up else 24)
        stamp(img, FOOT_LADDER, pal, 19, 24 if left_up else 23)
        if detail and hasattr(detail, "back"):
            detail.back(img, pal, 10, 6)
        out.append(outline(img, pal["O"]))
    return out


def build_sheet(skin, detail=None):
    pal = pal_of(skin)
    sh = Sheet(skin, CELL, CELL)
    order = poses()
    for tag, frames in order[:5]:
        sh.tag(tag, [(compose(p, pal, detail), ms) for p, ms in frames])
    sh.tag("doublejump", [(f, 60) for f in ball_frames(pal, detail)])
    for tag, frames in order[5:]:
        sh.tag(tag, [(compose(p, pal, detail), ms) for p, ms in frames])
    lad = ladder_frames(pal, detail)
    sh.tag("ladderclimb", [(f, 130) for f in lad])
    return sh


def cross_eyes(img, pal, hx, hy, bx, by):
    """Dead look: the eye becomes a small cross."""
    stamp(img, "FF\nFF", pal, hx + 7, hy + 3)
    stamp(img, "E.E\n.E.\nE.E", pal, hx + 6, hy + 2)


def bunny_states():
    # the player picks states by name every frame; only the fall start chains on its own
    return {
        "Chicken_Idle": state("idle"),
        "Chicken_Run": state("run"),
        "Chicken_Jump": state("jump"),
        "Chicken_DoubleJump": state("doublejump"),  # keeps flipping while it rises
        "Chicken_StartFall": state("startfall", loop=False, next="Chicken_Fall"),
        "Chicken_Fall": state("fall"),
        "Chicken_WallJump": state("walljump"),
        "Ducking": state("ducking"),
        "LadderClimb": state("ladderclimb"),
        "Push": state("push"),
    }


def bunny_controller(sh, name="bunny"):
    write_anim(name, sh, "Chicken_Idle", bunny_states(), params={"LadderSpeed": "float"})


def main():
    sh = build_sheet("bunny")
    # feet stand 8 px below the pivot: a 16 px tall collider centred on the object fits
    sh.save(pivot=(0.5, 0.625))
    bunny_controller(sh)


if __name__ == "__main__":
    main()
