"""The chick village and the furnishing room: the village chick (spawn, idle,
hop and fall), its heart, eight house sites with five growing stages each
(hut, cottage, house, big house, manor), the sign and claim icons, the
village picture in four times of day, and the room with its nine pieces in a
grey (not bought) and a furnished look.

One warm farm palette; light from the top left, 1-px dark outlines.
Run: /usr/bin/python3 tools/art/village.py
"""
import math
import os
import random
from PIL import Image
from pix import hexc, new, put, rect, disc, outline, Sheet, state, write_anim, ASSETS

OUT = hexc("2b1b2a")
rng = random.Random(7)

# ---- chick ----------------------------------------------------------------------------
CY, CYD, CO, CW, CK = hexc("ffe14d"), hexc("f0b429"), hexc("ff8a1f"), hexc("ffffff"), hexc("2b1b2a")


def chick(squash=0, wings=0, eyes=True, egg=None):
    img = new(16, 16)
    if egg is not None:  # spawn: an egg that cracks open
        for y in range(4, 15):
            for x in range(4, 12):
                if ((x - 7.5) / 3.8) ** 2 + ((y - 9.5) / 5.2) ** 2 <= 1:
                    put(img, x, y, hexc("fdf6e3") if egg < 2 or y > 8 else (0, 0, 0, 0))
        if egg >= 1:
            for x in range(4, 12, 2):
                put(img, x, 8 + (x // 2) % 2, hexc("b59f7a"))
        if egg >= 2:
            for x in range(6, 10):
                for y in range(5, 9):
                    put(img, x, y, CY)
            put(img, 7, 6, CK); put(img, 9, 6, CK); put(img, 10, 7, CO)
        return outline(img, OUT)
    top = 5 + squash
    for y in range(top, 15):
        for x in range(3, 13):
            if ((x - 7.5) / 4.6) ** 2 + ((y - (top + 14) / 2) / ((15 - top) / 2 + .3)) ** 2 <= 1:
                put(img, x, y, CY if x + y < 18 + squash else CYD)
    if eyes:
        put(img, 9, top + 3, CK)
        put(img, 10, top + 3, CW if False else CK)
    put(img, 12, top + 4, CO); put(img, 13, top + 4, CO); put(img, 12, top + 5, CO)
    wy = top + 6 - wings
    for x in range(4, 7):
        put(img, x, wy, CYD)
    put(img, 3 + (1 if wings else 0), wy - (1 if wings else 0), CYD)
    if not squash:
        put(img, 7, 15, CO); put(img, 9, 15, CO)
    return outline(img, OUT)


def make_chick():
    s = Sheet("village_chick", 16, 16)
    s.tag("spawn", [(chick(egg=0), 250), (chick(egg=1), 250), (chick(egg=2), 250), (chick(squash=2), 250)])
    s.tag("idle", [(chick(), 400), (chick(squash=1), 200), (chick(), 400), (chick(eyes=False), 120)])
    s.tag("hop", [(chick(wings=2), 90), (chick(wings=0), 90)])
    s.tag("fall", [(chick(wings=1), 100)])
    s.save()
    write_anim("village_chick", s, "ChickSpawn", {
        "ChickSpawn": state("spawn", loop=False, next="Fall"),
        "Idle": state("idle"),
        "Hop": state("hop"),
        "Fall": state("fall"),
    }, params={"fly": "bool"}, transitions=[
        {"from": "Idle", "to": "Hop", "when": [{"param": "fly", "value": False}]},
        {"from": "Hop", "to": "Idle", "when": [{"param": "fly", "value": True}]},
        {"from": "Fall", "to": "Idle", "when": [{"param": "fly", "value": True}]},
    ])


def heart(size):
    img = new(12, 12)
    r = size
    for y in range(12):
        for x in range(12):
            dx, dy = (x - 5.5) / r, (5.5 - y) / r
            if (dx * dx + dy * dy - 1) ** 3 - dx * dx * dy ** 3 <= 0:
                put(img, x, y, hexc("ff5f7e") if x + y < 11 else hexc("d9304f"))
    if size > 3:
        put(img, 3, 3, hexc("ffd0da"))
    return outline(img, OUT)


def make_heart():
    s = Sheet("village_heart", 12, 12)
    s.tag("pop", [(heart(2.2), 60), (heart(4.2), 80), (heart(4.8), 160), (heart(3.6), 60)])
    s.tag("gone", [(new(12, 12), 100)])
    s.save()
    write_anim("village_heart", s, "Gone", {"HeartSpawn": state("pop", loop=False, next="Gone"),
                                             "Gone": state("gone")})


# ---- houses ---------------------------------------------------------------------------
ROOFS = ["d9483b", "3d7fd9", "8c4fc9", "2e9e6a", "e08a2a", "c93d7c", "4aa3a8", "7a5a3a"]
WALL, WALLD = hexc("f3e2c0"), hexc("d4bb8e")
WOOD, WOODD = hexc("a8703f"), hexc("6e4425")
STONE, STONED = hexc("b8b8c4"), hexc("80808f")
GLASS, GLASSL = hexc("6cc3ff"), hexc("c9ecff")
HW, HH = 80, 64


def window(img, x, y, w=5, h=5):
    rect(img, x, y, w, h, GLASS)
    rect(img, x, y, w // 2, h // 2, GLASSL)
    rect(img, x + w // 2, y, 1, h, WOODD)
    rect(img, x, y + h // 2, w, 1, WOODD)


def roof(img, cx, base, half, height, c):
    cd = tuple(max(0, v - 50) for v in c[:3]) + (255,)
    for j in range(height):
        w = int(half * (j + 1) / height) + 1
        for x in range(cx - w, cx + w + 1):
            put(img, x, base - height + j, c if x < cx else cd)


def house(stage, roofc):
    img = new(HW, HH)
    c = hexc(roofc)
    cx = HW // 2
    if stage == 0:  # a straw hut
        rect(img, cx - 12, HH - 14, 24, 14, WOOD)
        for x in range(cx - 12, cx + 12, 3):
            rect(img, x, HH - 14, 1, 14, WOODD)
        rect(img, cx - 3, HH - 9, 6, 9, WOODD)
        roof(img, cx, HH - 13, 15, 12, hexc("e6c15a"))
    elif stage == 1:  # a wooden cottage
        rect(img, cx - 16, HH - 20, 32, 20, WALL)
        rect(img, cx - 16, HH - 3, 32, 3, WALLD)
        rect(img, cx - 3, HH - 12, 7, 12, WOOD)
        window(img, cx - 13, HH - 15)
        window(img, cx + 8, HH - 15)
        roof(img, cx, HH - 19, 20, 14, c)
    elif stage == 2:  # a house with a chimney
        rect(img, cx + 8, HH - 44, 5, 12, STONED)
        rect(img, cx - 20, HH - 26, 40, 26, WALL)
        rect(img, cx - 20, HH - 4, 40, 4, STONE)
        rect(img, cx - 4, HH - 14, 8, 14, WOOD)
        for wx in (cx - 16, cx + 10):
            window(img, wx, HH - 20, 6, 6)
        window(img, cx - 3, HH - 24, 6, 5)
        roof(img, cx, HH - 25, 24, 16, c)
    elif stage == 3:  # two floors
        rect(img, cx - 24, HH - 34, 48, 34, WALL)
        rect(img, cx - 24, HH - 34, 48, 2, WALLD)
        rect(img, cx - 24, HH - 5, 48, 5, STONE)
        rect(img, cx - 5, HH - 15, 10, 15, WOOD)
        rect(img, cx - 7, HH - 17, 14, 2, c)
        for wx in (cx - 20, cx - 12, cx + 7, cx + 15):
            window(img, wx, HH - 28, 5, 6)
        for wx in (cx - 20, cx + 15):
            window(img, wx, HH - 14, 5, 6)
        roof(img, cx, HH - 33, 28, 17, c)
        rect(img, cx - 2, HH - 46, 4, 4, GLASS)
    else:  # a manor with towers and a flag
        rect(img, cx - 26, HH - 36, 52, 36, WALL)
        rect(img, cx - 26, HH - 6, 52, 6, STONE)
        for tx in (cx - 36, cx + 27):
            rect(img, tx, HH - 44, 10, 44, STONE)
            rect(img, tx, HH - 44, 10, 2, STONED)
            window(img, tx + 2, HH - 34, 5, 7)
            roof(img, tx + 5, HH - 43, 6, 10, c)
        rect(img, cx - 6, HH - 18, 12, 18, WOOD)
        disc(img, cx, HH - 18, 6, WOOD)
        rect(img, cx, HH - 24, 1, 24, WOODD)
        for wx in (cx - 22, cx - 14, cx + 9, cx + 17):
            window(img, wx, HH - 30, 5, 7)
        roof(img, cx, HH - 35, 30, 16, c)
        rect(img, cx, HH - 60, 1, 10, WOODD)
        rect(img, cx + 1, HH - 60, 6, 4, hexc("ffd23f"))
    return outline(img, OUT)


def make_houses():
    s = Sheet("village_houses", HW, HH, cols=5)
    for i, rc in enumerate(ROOFS):
        for k in range(5):
            s.tag("h%d_s%d" % (i, k + 1), [house(k, rc)])
    s.save(pivot=(0.5, 1.0))  # the foot of the picture (pivot y counts from the top)


# ---- icons ----------------------------------------------------------------------------
def make_icons():
    s = Sheet("village_icons", 16, 16)
    lock = new(16, 16)
    rect(lock, 4, 7, 8, 7, hexc("ffd23f")); rect(lock, 4, 12, 8, 2, hexc("f0a41c"))
    for x, y in [(5, 3), (6, 2), (7, 2), (8, 2), (9, 2), (10, 3), (5, 4), (5, 5), (5, 6), (10, 4), (10, 5), (10, 6)]:
        put(lock, x, y, hexc("9aa5b8"))
    rect(lock, 7, 9, 2, 3, OUT)
    s.tag("lock", [outline(lock, OUT)])
    add = new(16, 16)
    disc(add, 7, 7, 6, hexc("5cbf45"))
    rect(add, 6, 3, 3, 9, hexc("ffffff")); rect(add, 3, 6, 9, 3, hexc("ffffff"))
    s.tag("add", [outline(add, OUT)])
    frames = []
    for k in range(4):  # claim: a carrot in a bubble that bobs
        b = new(16, 16)
        disc(b, 7, 7 - (k % 2), 7, hexc("ffffff"))
        for j in range(6):
            rect(b, 5 + j // 2, 4 + j - (k % 2), 3 - j // 2, 1, hexc("f28322"))
        put(b, 7, 3 - (k % 2), hexc("5cbf45")); put(b, 8, 2 - (k % 2), hexc("5cbf45"))
        frames.append((outline(b, OUT), 150))
    s.tag("claim", frames)
    hand = new(16, 16)
    rect(hand, 5, 1, 3, 8, hexc("ffe0c2")); rect(hand, 4, 7, 9, 7, hexc("ffe0c2"))
    rect(hand, 4, 12, 9, 2, hexc("e8b48a"))
    s.tag("hand", [outline(hand, OUT)])
    s.save()
    write_anim("village_claim", s, "Idle", {"Idle": state("claim"), "Claimed": state("add", loop=False)},
               params={"claim": "trigger"},
               transitions=[{"from": "*", "to": "Claimed", "when": [{"param": "claim"}]}])


# ---- the village picture --------------------------------------------------------------
W, H = 1280, 224
SKIES = {
    "morning": ("ffd6a5", "ffb3c6", "fff1c1"),
    "day": ("8ecae6", "bde0fe", "fffbe0"),
    "evening": ("f4845f", "f7b267", "ffd27f"),
    "night": ("1b2a4a", "2e3f6e", "e8e8ff"),
}


def lerp(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3)) + (255,)


def village_picture(name, top, bottom, sun):
    img = new(W, H)
    t0, b0 = hexc(top), hexc(bottom)
    for y in range(H):
        band = (y // 6) * 6 / (H * 0.7)
        c = lerp(t0, b0, min(1, band))
        rect(img, 0, y, W, 1, c)
    r = random.Random(3)
    night = name == "night"
    if night:
        for _ in range(120):
            put(img, r.randrange(W), r.randrange(110), hexc("ffffff") if r.random() < .5 else hexc("aab8ff"))
        disc(img, 980, 40, 12, hexc("f2f2ff")); disc(img, 986, 36, 11, hexc(top))
    else:
        sx, sy = {"morning": (180, 70), "day": (640, 30), "evening": (1080, 80)}[name]
        disc(img, sx, sy, 16, hexc(sun))
        for _ in range(9):  # clouds
            cx, cy = r.randrange(W), r.randrange(15, 80)
            for k in range(4):
                disc(img, cx + k * 9, cy - (k % 2) * 4, 8, hexc("ffffff") if name == "day" else hexc("ffe8e0"))
    dim = 0.45 if night else (0.85 if name == "evening" else 1.0)

    def shade(h):
        c = hexc(h)
        return tuple(int(v * dim) for v in c[:3]) + (255,)
    # far hills
    for x in range(W):
        h = 120 + int(12 * math.sin(x / 70) + 8 * math.sin(x / 23 + 1))
        rect(img, x, h, 1, H - h, shade("7fb069"))
    # near meadow; the floor line sits 8 px above the bottom in world terms
    for x in range(W):
        h = 170 + int(3 * math.sin(x / 40))
        rect(img, x, h, 1, H - h, shade("5cbf45"))
        if x % 7 == 0:
            put(img, x, h - 1, shade("a8e46c"))
    rect(img, 0, 200, W, 24, shade("8a5a3c"))
    rect(img, 0, 200, W, 2, shade("6e4425"))
    for x in range(0, W, 11):
        put(img, x + (x // 11) % 5, 210 + (x // 7) % 9, shade("a8703f"))
    # pond
    for y in range(176, 196):
        for x in range(560, 720):
            if ((x - 640) / 80) ** 2 + ((y - 186) / 10) ** 2 <= 1:
                put(img, x, y, shade("4aa3ff") if (x + y) % 9 else shade("bfe8ff"))
    # trees
    for tx in (40, 120, 330, 470, 800, 930, 1090, 1230):
        rect(img, tx - 2, 150, 5, 25, shade("6e4425"))
        for k, (dx, dy, rr) in enumerate([(0, 138, 14), (-9, 148, 10), (9, 148, 10)]):
            disc(img, tx + dx, dy, rr, shade("2f8a3a") if k else shade("3fa34d"))
    # fences along the meadow
    for x in range(0, W, 8):
        if 540 < x < 740:
            continue
        rect(img, x, 184, 2, 14, shade("d4bb8e"))
    rect(img, 0, 188, 540, 2, shade("d4bb8e")); rect(img, 740, 188, W - 740, 2, shade("d4bb8e"))
    img.save(os.path.join(ASSETS, "ui", "village", "village_%s.png" % name), optimize=True)


# ---- the furnishing room --------------------------------------------------------------
RW, RH = 384, 216


def room_picture():
    img = new(RW, RH)
    rect(img, 0, 0, RW, 150, hexc("f7e1c6"))
    for x in range(0, RW, 24):
        rect(img, x, 0, 12, 150, hexc("f2d6b5"))
    rect(img, 0, 146, RW, 4, hexc("a8703f"))
    for y in range(150, RH, 10):
        rect(img, 0, y, RW, 10, hexc("c98b52") if (y // 10) % 2 else hexc("b87a44"))
        for x in range((y // 10) * 13 % 40, RW, 40):
            rect(img, x, y, 1, 10, hexc("8a5a3c"))
    img.save(os.path.join(ASSETS, "ui", "village", "room.png"), optimize=True)


def grey(img):
    out = img.copy()
    px = out.load()
    for y in range(out.size[1]):
        for x in range(out.size[0]):
            r, g, b, a = px[x, y]
            if a:
                v = int(0.3 * r + 0.59 * g + 0.11 * b)
                v = 120 + v // 3
                px[x, y] = (v, v, v, 150)
    return out


def piece(i):
    img = new(64, 64)
    b = 63
    if i == 0:  # bed
        rect(img, 6, b - 20, 52, 14, hexc("a8703f")); rect(img, 6, b - 30, 8, 30, WOODD)
        rect(img, 50, b - 24, 8, 24, WOODD); rect(img, 14, b - 26, 36, 8, hexc("e8404f"))
        rect(img, 15, b - 30, 12, 5, hexc("ffffff"))
    elif i == 1:  # wardrobe
        rect(img, 14, b - 56, 36, 56, hexc("a8703f")); rect(img, 31, b - 54, 2, 52, WOODD)
        rect(img, 27, b - 30, 2, 4, hexc("ffd23f")); rect(img, 35, b - 30, 2, 4, hexc("ffd23f"))
    elif i == 2:  # table
        rect(img, 6, b - 26, 52, 5, hexc("c98b52")); rect(img, 10, b - 21, 4, 21, WOODD)
        rect(img, 50, b - 21, 4, 21, WOODD); rect(img, 26, b - 34, 10, 8, hexc("ff8fa0"))
        rect(img, 29, b - 38, 4, 4, hexc("5cbf45"))
    elif i == 3:  # armchair
        rect(img, 10, b - 34, 44, 20, hexc("4aa3ff")); rect(img, 6, b - 24, 10, 20, hexc("2a5fc8"))
        rect(img, 48, b - 24, 10, 20, hexc("2a5fc8")); rect(img, 14, b - 16, 36, 12, hexc("6cc3ff"))
        rect(img, 10, b - 4, 4, 4, WOODD); rect(img, 50, b - 4, 4, 4, WOODD)
    elif i == 4:  # lamp
        rect(img, 30, b - 44, 4, 44, hexc("80808f")); rect(img, 22, b - 4, 20, 4, hexc("80808f"))
        for j in range(12):
            rect(img, 24 - j // 3, b - 56 + j, 16 + (j // 3) * 2, 1, hexc("ffd23f"))
    elif i == 5:  # rug
        for y in range(b - 10, b + 1):
            for x in range(4, 60):
                if ((x - 32) / 28) ** 2 + ((y - (b - 5)) / 5.5) ** 2 <= 1:
                    put(img, x, y, hexc("8c4fc9") if (x // 4 + y // 3) % 2 else hexc("c9a0ff"))
    elif i == 6:  # painting
        rect(img, 12, 8, 40, 30, hexc("ffd23f")); rect(img, 15, 11, 34, 24, hexc("8ecae6"))
        rect(img, 15, 26, 34, 9, hexc("5cbf45")); disc(img, 40, 17, 3, hexc("fff4a8"))
    elif i == 7:  # bookshelf
        rect(img, 10, b - 52, 44, 52, hexc("8a5a3c"))
        for sy in (b - 48, b - 32, b - 16):
            x = 13
            for k in range(9):
                c = hexc(["e8404f", "4aa3ff", "5cbf45", "ffd23f", "c9a0ff"][(k + sy) % 5])
                rect(img, x, sy, 3 + k % 2, 13, c)
                x += 4 + k % 2
    else:  # plant
        rect(img, 22, b - 16, 20, 16, hexc("c4561c")); rect(img, 20, b - 18, 24, 3, hexc("f28322"))
        for k, (dx, dy, rr) in enumerate([(0, -30, 8), (-8, -24, 7), (8, -24, 7), (0, -40, 6)]):
            disc(img, 32 + dx, b + dy, rr, hexc("3fa34d") if k % 2 else hexc("2f8a3a"))
    return outline(img, OUT)


def make_room():
    room_picture()
    s = Sheet("room_furniture", 64, 64, cols=6)
    for i in range(9):
        p = piece(i)
        s.tag("p%d_grey" % i, [grey(p)])
        s.tag("p%d_done" % i, [p])
    s.save(pivot=(0.5, 1.0))  # the foot of the picture (pivot y counts from the top)


if __name__ == "__main__":
    # The two scenes' whole pictures (not repeating backgrounds) live with the village's UI art.
    os.makedirs(os.path.join(ASSETS, "ui", "village"), exist_ok=True)
    make_chick()
    make_heart()
    make_houses()
    make_icons()
    for name, (top, bottom, sun) in SKIES.items():
        village_picture(name, top, bottom, sun)
    make_room()
