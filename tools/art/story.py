"""The story's art: the nine pictures of the intro, the speakers' portraits, the
chick mother and the letterbox bars' animation.

  sprites/intro_scenes.*    nine 320x180 pictures, frame N is scene N
  sprites/story_portraits.* 40x40 portraits (see PORTRAITS for the order)
  sprites/chick_mom.*       the chick mother, "chick_mom_idle" / "chick_mom_sad_idle"
  anim/chick_mom.anim.json, anim/cutscene_bunny.anim.json (the bunny's idle and its run out of scene 8)

The pictures are 320x180 so that they cover the intro's 150-px-high view at any
aspect up to 2:1, with room for the shake. The bunny and the chicks in them are
stamped from their own sheets, so the intro looks like the game.
Run: /usr/bin/python3 tools/art/story.py
"""
import math
import os
import random
from PIL import Image
from pix import ASSETS, Sheet, disc, hexc, new, outline, paste, put, rect, state, write_anim

W, H = 320, 180
OUT = hexc("2b1b2a")

P = {
    "sky_day": ["8ed8f8", "a6e2fa", "c2ecfb", "def6fc"],
    "sky_dusk": ["4a4a78", "6a5a88", "8a6a90", "b07a88"],
    "sky_storm": ["2a2440", "382e50", "463a5e", "54466a"],
    "sky_night": ["1a1830", "222040", "2a284c", "343058"],
    "hill_far": "a9cfe8", "hill_mid": "7cc96a", "hill_near": "5cbf45", "grass_dark": "2f8a3a",
    "earth": "9a6240", "earth_d": "6e4230", "wall": "e8d2a8", "wall_d": "c8a878",
    "roof": "d8584a", "roof_d": "a83a3a", "wood": "b8753f", "wood_d": "7a4a2a",
    "crow": "241c30", "crow_l": "3e3454", "eye": "ff4a3a", "iron": "6e7891", "iron_l": "a7b0c2",
    "castle": "3a3454", "castle_l": "4e4670", "flag": "8a2a4a", "sun": "fff4a8", "cloud": "ffffff",
}


def sheet_frames(name):
    """Frames of an existing sheet, by index, as images."""
    import json
    with open(os.path.join(ASSETS, "sprites", name + ".json"), encoding="utf-8") as fp:
        doc = json.load(fp)
    img = Image.open(os.path.join(ASSETS, "sprites", name + ".png")).convert("RGBA")
    out = []
    for f in doc["frames"]:
        r = f["frame"]
        out.append(img.crop((r["x"], r["y"], r["x"] + r["w"], r["y"] + r["h"])))
    return out


BUNNY = sheet_frames("bunny")
CHICK = sheet_frames("chick")


def sky(img, bands, y1=H):
    n = len(bands)
    for j in range(y1):
        k = min(n - 1, j * n // max(1, y1 - 40))
        rect(img, 0, j, W, 1, hexc(bands[k]))


def hills(img, base, amp, period, phase, colour, rim=None):
    px = img.load()
    for x in range(W):
        top = int(base - amp * (0.5 + 0.5 * math.sin((x + phase) * 2 * math.pi / period)))
        for y in range(max(0, top), H):
            px[x, y] = hexc(colour)
        if rim and 0 <= top < H:
            px[x, top] = hexc(rim)


def ground(img, top, grass="5cbf45", earth="9a6240"):
    rect(img, 0, top, W, H - top, hexc(earth))
    rect(img, 0, top, W, 3, hexc(grass))
    rect(img, 0, top + 3, W, 1, hexc(P["grass_dark"]))
    rnd = random.Random(top)
    for _ in range(120):
        put(img, rnd.randrange(W), rnd.randrange(top + 5, H), hexc(P["earth_d"]))


def cloud(img, x, y, s=1.0, colour="ffffff"):
    for dx, dy, r in ((0, 0, 6), (8, -3, 8), (17, 0, 6), (9, 3, 6)):
        disc(img, x + int(dx * s), y + int(dy * s), max(2, int(r * s)), hexc(colour))


def hut(img, x, ground_y, w=30, h=20, roof="d8584a", broken=False):
    """A chick hut: round walls, a red roof, a door."""
    body = new(w + 2, h + 14)
    rect(body, 1, 13, w, h, hexc(P["wall"]))
    rect(body, 1, 13 + h - 3, w, 3, hexc(P["wall_d"]))
    for j in range(13):  # roof, a triangle over the walls
        half = (w // 2 + 2) * (j + 1) // 13
        rect(body, w // 2 + 1 - half, j, 2 * half, 1, hexc(roof if j % 4 else P["roof_d"]))
    if broken:
        for j in range(0, 8):
            rect(body, w // 2 - 3 + j, j + 2, 6, 1, (0, 0, 0, 0))
    rect(body, w // 2 - 3, 13 + h - 10, 7, 10, hexc(P["wood_d"]))
    rect(body, 4, 17, 5, 5, hexc("6ec8f0"))
    rect(body, w - 8, 17, 5, 5, hexc("6ec8f0"))
    body = outline(body, OUT)
    paste(img, body, x, ground_y - h - 13)


def fence(img, x0, x1, ground_y, broken=False):
    for x in range(x0, x1, 8):
        if broken and (x // 8) % 3 == 1:
            rect(img, x, ground_y - 4, 2, 4, hexc(P["wood_d"]))
            continue
        rect(img, x, ground_y - 9, 2, 9, hexc(P["wood_d"]))
    if not broken:
        rect(img, x0, ground_y - 7, x1 - x0, 2, hexc(P["wood"]))


def carrot_row(img, x0, n, ground_y):
    for i in range(n):
        x = x0 + i * 9
        rect(img, x + 1, ground_y - 1, 3, 2, hexc("f08a2a"))
        for k, c in ((0, "5cbf45"), (2, "3f9e4a"), (4, "5cbf45")):
            rect(img, x + k, ground_y - 5 + (k % 4) // 2, 1, 4, hexc(c))


def chick_at(img, x, ground_y, frame=0, flip=False):
    c = CHICK[frame % len(CHICK)]
    if flip:
        c = c.transpose(Image.FLIP_LEFT_RIGHT)
    paste(img, c, x - 8, ground_y - 13)


def bunny_at(img, x, ground_y, frame=0, flip=False):
    b = BUNNY[frame]
    if flip:
        b = b.transpose(Image.FLIP_LEFT_RIGHT)
    paste(img, b, x - 16, ground_y - 27)


def crow(w=1.0, flap=0, big=False):
    """A raider crow: dark body, red eye, wings up or down."""
    s = 2 if big else 1
    g = new(24 * s, 14 * s)
    for dx, dy, r in ((12, 8, 4), (17, 6, 3)):
        disc(g, dx * s, dy * s, r * s, hexc(P["crow"]))
    put(g, 18 * s, 5 * s, hexc(P["eye"]))
    rect(g, 20 * s, 6 * s, 3 * s, 1 * s, hexc("f2c46a"))  # beak
    rect(g, 3 * s, 8 * s, 5 * s, 2 * s, hexc(P["crow_l"]))  # tail
    wing = [(6, 1), (8, 2), (10, 3), (12, 4)] if flap == 0 else [(6, 12), (8, 11), (10, 10), (12, 9)]
    for (wx, wy) in wing:
        rect(g, wx * s, wy * s, 3 * s, 2 * s, hexc(P["crow_l"]))
    return outline(g, hexc("120e1e"))


def cage_img(with_chick=True):
    g = new(16, 18)
    rect(g, 2, 0, 12, 2, hexc(P["iron"]))
    rect(g, 7, -0, 2, 1, hexc(P["iron_l"]))
    if with_chick:
        paste(g, CHICK[0], 0, 2)
    for x in range(2, 15, 3):
        rect(g, x, 2, 1, 14, hexc(P["iron_l"]))
    rect(g, 2, 15, 12, 2, hexc(P["iron"]))
    return outline(g, OUT)


def castle_far(img, x, ground_y, colour=P["castle"], light=P["castle_l"]):
    rect(img, x, ground_y - 40, 50, 40, hexc(colour))
    for tx, th in ((x - 6, 60), (x + 44, 56), (x + 18, 70)):
        rect(img, tx, ground_y - th, 12, th, hexc(colour))
        for k in range(3):
            rect(img, tx + k * 4, ground_y - th - 3, 2, 3, hexc(colour))
        rect(img, tx + 5, ground_y - th + 10, 2, 4, hexc("ffd060"))
    rect(img, x + 23, ground_y - 90, 1, 20, hexc(light))
    rect(img, x + 24, ground_y - 90, 8, 5, hexc(P["flag"]))
    rect(img, x + 20, ground_y - 14, 10, 14, hexc("120e1e"))


def village(img, ground_y, broken=False):
    hut(img, 40, ground_y, broken=broken)
    hut(img, 112, ground_y, w=36, h=24, roof="e89a3a", broken=broken)
    hut(img, 196, ground_y, broken=broken, roof="c85a9a")
    fence(img, 250, 318, ground_y, broken)
    fence(img, 0, 36, ground_y, broken)


def rain(img, rnd, n, colour="7a86b0"):
    for _ in range(n):
        x, y = rnd.randrange(W), rnd.randrange(H - 40)
        put(img, x, y, hexc(colour))
        put(img, x - 1, y + 1, hexc(colour))


# The nine pictures. Live actors (chicks, the bunny and the chick mother of
# scene 8) are drawn by the game on top; the pictures keep room for them.
GY = 150  # ground line of the pictures


def scene0():
    """A sunny morning in the chick village."""
    img = new(W, H)
    sky(img, P["sky_day"])
    disc(img, 270, 30, 12, hexc(P["sun"]))
    cloud(img, 60, 30)
    cloud(img, 170, 22, 0.8)
    hills(img, 118, 18, 160, 0, P["hill_far"], "c8e4f4")
    hills(img, 136, 14, 106, 30, P["hill_mid"], "a8e46c")
    ground(img, GY)
    village(img, GY)
    carrot_row(img, 262, 6, GY)
    return img


def scene1():
    """The bunny's carrot patch at the edge of the village."""
    img = new(W, H)
    sky(img, P["sky_day"])
    cloud(img, 230, 28)
    hills(img, 122, 16, 128, 40, P["hill_far"], "c8e4f4")
    hills(img, 138, 10, 80, 10, P["hill_mid"], "a8e46c")
    ground(img, GY)
    hut(img, 8, GY, w=40, h=26, roof="e89a3a")
    for r in range(3):
        carrot_row(img, 150 + r * 4, 14, GY + 4 + r * 8)
    bunny_at(img, 112, GY, 0)
    paste(img, Image.open(os.path.join(ASSETS, "sprites", "carrot.png")).convert("RGBA").crop((0, 0, 16, 16)), 124, GY - 22)
    return img


def scene2():
    """Dark clouds roll over the hills."""
    img = new(W, H)
    sky(img, P["sky_dusk"])
    for i, (x, y) in enumerate(((20, 24), (90, 18), (160, 30), (230, 20), (300, 28))):
        cloud(img, x, y, 1.4, "3a3050" if i % 2 else "4a3e60")
    hills(img, 122, 16, 160, 0, "6a7aa0", "8a9ac0")
    castle_far(img, 236, 122)
    hills(img, 140, 12, 106, 30, "4a8a5a", "5a9e66")
    ground(img, GY, "4a9e4a", "7a5034")
    village(img, GY)
    return img


def scene3():
    """The flock over the castle: crows by the dozen."""
    img = new(W, H)
    sky(img, P["sky_storm"])
    castle_far(img, 140, 150, "241c30", "3a3050")
    rnd = random.Random(3)
    for i in range(26):
        c = crow(flap=i % 2)
        paste(img, c, rnd.randrange(0, W - 24), rnd.randrange(10, 100))
    paste(img, crow(big=True), 60, 40)
    rect(img, 0, 150, W, 30, hexc("1a1420"))
    return img


def scene4():
    """The bunny looks up: the sky has gone dark."""
    img = new(W, H)
    sky(img, P["sky_storm"])
    rnd = random.Random(4)
    for i in range(12):
        paste(img, crow(flap=i % 2), rnd.randrange(0, W - 24), rnd.randrange(8, 60))
    hills(img, 130, 10, 128, 0, "3a5a50", "4a6e5a")
    ground(img, GY, "3f8a45", "6e4a30")
    for r in range(2):
        carrot_row(img, 20 + r * 4, 10, GY + 6 + r * 8)
    bunny_at(img, 180, GY, 29 + 1)  # back view, looking up
    return img


def scene5():
    """The crows dive into the village."""
    img = new(W, H)
    sky(img, P["sky_storm"])
    ground(img, GY, "3f8a45", "6e4a30")
    village(img, GY)
    rnd = random.Random(5)
    for i in range(9):
        paste(img, crow(flap=i % 2, big=i % 3 == 0), rnd.randrange(0, W - 48), rnd.randrange(10, 90))
    for x in (70, 150, 230):
        chick_at(img, x, GY, 1, x > 150)
    rain(img, rnd, 60)
    return img


def scene6():
    """Chicks carried away in cages."""
    img = new(W, H)
    sky(img, P["sky_night"])
    ground(img, GY, "2f6a3a", "5a3a28")
    village(img, GY, broken=True)
    for i, (x, y) in enumerate(((40, 30), (120, 50), (200, 24), (262, 60))):
        paste(img, crow(flap=i % 2, big=True), x, y)
        rect(img, x + 22, y + 26, 1, 8, hexc(P["iron"]))
        paste(img, cage_img(), x + 15, y + 34)
    return img


def scene7():
    """The morning after: an empty village, feathers in the grass."""
    img = new(W, H)
    sky(img, ["7a8aa8", "8a9ab4", "9aaac0", "aab8ca"])
    hills(img, 122, 16, 160, 0, "8aa0b8", "a0b4c8")
    ground(img, GY, "5a9a52", "7a5034")
    village(img, GY, broken=True)
    rnd = random.Random(7)
    for _ in range(18):
        x, y = rnd.randrange(W), rnd.randrange(GY + 2, H - 4)
        rect(img, x, y, 3, 1, hexc(P["crow"]))
        put(img, x + 1, y - 1, hexc(P["crow_l"]))
    return img


def scene8():
    """The road out of the village, to the castles on the horizon."""
    img = new(W, H)
    sky(img, ["f8c078", "fad090", "fce0a8", "fdeec4"])
    disc(img, 60, 96, 16, hexc("fff4a8"))
    hills(img, 124, 12, 160, 0, "c8a0b8", "e0b8c8")
    for x in (200, 250, 292):
        castle_far(img, x, 124, "8a6a8a", "a888a8")
    hills(img, 140, 10, 106, 30, "7cc96a", "a8e46c")
    ground(img, GY)
    px = img.load()
    for x in range(W):  # the road
        for y in range(GY, GY + 6):
            px[x, y] = hexc("e0c08a") if y > GY + 1 else px[x, y]
    hut(img, 6, GY, broken=True)
    return img


SCENES = [scene0, scene1, scene2, scene3, scene4, scene5, scene6, scene7, scene8]


# Portraits: 40x40 busts in a frame. Order of frames:
PORTRAITS = ["bunny_0", "bunny_1", "bunny_2", "mom_0", "mom_1", "crow_0", "crow_1",
             "grub_0", "grub_1", "king_0", "king_1"]
PW = 40


def frame_bg(colour):
    g = new(PW, PW)
    rect(g, 0, 0, PW, PW, hexc("3a2a3a"))
    rect(g, 2, 2, PW - 4, PW - 4, hexc(colour))
    rect(g, 2, PW - 12, PW - 4, 10, hexc("00000000") if False else hexc(colour))
    return g


def eyes(g, y, x0, x1, mood):
    for x in (x0, x1):
        if mood == "shock":
            rect(g, x - 1, y - 1, 3, 3, hexc("ffffff"))
            put(g, x, y, hexc("1a1420"))
        else:
            rect(g, x, y, 2, 2 if mood != "sad" else 1, hexc("1a1420"))
            put(g, x, y, hexc("ffffff"))
    if mood == "worry":
        rect(g, x0 - 1, y - 3, 3, 1, hexc("5a3a28"))
        rect(g, x1, y - 3, 3, 1, hexc("5a3a28"))
    if mood == "sad":
        put(g, x0, y + 2, hexc("6ec8f0"))
        put(g, x0, y + 3, hexc("6ec8f0"))


def bunny_portrait(mood):
    g = new(PW, PW)
    fur, fur_d, pink = hexc("e0a878"), hexc("b8753f"), hexc("ff9fb8")
    for ex in (12, 22):  # ears
        rect(g, ex, 2, 6, 16, fur)
        rect(g, ex + 2, 4, 2, 12, pink)
    disc(g, 18, 24, 10, fur)
    rect(g, 6, 34, 26, 6, fur_d)
    disc(g, 20, 28, 4, hexc("fff0e0"))
    eyes(g, 21, 13, 23, mood)
    rect(g, 19, 26, 3, 2, pink)
    if mood == "shock":
        rect(g, 18, 30, 4, 3, hexc("5a2a2a"))
    elif mood == "worry":
        rect(g, 18, 31, 4, 1, hexc("5a2a2a"))
    else:
        rect(g, 17, 30, 6, 1, hexc("5a2a2a"))
        put(g, 16, 29, hexc("5a2a2a"))
        put(g, 23, 29, hexc("5a2a2a"))
    return g


def mom_portrait(mood):
    g = new(PW, PW)
    y_, o = hexc("ffe066"), hexc("f2a83a")
    disc(g, 20, 24, 12, y_)
    rect(g, 6, 32, 28, 8, y_)
    for k in range(3):  # the mother's comb
        disc(g, 16 + k * 4, 10, 2, hexc("e84050"))
    rect(g, 20, 24, 6, 3, o)
    rect(g, 21, 27, 4, 1, hexc("c8703a"))
    eyes(g, 19, 14, 25, mood)
    rect(g, 8, 30, 5, 6, hexc("f2c83a"))  # wing
    rect(g, 10, 36, 20, 2, hexc("8ad0f0"))  # apron
    return g


def crow_portrait(angry):
    g = new(PW, PW)
    disc(g, 18, 22, 12, hexc(P["crow"]))
    rect(g, 4, 32, 30, 8, hexc(P["iron"]))  # iron collar
    rect(g, 4, 32, 30, 2, hexc(P["iron_l"]))
    for k in range(4):  # helmet spikes
        rect(g, 10 + k * 5, 6 - (k % 2) * 2, 2, 6, hexc(P["iron_l"]))
    rect(g, 26, 22, 12, 4, hexc("f2c46a"))  # beak
    rect(g, 26, 26, 9, 2, hexc("c8903e"))
    eye = hexc(P["eye"]) if angry else hexc("ffd060")
    rect(g, 20, 17, 4, 3, eye)
    if angry:
        rect(g, 17, 14, 8, 2, hexc(P["iron_l"]))
        rect(g, 26, 26, 9, 3, hexc("5a1a1a"))
    return g


def grub_portrait(angry):
    g = new(PW, PW)
    for k in range(4):
        disc(g, 12 + k * 5, 30 - k * 4, 9 - k, hexc("8ad05a" if k % 2 else "6ab04a"))
    rect(g, 18, 8, 14, 4, hexc(P["iron"]))  # a pot for a helmet
    rect(g, 16, 11, 18, 2, hexc(P["iron_l"]))
    eyes(g, 16, 22, 28, "shock" if angry else "plain")
    if angry:
        rect(g, 22, 24, 8, 3, hexc("5a1a1a"))
    else:
        rect(g, 22, 24, 7, 1, hexc("2a4a1a"))
    return g


def king_portrait(angry):
    g = crow_portrait(angry)
    rect(g, 8, 2, 20, 6, hexc("ffd060"))  # the crow king's crown
    for k in range(5):
        rect(g, 8 + k * 4, 0, 2, 3, hexc("ffd060"))
    rect(g, 16, 4, 3, 2, hexc("e84050"))
    rect(g, 4, 32, 30, 8, hexc("8a2a4a"))  # royal cloak
    rect(g, 4, 32, 30, 2, hexc("c85a7a"))
    return g


def portrait(name):
    kind, mood = name.split("_")
    mood = int(mood)
    bg = {"bunny": "8ed8f8", "mom": "fdeec4", "crow": "54466a", "grub": "8a6a4a", "king": "6a2a3a"}[kind]
    if kind == "bunny":
        face = bunny_portrait(["plain", "worry", "shock"][mood])
    elif kind == "mom":
        face = mom_portrait(["plain", "sad"][mood])
    elif kind == "crow":
        face = crow_portrait(mood == 1)
    elif kind == "grub":
        face = grub_portrait(mood == 1)
    else:
        face = king_portrait(mood == 1)
    g = frame_bg(bg)
    inner = new(PW - 4, PW - 4)
    paste(inner, outline(face, OUT).crop((2, 2, PW - 2, PW - 2)), 0, 0)
    paste(g, inner, 2, 2)
    return g


def chick_mom(sad, blink):
    g = new(24, 24)
    y_, o = hexc("ffe066"), hexc("f2a83a")
    disc(g, 12, 15, 8, y_)
    disc(g, 14, 8, 5, y_)
    for k in range(3):
        disc(g, 11 + k * 3, 3, 1, hexc("e84050"))
    rect(g, 18, 8, 4, 2, o)
    rect(g, 8, 13, 6, 5, hexc("f2c83a"))  # wing
    if sad:
        rect(g, 8, 12, 6, 4, hexc("f2c83a"))
    if not blink:
        put(g, 15, 6, hexc("1a1420"))
    else:
        rect(g, 14, 6, 2, 1, hexc("1a1420"))
    if sad:
        put(g, 15, 8, hexc("6ec8f0"))
        put(g, 15, 9 + blink, hexc("6ec8f0"))
    rect(g, 9, 22, 2, 2, o)
    rect(g, 14, 22, 2, 2, o)
    rect(g, 6, 19, 14, 2, hexc("8ad0f0"))  # apron
    return outline(g, OUT)


def chaser_frame(flap):
    """The Iron Crow, castle 1 and 3's chaser: a crow in iron, three times a bunny's
    height, wings beating, red eye and an open beak; it faces right, after the bunny."""
    g = new(56, 44)
    body, iron, iron_l = hexc(P["crow"]), hexc(P["iron"]), hexc(P["iron_l"])
    disc(g, 26, 26, 12, body)
    disc(g, 38, 18, 8, body)
    for k in range(4):  # the helmet's spikes
        rect(g, 32 + k * 3, 7 - (k % 2) * 2, 2, 5, iron_l)
    rect(g, 32, 11, 12, 3, iron)
    rect(g, 45, 17, 10, 3, hexc("f2c46a"))  # the beak, open
    rect(g, 45, 21, 8, 2, hexc("c8903e"))
    rect(g, 40, 15, 3, 3, hexc(P["eye"]))
    rect(g, 16, 30, 20, 4, iron)  # iron breastplate
    rect(g, 16, 30, 20, 1, iron_l)
    for k in range(4):  # tail feathers
        rect(g, 4 + k, 22 + k * 2, 10, 2, hexc(P["crow_l"]))
    up = [(20, 2), (16, 6), (12, 10)] if flap == 0 else [(20, 30), (16, 34), (12, 38)]
    if flap == 1:
        up = [(14, 18), (10, 20), (6, 22)]
    for wx, wy in up:
        rect(g, wx, wy, 14, 4, hexc(P["crow_l"]))
        rect(g, wx, wy + 3, 14, 1, iron)
    rect(g, 24, 38, 2, 4, hexc("f2c46a"))  # talons
    rect(g, 30, 38, 2, 4, hexc("f2c46a"))
    return outline(g, hexc("120e1e"))


def main():
    boss = Sheet("chaser_boss", 56, 44)
    boss.tag("fly", [(chaser_frame(0), 120), (chaser_frame(1), 120), (chaser_frame(2), 120), (chaser_frame(1), 120)])
    boss.save()
    write_anim("chaser_boss", boss, "Boss1_Fly", {"Boss1_Fly": state("fly")})

    pictures = Sheet("intro_scenes", W, H, cols=3)
    for i, make in enumerate(SCENES):
        pictures.tag("scene_%d" % i, [make()])
    pictures.save()

    faces = Sheet("story_portraits", PW, PW)
    for name in PORTRAITS:
        faces.tag(name, [portrait(name)])
    faces.save()

    mom = Sheet("chick_mom", 24, 24)
    mom.tag("idle", [(chick_mom(False, 0), 900), (chick_mom(False, 1), 150)])
    mom.tag("sad_idle", [(chick_mom(True, 0), 500), (chick_mom(True, 1), 500)])
    mom.save(pivot=(0.5, 1.0))
    write_anim("chick_mom", mom, "chick_mom_idle",
               {"chick_mom_idle": state("idle"), "chick_mom_sad_idle": state("sad_idle")})

    # The intro's bunny: its idle, then the run that carries it off the picture.
    class BunnyRef:
        name = "bunny"
        tags = [{"name": "idle"}, {"name": "run"}]
    write_anim("cutscene_bunny", BunnyRef, "cutscene_0_bunny_idle",
               {"cutscene_0_bunny_idle": state("idle"), "cutscene_0_bunny_run": state("run")})


if __name__ == "__main__":
    main()
