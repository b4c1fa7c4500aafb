"""Pick-ups and level-end pieces: carrot, coin, star, crown with its sun ray,
health potion, hearts, the finish flag with its fireworks, and the
checkpoint's flower and two butterflies (b1, b2).

These appear in every world, so they share one bright item palette that reads
on all seven world backgrounds; light comes from the top left.
Run: /usr/bin/python3 tools/art/pickups.py
"""
import math
from PIL import ImageDraw
from pix import hexc, new, put, sprite, outline, Sheet, state, write_anim, paste

OUT = hexc("2b1b2a")
WHITE = hexc("ffffff")
ITEM = {
    # carrot
    "L": hexc("ffb45a"), "O": hexc("f28322"), "D": hexc("c4561c"),
    "H": hexc("a8e46c"), "G": hexc("5cbf45"), "g": hexc("2f8a3a"),
    # gold (coin, star, crown)
    "y": hexc("fff4a8"), "Y": hexc("ffd23f"), "A": hexc("f0a41c"), "a": hexc("b86a14"),
    # gems, potion
    "R": hexc("e8404f"), "r": hexc("a61e3a"), "P": hexc("ff8fa0"),
    "B": hexc("4aa3ff"), "b": hexc("2a5fc8"), "C": hexc("bfe8ff"),
    "W": WHITE, "w": hexc("d6dde8"), "s": hexc("9aa5b8"),
    "K": hexc("8a5a3c"), "k": hexc("5e3a26"),
}
SPARK = [hexc("fff4a8"), hexc("ffffff"), hexc("ffd23f")]

CARROT = """
.......g.g.
......gHgHg
.....g.gGg.
.......GG..
.....LLOO..
....LLOOOD.
....LOOODD.
...LOODOD..
...LOOODD..
..LOODDD...
..OOODD....
.OOOD......
.OOD.......
.D.........
"""

CROWN = """
.y....Y....Y.
yYy..yYy..YAY
.Y...YYY...A.
.YY.YYYYY.AA.
.YYyYYRYYYAA.
.YYYYRPRYYAA.
.yYYYYRYYYYA.
.yYBYYYYYBYA.
.YYYYYYYYYAA.
.AAAAAAAAAAa.
"""

POTION = """
....kk....
....KK....
....ww....
...wCCw...
..wCRRRw..
.wRPRRRRw.
.wRPRRRrw.
.wRRRRRrw.
.wrRRRrrw.
..wrrrrw..
...wwww...
"""

HEART = """
.RR...RR.
RPWR.RRRr
RPRRRRRRr
RRRRRRRRr
.RRRRRRr.
..RRRRr..
...RRr...
....r....
"""


def centred(img, w, h, dx=0, dy=0):
    """Place a sprite in the middle of a w x h cell (whole pixels)."""
    cell = new(w, h)
    paste(cell, img, (w - img.size[0]) // 2 + dx, (h - img.size[1]) // 2 + dy)
    return cell


def crop(img):
    """Trim a sprite's outline ring so a flashed copy can get a fresh one."""
    out = new(*img.size)
    src = img.load()
    dst = out.load()
    for y in range(img.size[1]):
        for x in range(img.size[0]):
            if src[x, y][3] and src[x, y] != OUT:
                dst[x, y] = src[x, y]
    return out


def silhouette(img, c):
    out = img.copy()
    px = out.load()
    for y in range(out.size[1]):
        for x in range(out.size[0]):
            if px[x, y][3]:
                px[x, y] = c
    return out


def sparkle(img, x, y, size, c=WHITE):
    put(img, x, y, c)
    for d in range(1, size + 1):
        for dx, dy in ((d, 0), (-d, 0), (0, d), (0, -d)):
            put(img, x + dx, y + dy, c if d < size else SPARK[0])


def idle_bob(base, w, h, n=4, ms=150, shine=None):
    """Idle loop: the pick-up floats up and down by one pixel, with an
    optional glint (x, y) that blinks on the way up."""
    frames = []
    for i, dy in enumerate((0, -1, -1, 0)[:n]):
        img = centred(base, w, h, 0, dy)
        if shine and i == 1:
            sparkle(img, shine[0], shine[1] + dy, 1)
        frames.append((img, ms))
    return frames


def collect(base, w, h, color):
    """Collect clip: hop up, flash white, burst into a ring of sparks, gone.
    The last frame is empty and the clip does not loop, so the pick-up stays
    invisible until its object is switched off."""
    fr = [(centred(base, w, h, 0, -1), 60), (centred(base, w, h, 0, -2), 60),
          (centred(outline(silhouette(crop(base), WHITE), color), w, h, 0, -2), 60)]
    cx, cy = w // 2, h // 2 - 2
    for i, r in enumerate((3, 5, 7)):
        img = new(w, h)
        for k in range(8):
            a = k * math.pi / 4 + i * 0.2
            x, y = int(round(cx + r * math.cos(a))), int(round(cy + r * math.sin(a)))
            if i < 2:
                sparkle(img, x, y, 1, color if k % 2 else WHITE)
            else:
                put(img, x, y, color)
        fr.append((img, 70))
    fr.append((new(w, h), 100))
    return fr


def pickup(name, base, color, w=16, h=16, idle=None, shine=None):
    sh = Sheet(name, w, h)
    sh.tag("idle", idle or idle_bob(base, w, h, shine=shine))
    sh.tag("collect", collect(base, w, h, color))
    sh.save(pivot=(0.5, 0.5))
    write_anim(name, sh, "coll_%s_idle" % name, {
        "coll_%s_idle" % name: state("idle"),
        "coll_%s_collect" % name: state("collect", loop=False),
    })
    return sh


# ---- coin -----------------------------------------------------------------

def coin_face(rx):
    """The coin turned so that its half-width is rx (6 = facing us)."""
    img = new(16, 16)
    for y in range(-6, 7):
        for x in range(-rx, rx + 1):
            if rx == 0 or (x / (rx + 0.5)) ** 2 + (y / 6.5) ** 2 <= 1:
                edge = rx == 0 or (x / (rx + 0.5)) ** 2 + (y / 6.5) ** 2 > 0.62
                lit = x + y < 0
                if edge:
                    c = ITEM["A"] if lit or rx < 2 else ITEM["a"]
                else:
                    c = ITEM["Y"] if x + y < 2 else ITEM["A"]
                put(img, 8 + x, 8 + y, c)
    if rx >= 4:  # a stamped diamond in the middle, lit from the top left
        for dx, dy in ((0, -3), (-1, -2), (1, -2), (-2, -1), (2, -1), (-2, 0), (2, 0), (-1, 1), (1, 1), (0, 2)):
            put(img, 8 + dx * rx // 6, 7 + dy, ITEM["a"] if dx + dy >= 0 else ITEM["y"])
        put(img, 8 - rx + 2, 5, ITEM["y"]); put(img, 8 - rx + 2, 6, ITEM["y"]); put(img, 8 - rx + 3, 4, ITEM["y"])
    return outline(img, OUT)


def coin():
    widths = [6, 5, 3, 1, 0, 1, 3, 5]
    spin = [(coin_face(r), 90) for r in widths]
    pickup("coin", coin_face(6), ITEM["Y"], idle=spin)


# ---- star -----------------------------------------------------------------

def star_img(sx=1.0, r_out=7.0, r_in=3.1):
    img = new(16, 16)
    d = ImageDraw.Draw(img)
    pts = []
    for k in range(10):
        r = r_out if k % 2 == 0 else r_in
        a = -math.pi / 2 + k * math.pi / 5
        pts.append((7.5 + r * math.cos(a) * sx, 8.3 + r * math.sin(a)))
    d.polygon(pts, fill=ITEM["Y"])
    px = img.load()
    for y in range(16):
        for x in range(16):
            if px[x, y][3]:
                if (x - 7.5) * 0.8 + (y - 8) > 2.5:
                    px[x, y] = ITEM["A"]
                elif (x - 7.5) + (y - 8) < -4:
                    px[x, y] = ITEM["y"]
    if sx > 0.6:
        put(img, int(7.5 - 1.5 * sx), 7, OUT); put(img, int(7.5 + 1.5 * sx), 7, OUT)
        put(img, int(7.5 - 1.5 * sx), 8, OUT); put(img, int(7.5 + 1.5 * sx), 8, OUT)
    return outline(img, OUT)


def star():
    base = star_img()
    idle = []
    for i, sx in enumerate((1.0, 1.0, 0.8, 0.45, 0.8, 1.0)):
        img = centred(star_img(sx), 16, 16, 0, (0, -1, -1, 0, 0, 0)[i])
        if i == 1:
            sparkle(img, 12, 3, 1)
        idle.append((img, 120 if i else 400))
    pickup("star", base, ITEM["Y"], idle=idle)


# ---- carrot, crown, potion -------------------------------------------------

def carrot():
    base = outline(sprite(CARROT, ITEM), OUT)
    pickup("carrot", base, ITEM["O"], shine=(6, 5))


def sun_ray():
    """Slow-turning rays behind the crown (the crown turns them in code)."""
    n = 48
    img = new(n, n)
    px = img.load()
    c = n / 2 - 0.5
    for y in range(n):
        for x in range(n):
            dx, dy = x - c, y - c
            r = math.hypot(dx, dy)
            if 6 < r < 23:
                a = math.atan2(dy, dx)
                if math.cos(a * 8) > 0.55 - r / 60:
                    alpha = 150 if r < 15 else 90
                    px[x, y] = hexc("fff4a8", alpha)
    sh = Sheet("crown_sunray", n, n)
    sh.tag("ray", [img], 1000)
    sh.save(pivot=(0.5, 0.5))
    write_anim("crown_sunray", sh, "Ray", {"Ray": state("ray")})


def crown():
    base = outline(sprite(CROWN, ITEM), OUT)
    pickup("crown", base, ITEM["Y"], shine=(4, 4))
    sun_ray()


def potion():
    base = outline(sprite(POTION, ITEM), OUT)
    fr = []
    for i, dy in enumerate((0, 0, -1, -1)):
        img = centred(base, 16, 16, 0, dy)
        # a bubble rising in the drink
        put(img, 7, 10 - i + dy, ITEM["P"])
        fr.append((img, 160))
    sh = Sheet("health_potion", 16, 16)
    sh.tag("idle", fr)
    sh.save(pivot=(0.5, 0.5))
    write_anim("health_potion", sh, "Idle", {"Idle": state("idle")})


def hearts():
    full = outline(sprite(HEART, ITEM), OUT)
    grey = {"R": ITEM["s"], "P": ITEM["w"], "W": ITEM["w"], "r": hexc("6b7385")}
    empty = outline(sprite(HEART, grey), OUT)
    sh = Sheet("heart", 12, 12)
    sh.tag("full", [centred(full, 12, 12)])
    sh.tag("empty", [centred(empty, 12, 12)])
    sh.save(pivot=(0.5, 0.5))


# ---- finish flag and fireworks ----------------------------------------------

POLE = hexc("8d94a8")
POLE_L = hexc("d6dde8")
FLAG = [hexc("ffffff"), hexc("e8404f")]


def flag_frame(height, wave):
    """Flag frame: cloth `height` px below the top of the pole (0 = raised),
    `wave` the phase of its ripple; None draws no cloth."""
    img = new(32, 48)
    for y in range(4, 47):
        put(img, 9, y, POLE_L); put(img, 10, y, POLE)
    for dx, dy in ((-1, 0), (0, -1), (0, 0), (1, 0), (0, 1), (1, 1), (-1, 1), (1, -1)):
        put(img, 9 + dx, 2 + dy, ITEM["Y"])
    put(img, 8, 1, ITEM["y"])
    for x in range(6, 14):  # foot stone
        put(img, x, 46, hexc("6b7385")); put(img, x, 47, hexc("6b7385"))
    for x in range(7, 13):
        put(img, x, 45, hexc("9aa5b8"))
    if height is not None:
        top = 5 + height
        for x in range(11, 27):
            off = int(round(1.4 * math.sin((x - 11) * 0.45 + wave))) if x > 12 else 0
            for y in range(11):
                cy = top + y + off
                check = ((x - 11) // 3 + y // 3) % 2
                c = FLAG[check]
                if x == 26 or y == 10:
                    c = hexc("a61e3a") if check else hexc("c9cfdb")
                put(img, x, cy, c)
    return outline(img, OUT)


def finish_flag():
    sh = Sheet("finish_flag", 32, 48)
    sh.tag("idle", [flag_frame(30, 0)], 1000)
    rise = [(flag_frame(30 - k * 5, k * 0.9), 60) for k in range(7)]
    sh.tag("show", rise)
    sh.tag("wave", [(flag_frame(0, k * math.pi / 3), 90) for k in range(6)])
    # the object stands on the ground at the foot of the pole
    sh.save(pivot=(10 / 32, 1.0))
    write_anim("finish_flag", sh, "FinishFlag_Idle", {
        "FinishFlag_Idle": state("idle"),
        "FinishFlag_Show": state("show", loop=False, next="FinishFlag_Wave"),
        "FinishFlag_Wave": state("wave"),
    })


FIREWORK_COLOURS = [
    (hexc("ffe066"), hexc("ff8a3d"), hexc("b8451e")),
    (hexc("9cf6ff"), hexc("4aa3ff"), hexc("2a5fc8")),
    (hexc("ffc2e0"), hexc("ff5c9d"), hexc("a6275f")),
]


def firework(i):
    """One burst: flash, a ring of sparks spreading out, falling and fading."""
    hi, mid, lo = FIREWORK_COLOURS[i]
    n = 48
    c = n // 2
    fr = []
    img = new(n, n)
    sparkle(img, c, c, 2, hi)
    fr.append((img, 60))
    rays = 14
    for step in range(1, 9):
        img = new(n, n)
        r = 2 + step * 3.2 - step * step * 0.12
        drop = step * step * 0.18
        head = hi if step < 4 else mid if step < 7 else lo
        trail = mid if step < 4 else lo
        for k in range(rays):
            a = 2 * math.pi * k / rays + i * 0.22
            ca, sa = math.cos(a), math.sin(a)
            # the trail: a short streak behind the spark, longest mid-flight
            tl = 4 if step < 6 else 2 if step < 8 else 0
            for t in range(1, tl + 1):
                put(img, c + int(round((r - t) * ca)), c + int(round((r - t) * sa + drop * (1 - t / 8))), trail)
            x, y = c + int(round(r * ca)), c + int(round(r * sa + drop))
            put(img, x, y, head)
            if step < 5:
                put(img, x + 1, y, head); put(img, x, y + 1, head); put(img, x + 1, y + 1, trail)
            if step < 3:
                put(img, x, y, WHITE)
        if step < 3:
            sparkle(img, c, c, 3 - step, WHITE)
        fr.append((img, 70 if step < 5 else 90))
    fr.append((new(n, n), 100))
    name = "firework_%d" % i
    sh = Sheet(name, n, n)
    sh.tag("burst", fr)
    sh.save(pivot=(0.5, 0.5))
    # a firework object bursts once each time it is switched on
    write_anim(name, sh, "Burst", {"Burst": state("burst", loop=False)})


# ---- checkpoint: flower, b1 and b2 ---------------------------------------------

STEM, STEM_D = hexc("5cbf45"), hexc("2f8a3a")
PETAL, PETAL_D, HEART_C = hexc("ff8fb8"), hexc("d8558e"), hexc("ffd23f")
BUD = hexc("8fd16a")


def flower_frame(openness, sway=0):
    """The checkpoint flower, 16x32, standing on the bottom row.
    openness 0 = closed green bud, 4 = full bloom."""
    img = new(16, 32)
    hx, hy = 8 + sway, 12
    for y in range(hy + 2, 32):
        x = 8 + (sway if y < 22 else 0)
        put(img, x, y, STEM); put(img, x + 1, y, STEM_D)
    for dx, dy in ((-1, 0), (-2, -1), (-3, -1), (-2, 0)):  # leaf
        put(img, 8 + dx, 24 + dy, STEM)
    for dx, dy in ((2, 0), (3, -1), (4, -1), (3, 0)):
        put(img, 8 + dx, 27 + dy, STEM_D)
    if openness == 0:
        for dx, dy in ((0, 0), (1, 0), (0, -1), (1, -1), (0, -2), (1, -2), (0, 1), (1, 1), (-1, 0), (2, 0), (-1, 1), (2, 1)):
            put(img, hx + dx, hy + dy, BUD if dx < 1 else STEM)
        put(img, hx, hy - 3, PETAL)
    else:
        r = 1 + openness
        for k in range(6):
            a = -math.pi / 2 + k * math.pi / 3
            px = hx + 0.5 + (r - 1) * math.cos(a)
            py = hy + 0.5 + (r - 1) * math.sin(a)
            for ddx in range(-1, 2):
                for ddy in range(-1, 2):
                    if abs(ddx) + abs(ddy) <= (2 if openness > 2 else 1):
                        X, Y = int(px + ddx), int(py + ddy)
                        put(img, X, Y, PETAL if X + Y < hx + hy + 2 else PETAL_D)
        for dx in (0, 1):
            for dy in (0, 1):
                put(img, hx + dx, hy + dy, HEART_C)
        put(img, hx, hy, hexc("fff4a8"))
    return outline(img, OUT)


def butterfly(wing, body, wing_d, x, y, flap):
    """A 32x32 frame with a butterfly at (x, y); flap 0 open .. 2 closed."""
    img = new(32, 32)
    for dy in range(-1, 3):
        put(img, x, y + dy, body)
    if flap == 0:
        wings = [(-3, -2), (-2, -2), (-3, -1), (-2, -1), (-1, -1), (-2, 0), (-1, 0), (-2, 1), (-1, 2)]
    elif flap == 1:
        wings = [(-2, -2), (-1, -2), (-2, -1), (-1, -1), (-1, 0), (-1, 1)]
    else:
        wings = [(-1, -3), (-1, -2), (-1, -1)]
    for dx, dy in wings:
        put(img, x + dx, y + dy, wing if dy < 0 else wing_d)
        put(img, x - dx, y + dy, wing if dy < 0 else wing_d)
    put(img, x - 1, y - 2, body); put(img, x + 1, y - 2, body)  # feelers
    return outline(img, OUT)


def unlock_anim(name, sh, waiting, unlock, after):
    """A checkpoint piece: each of (state, clip) - it waits, plays its unlock once when the
    checkpoint is reached, then loops what comes after."""
    write_anim(name, sh, waiting[0], {
        waiting[0]: state(waiting[1]),
        unlock[0]: state(unlock[1], loop=False, next=after[0]),
        after[0]: state(after[1]),
    })


def checkpoint():
    sh = Sheet("checkpoint_flower", 16, 32)
    sh.tag("closed", [(flower_frame(0, 0), 600), (flower_frame(0, 1), 600)])
    sh.tag("unlock", [(flower_frame(k), 70) for k in (1, 2, 3, 4, 3, 4)])
    sh.tag("open", [(flower_frame(4, 0), 400), (flower_frame(4, 1), 400), (flower_frame(4, 0), 400),
                    (flower_frame(4, -1), 400)])
    sh.save(pivot=(0.5, 1.0))
    unlock_anim("checkpoint_flower", sh, ("checkpoint_closed", "closed"), ("checkpoint_new_unlock", "unlock"),
                ("checkpoint_open", "open"))

    # b1 rests on the closed flower and lifts off when the checkpoint is reached
    w1 = (hexc("ffe066"), hexc("3b2131"), hexc("f0a41c"))
    sh = Sheet("checkpoint_b1", 32, 32)
    sh.tag("rest", [(butterfly(w1[0], w1[1], w1[2], 16, 22, 2), 700), (butterfly(w1[0], w1[1], w1[2], 16, 22, 1), 200)])
    path = [(16, 22), (15, 19), (13, 16), (12, 12), (13, 9), (15, 7)]
    sh.tag("unlock", [(butterfly(w1[0], w1[1], w1[2], x, y, k % 2), 70) for k, (x, y) in enumerate(path)])
    loop = [(int(16 + 6 * math.cos(t * math.pi / 4)), int(9 + 3 * math.sin(t * math.pi / 4))) for t in range(8)]
    sh.tag("fly", [(butterfly(w1[0], w1[1], w1[2], x, y, k % 2), 90) for k, (x, y) in enumerate(loop)])
    sh.save(pivot=(0.5, 0.5))
    unlock_anim("checkpoint_b1", sh, ("checkpoint_b1_rest", "rest"), ("checkpoint_new_b1_unlock", "unlock"),
                ("checkpoint_b1_fly", "fly"))

    # b2 is hidden in the grass until the checkpoint is reached, then flutters round
    w2 = (hexc("9cf6ff"), hexc("2a2440"), hexc("4aa3ff"))
    sh = Sheet("checkpoint_b2", 32, 32)
    sh.tag("hidden", [new(32, 32)], 1000)
    loop = [(int(16 - 7 * math.cos(t * math.pi / 5)), int(14 + 4 * math.sin(2 * t * math.pi / 5))) for t in range(10)]
    sh.tag("start", [(butterfly(w2[0], w2[1], w2[2], x, y, k % 3), 80) for k, (x, y) in enumerate(loop)])
    sh.save(pivot=(0.5, 0.5))
    write_anim("checkpoint_b2", sh, "checkpoint_b2_hidden", {
        "checkpoint_b2_hidden": state("hidden"),
        "checkpoint_new_b2_start": state("start"),
    })


def main():
    carrot()
    coin()
    star()
    crown()
    potion()
    hearts()
    finish_flag()
    for i in range(3):
        firework(i)
    checkpoint()


if __name__ == "__main__":
    main()
