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
from pix import (ASSETS, BAYER, Sheet, blend, blend_disc, disc, hash01, hexc, mix, new, outline, paste, put, rect, state,
                 write_anim)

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
    """A sky fading through its colours, dithered on whole pixels (no flat bands)."""
    px = img.load()
    n = len(bands)
    cols = [hexc(b) for b in bands]
    mids = [mix(cols[k], cols[k + 1], 0.5) for k in range(n - 1)]
    # Each band fades to the next through a half-tone step: band, mid, band.
    ramp = []
    for k in range(n - 1):
        ramp += [cols[k], mids[k]]
    ramp.append(cols[-1])
    span = max(1, y1 - 30)
    for j in range(y1):
        t = min(1.0, j / span) * (len(ramp) - 1)
        k = min(len(ramp) - 2, int(t))
        f = t - k
        for x in range(W):
            px[x, j] = ramp[k + 1] if f * 16 > BAYER[j % 4][x % 4] else ramp[k]


def stars(img, rnd, n, y1, colour="fff6d8"):
    for i in range(n):
        x, y = rnd.randrange(W), rnd.randrange(y1)
        put(img, x, y, hexc(colour))
        if i % 7 == 0:  # a few bright ones twinkle as little crosses
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                blend(img, x + dx, y + dy, hexc(colour, 150))


def moon(img, x, y, r, colour="f4f0d0", shade="c8c4a8"):
    blend_disc(img, x, y, r + 2, hexc(colour, 60))
    disc(img, x, y, r, hexc(colour))
    for cx, cy, cr in ((-3, -2, 2), (3, 3, 1), (1, -4, 1)):
        disc(img, x + cx * r // 8, y + cy * r // 8, cr, hexc(shade))


def sun(img, x, y, r, colour="fff4a8", rays=True):
    px = img.load()
    if rays:  # soft rays fanning out, every other pixel, so the sky shows through
        for k in range(12):
            a = k * math.pi / 6 + 0.13
            for d in range(r + 4, r + 26, 1):
                xx, yy = int(x + math.cos(a) * d), int(y + math.sin(a) * d)
                if 0 <= xx < W and 0 <= yy < H and (xx + yy) % 2 == 0:
                    px[xx, yy] = mix(px[xx, yy], colour, 0.45)
    blend_disc(img, x, y, r + 2, mix(colour, "ffffff", 0.2)[:3] + (110,))
    disc(img, x, y, r, hexc(colour))
    disc(img, x - r // 3, y - r // 3, max(1, r // 3), hexc("ffffff"))


def hill_top(x, base, amp, period, phase):
    top = int(base - amp * (0.5 + 0.5 * math.sin((x + phase) * 2 * math.pi / period)))
    return top + int(2 * math.sin((x + phase) * 2 * math.pi / (period / 3.7)))


def hills(img, base, amp, period, phase, colour, rim=None, shade=None, bushes=False, seed=0):
    """A rolling hill line: a lit rim, the body, a dithered shade toward its foot
    and, on the near ones, clumps of bushes."""
    px = img.load()
    body = hexc(colour)
    dark = hexc(shade) if shade else mix(colour, "202040", 0.18)
    bush = mix(colour, "183018", 0.2)
    for x in range(W):
        top = hill_top(x, base, amp, period, phase)
        for y in range(max(0, top), H):
            d = y - top
            c = body
            if d > 6 and (d - 6) * 3 > BAYER[y % 4][x % 4] + 6:
                c = dark
            if bushes and d > 4 and hash01(x // 3, y // 2, seed) > 0.95:
                c = bush
            px[x, y] = c
        if rim and 0 <= top < H:
            px[x, top] = hexc(rim)
            if 0 <= top + 1 < H and (x + seed) % 3 == 0:
                px[x, top + 1] = hexc(rim)


def trees_on(img, xs, base, amp, period, phase, **kw):
    """Trees standing on a hill line drawn with the same numbers."""
    for x in xs:
        tree(img, x, hill_top(x, base, amp, period, phase) + 3, **kw)


def tree(img, x, ground_y, h=18, leaf="4aa83e", leaf_l="7cd05a", trunk="7a4a2a", pine=False):
    g = new(24, h + 14)
    cx = 12
    if pine:
        for j in range(h):
            half = 1 + j * 8 // h
            rect(g, cx - half, j + 2, 2 * half + 1, 1, hexc(leaf if (j % 5) else leaf_l))
        rect(g, cx - 1, h + 2, 3, 6, hexc(trunk))
    else:
        rect(g, cx - 1, h // 2, 3, h // 2 + 8, hexc(trunk))
        disc(g, cx, h // 2 + 2, 8, hexc(leaf))
        disc(g, cx - 5, h // 2 + 5, 5, hexc(leaf))
        disc(g, cx + 5, h // 2 + 5, 5, hexc(leaf))
        disc(g, cx - 2, h // 2 - 1, 4, hexc(leaf_l))
    g = outline(g, OUT)
    paste(img, g, x - 12, ground_y - (h + 9))


def ground(img, top, grass="5cbf45", earth="9a6240", flowers=True, seed=0):
    """The meadow's edge: a grass lip with tufts and flowers over layered earth,
    pebbles and roots."""
    rnd = random.Random(top * 31 + seed)
    dark_earth = mix(earth, "301818", 0.3)
    rect(img, 0, top, W, H - top, hexc(earth))
    px = img.load()
    for y in range(top + 12, H):  # a deeper, darker layer, dithered in
        for x in range(W):
            if (y - top - 12) * 3 > BAYER[y % 4][x % 4] * 2:
                px[x, y] = dark_earth
    rect(img, 0, top, W, 3, hexc(grass))
    rect(img, 0, top + 3, W, 1, hexc(P["grass_dark"]) if grass == "5cbf45" else mix(grass, "103010", 0.4))
    for x in range(0, W, 2):  # the lip hangs over the earth unevenly
        if hash01(x, top, 7 + seed) > 0.5:
            put(img, x, top + 4, mix(grass, "103010", 0.4))
    for _ in range(90):
        put(img, rnd.randrange(W), rnd.randrange(top + 6, H), hexc(P["earth_d"]))
    for _ in range(14):  # pebbles
        x, y = rnd.randrange(W), rnd.randrange(top + 8, H - 2)
        rect(img, x, y, 3, 2, mix(earth, "d0c0b0", 0.45))
        put(img, x, y + 2, hexc(P["earth_d"]))
    light = mix(grass, "ffffc0", 0.35)
    for x in range(0, W, 3):  # tufts of grass above the line
        hgt = 1 + int(hash01(x, top, 3 + seed) * 3)
        if hash01(x, top, 5 + seed) > 0.35:
            rect(img, x, top - hgt, 1, hgt, hexc(grass))
            put(img, x, top - hgt, light)
    if flowers:
        for _ in range(16):
            x = rnd.randrange(W)
            put(img, x, top - 3, hexc(rnd.choice(["ffffff", "ffe04a", "ff8ab0", "b0a0ff"])))
            put(img, x, top - 2, hexc(P["grass_dark"]))


def cloud(img, x, y, s=1.0, colour="ffffff"):
    """A puffy cloud: lit puffs over a shaded base."""
    shade = mix(colour, "6070a0", 0.22)
    for dx, dy, r in ((0, 1, 6), (8, -2, 8), (17, 1, 6), (9, 4, 6)):
        disc(img, x + int(dx * s), y + int(dy * s) + 1, max(2, int(r * s)), shade)
    for dx, dy, r in ((0, 0, 6), (8, -3, 8), (17, 0, 6), (9, 3, 6)):
        disc(img, x + int(dx * s), y + int(dy * s) - 1, max(2, int(r * s) - 1), hexc(colour))
    if sum(hexc(colour)[:3]) > 560:  # a sunlit puff on fair-weather clouds only
        disc(img, x + int(6 * s), y - int(6 * s), max(1, int(3 * s)), mix(colour, "ffffff", 0.5))


def storm_bank(img, y, colour, light, seed):
    """A low ceiling of storm cloud across the picture, its underside lit."""
    rnd = random.Random(seed)
    puffs = []
    x = -10
    while x < W + 10:
        r = rnd.randrange(10, 20)
        puffs.append((x, y + rnd.randrange(-4, 4), r))
        x += r + rnd.randrange(2, 8)
    for (cx, cy, r) in puffs:
        disc(img, cx, cy + 1, r, hexc(light))
    for (cx, cy, r) in puffs:
        disc(img, cx, cy - 1, r, hexc(colour))
    rect(img, 0, 0, W, max(0, y - 8), hexc(colour))


def lightning(img, x, y0, y1, seed, colour="fff8c0"):
    rnd = random.Random(seed)
    y = y0
    while y < y1:
        n = rnd.randrange(4, 9)
        for k in range(n):
            put(img, x, y + k, hexc(colour))
            blend(img, x + 1, y + k, hexc(colour, 140))
        y += n
        x += rnd.choice((-3, -2, 2, 3))


def mist(img, y0, y1, colour, amount=0.5):
    """A bank of morning mist, thickest in its middle, in ordered dither."""
    px = img.load()
    mid = (y0 + y1) / 2
    for y in range(y0, y1):
        density = amount * (1 - abs(y - mid) / max(1, (y1 - y0) / 2))
        for x in range(W):
            if density * 16 > BAYER[y % 4][x % 4]:
                px[x, y] = mix(px[x, y], colour, 0.45)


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
    sun(img, 270, 30, 12, P["sun"])
    cloud(img, 60, 30)
    cloud(img, 170, 22, 0.8)
    cloud(img, 120, 52, 0.6, "f4fbff")
    hills(img, 112, 20, 160, 0, P["hill_far"], "c8e4f4", "98bfdc", seed=1)
    trees_on(img, (30, 96, 250), 112, 20, 160, 0, h=14, leaf="6aa880", leaf_l="8cc49a", pine=True)
    hills(img, 136, 14, 106, 30, P["hill_mid"], "a8e46c", "64b056", bushes=True, seed=2)
    trees_on(img, (20, 172, 304), 136, 14, 106, 30, h=18)
    ground(img, GY)
    village(img, GY)
    carrot_row(img, 262, 6, GY)
    return img


def scene1():
    """The bunny's carrot patch at the edge of the village."""
    img = new(W, H)
    sky(img, P["sky_day"])
    sun(img, 40, 26, 10, P["sun"])
    cloud(img, 230, 28)
    cloud(img, 120, 40, 0.7, "f4fbff")
    hills(img, 118, 16, 128, 40, P["hill_far"], "c8e4f4", "98bfdc", seed=3)
    trees_on(img, (200, 250), 118, 16, 128, 40, h=12, leaf="6aa880", leaf_l="8cc49a", pine=True)
    hills(img, 138, 10, 80, 10, P["hill_mid"], "a8e46c", "64b056", bushes=True, seed=4)
    trees_on(img, (70, 290), 138, 10, 80, 10, h=20)
    ground(img, GY)
    hut(img, 8, GY, w=40, h=26, roof="e89a3a")
    fence(img, 140, 300, GY)
    for r in range(3):
        carrot_row(img, 150 + r * 4, 14, GY + 4 + r * 8)
    bunny_at(img, 112, GY, 0)
    paste(img, Image.open(os.path.join(ASSETS, "sprites", "carrot.png")).convert("RGBA").crop((0, 0, 16, 16)), 124, GY - 22)
    return img


def scene2():
    """Dark clouds roll over the hills."""
    img = new(W, H)
    sky(img, P["sky_dusk"])
    storm_bank(img, 34, "3a3050", "4e4468", 2)
    for i, (x, y) in enumerate(((20, 44), (90, 38), (160, 50), (230, 40), (300, 48))):
        cloud(img, x, y, 1.4, "3a3050" if i % 2 else "4a3e60")
    hills(img, 122, 16, 160, 0, "6a7aa0", "8a9ac0", "5a6a90", seed=5)
    castle_far(img, 236, 122)
    hills(img, 140, 12, 106, 30, "4a8a5a", "5a9e66", "3e7650", bushes=True, seed=6)
    trees_on(img, (84, 300), 140, 12, 106, 30, h=18, leaf="3e8a46", leaf_l="5aa060")
    ground(img, GY, "4a9e4a", "7a5034")
    village(img, GY)
    return img


def scene3():
    """The flock over the castle: crows by the dozen."""
    img = new(W, H)
    sky(img, P["sky_storm"])
    storm_bank(img, 22, "221a32", "342a48", 3)
    lightning(img, 250, 20, 120, 3)
    hills(img, 138, 8, 140, 10, "2c2440", "3c3454", "241c36", seed=7)
    castle_far(img, 140, 150, "241c30", "3a3050")
    rnd = random.Random(3)
    for i in range(26):
        c = crow(flap=i % 2)
        paste(img, c, rnd.randrange(0, W - 24), rnd.randrange(10, 100))
    paste(img, crow(big=True), 60, 40)
    rect(img, 0, 150, W, 30, hexc("1a1420"))
    for x in range(0, W, 3):  # dead grass along the castle's hill
        rect(img, x, 148 - (x * 7 % 3), 1, 2 + (x * 7 % 3), hexc("2a2236"))
    return img


def scene4():
    """The bunny looks up: the sky has gone dark."""
    img = new(W, H)
    sky(img, P["sky_storm"])
    storm_bank(img, 20, "221a32", "342a48", 4)
    rnd = random.Random(4)
    for i in range(12):
        paste(img, crow(flap=i % 2), rnd.randrange(0, W - 24), rnd.randrange(8, 60))
    hills(img, 130, 10, 128, 0, "3a5a50", "4a6e5a", "30504a", bushes=True, seed=8)
    trees_on(img, (120, 270), 130, 10, 128, 0, h=22, leaf="2f6a40", leaf_l="3f7e4c")
    ground(img, GY, "3f8a45", "6e4a30", flowers=False)
    for r in range(2):
        carrot_row(img, 20 + r * 4, 10, GY + 6 + r * 8)
    bunny_at(img, 180, GY, 29 + 1)  # back view, looking up
    return img


def scene5():
    """The crows dive into the village."""
    img = new(W, H)
    sky(img, P["sky_storm"])
    storm_bank(img, 16, "221a32", "342a48", 5)
    hills(img, 132, 10, 120, 20, "34504a", "44645a", "2c4440", bushes=True, seed=9)
    trees_on(img, (12, 300), 132, 10, 120, 20, h=20, leaf="2a5a3a", leaf_l="386a46")
    ground(img, GY, "3f8a45", "6e4a30", flowers=False)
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
    rnd = random.Random(6)
    stars(img, rnd, 50, 110)
    moon(img, 280, 26, 10)
    hills(img, 134, 10, 150, 40, "1e2a3a", "2a3a4c", "182230", seed=10)
    trees_on(img, (160, 300), 134, 10, 150, 40, h=14, leaf="1a2a30", leaf_l="24363c", pine=True)
    ground(img, GY, "2f6a3a", "5a3a28", flowers=False)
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
    cloud(img, 40, 30, 1.2, "b8c4d4")
    cloud(img, 200, 20, 1.0, "b8c4d4")
    hills(img, 122, 16, 160, 0, "8aa0b8", "a0b4c8", "7a90a8", seed=11)
    mist(img, 112, 146, "c8d4e0", 0.6)
    hills(img, 140, 8, 110, 50, "6a9a72", "80ae84", "5a8a66", bushes=True, seed=12)
    trees_on(img, (90, 300), 140, 8, 110, 50, h=18, leaf="5a8a60", leaf_l="6e9e70")
    ground(img, GY, "5a9a52", "7a5034", flowers=False)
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
    sun(img, 60, 96, 16, "fff4a8")
    cloud(img, 130, 30, 1.1, "fde8c8")
    cloud(img, 240, 18, 0.8, "fde8c8")
    hills(img, 124, 12, 160, 0, "c8a0b8", "e0b8c8", "b890a8", seed=13)
    for x in (200, 250, 292):
        castle_far(img, x, 124, "8a6a8a", "a888a8")
    hills(img, 140, 10, 106, 30, "7cc96a", "a8e46c", "64b056", bushes=True, seed=14)
    trees_on(img, (56, 236), 140, 10, 106, 30, h=18)  # clear of the bunny and the chick mother
    ground(img, GY)
    px = img.load()
    for x in range(W):  # the road
        for y in range(GY, GY + 6):
            px[x, y] = hexc("e0c08a") if y > GY + 1 else px[x, y]
        if x % 9 == 0:
            put(img, x, GY + 3, hexc("c8a070"))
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
