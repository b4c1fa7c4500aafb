#!/usr/bin/env python3
"""The store's art: the map's store, skins and crown buttons, the reward
window's pictures and the reward break's cards (the village, a world, a skin),
two frames each. Cards paste frames of the game's own bunny, chick, coin and
carrot sheets, so the break shows the game as it looks.
"""
import json
import math
import os

from PIL import Image

from pix import ASSETS, BAYER, Sheet, blend, blend_disc, disc, hash01, hexc, mix, new, outline, put, rect

OUT = hexc("2b1b2a")
X = hexc("ffffff")
C = {"gold": hexc("ffd23f"), "goldd": hexc("f0a41c"), "red": hexc("e8404f"), "redd": hexc("a61e3a"),
     "sky": hexc("8ecae6"), "skyd": hexc("5fa8d3"), "leaf": hexc("5cbf45"), "leafd": hexc("3a8f3a"),
     "soil": hexc("8a5a3b"), "soild": hexc("5e3b28"), "sand": hexc("f2c879"), "sandd": hexc("d9a35b"),
     "purple": hexc("7a3bb0"), "purpled": hexc("4a1f70"), "pink": hexc("ff9ec4"), "carrot": hexc("f08a24"),
     "cream": hexc("fff6e0"), "wood": hexc("b8773f"), "roof": hexc("d6473f"), "night": hexc("2e2450")}



def frame_of(sheet, tag, k=0):
    """Frame k of a frame tag of assets/sprites/<sheet>.json."""
    base = os.path.join(ASSETS, "sprites", sheet)
    doc = json.load(open(base + ".json", encoding="utf-8"))
    img = Image.open(base + ".png").convert("RGBA")
    t = next(t for t in doc["meta"]["frameTags"] if t["name"] == tag) if tag else {"from": 0}
    f = doc["frames"][t["from"] + k]["frame"]
    return img.crop((f["x"], f["y"], f["x"] + f["w"], f["y"] + f["h"]))


def icon(name):
    img = new(16, 16)
    if name == "store":  # a coin bag
        disc(img, 8, 10, 5, C["goldd"]); rect(img, 6, 3, 5, 3, C["goldd"]); rect(img, 5, 5, 7, 1, C["soild"])
        rect(img, 7, 8, 3, 5, C["gold"]); put(img, 8, 7, C["gold"])
    elif name == "skins":  # a bunny head
        rect(img, 4, 1, 3, 7, X); rect(img, 10, 1, 3, 7, X); rect(img, 5, 2, 1, 5, C["pink"]); rect(img, 11, 2, 1, 5, C["pink"])
        disc(img, 8, 10, 5, X); put(img, 6, 9, OUT); put(img, 10, 9, OUT); put(img, 8, 11, C["pink"])
    elif name == "crown":
        rect(img, 2, 7, 13, 6, C["gold"])
        for x in (2, 8, 14):
            rect(img, x - 1, 3, 3, 4, C["gold"]); put(img, x, 2, C["gold"])
        rect(img, 2, 11, 13, 2, C["goldd"]); put(img, 8, 9, C["red"]); put(img, 5, 9, C["sky"]); put(img, 11, 9, C["sky"])
    elif name == "crown_off":
        img = icon("crown")
        px = img.load()
        for y in range(16):
            for x in range(16):
                r, g, b, a = px[x, y]
                if a:
                    v = (r + g + b) // 3 // 2 + 40
                    px[x, y] = (v, v, v + 10, a)
        return img
    elif name == "trophy":
        rect(img, 4, 2, 9, 6, C["gold"]); disc(img, 8, 7, 4, C["gold"]); rect(img, 7, 10, 3, 3, C["goldd"])
        rect(img, 5, 13, 7, 2, C["goldd"]); rect(img, 2, 3, 2, 3, C["gold"]); rect(img, 13, 3, 2, 3, C["gold"])
    elif name == "board":  # a leaderboard: three bars
        rect(img, 2, 8, 4, 6, C["sky"]); rect(img, 6, 4, 4, 10, C["gold"]); rect(img, 10, 10, 4, 4, C["carrot"])
    elif name == "check":
        for k in range(4):
            rect(img, 3 + k, 8 + k, 2, 2, C["leaf"])
        for k in range(7):
            rect(img, 6 + k, 11 - k, 2, 2, C["leaf"])
    elif name == "arrow_l":
        for k in range(6):
            rect(img, 4 + k, 8 - k, 2, 1 + 2 * k, X)
    elif name == "arrow_r":
        img = icon("arrow_l").transpose(Image.FLIP_LEFT_RIGHT)
        return img
    return outline(img, OUT)


def sky(img, top, bottom):
    w, h = img.size
    for y in range(h):
        t = y / (h - 1)
        c = tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3)) + (255,)
        rect(img, 0, y, w, 1, c)


def paste(dst, src, x, y, scale=1):
    if scale != 1:
        src = src.resize((src.size[0] * scale, src.size[1] * scale), Image.NEAREST)
    dst.alpha_composite(src, (x, y))


W, H = 192, 108


def card_village(k):
    img = new(W, H)
    sky(img, C["sky"], hexc("cfeaf5"))
    disc(img, 160, 20, 10, C["gold"])
    rect(img, 0, 80, W, 28, C["leaf"]); rect(img, 0, 80, W, 3, C["leafd"])
    for i, x in enumerate((24, 76, 128)):
        rect(img, x, 56, 36, 24, C["wood"]); rect(img, x + 14, 66, 8, 14, C["soild"])
        for j in range(10):
            rect(img, x - 4 + j * 2, 56 - j * 2, 44 - j * 4, 2, C["roof"])
    chick = frame_of("chick", None)
    for i, x in enumerate((10, 64, 116, 168)):
        hop = 3 if (i + k) % 2 == 0 else 0
        paste(img, chick, x, 84 - hop - chick.size[1] // 2)
    carrot = frame_of("carrot", None)
    paste(img, carrot, 92, 14 + (2 if k else 0))
    return img


def card_world(k):
    img = new(W, H)
    sky(img, hexc("f6b26b"), hexc("ffe3a8"))
    for i in range(3):
        cx = 30 + i * 70
        for j in range(30):
            rect(img, cx - j * 2, 50 + j, 4 + j * 4, 1, C["sandd"] if i % 2 else hexc("e0b070"))
    rect(img, 0, 82, W, 26, C["sand"]); rect(img, 0, 82, W, 3, C["sandd"])
    bunny = frame_of("bunny", "run", k)
    paste(img, bunny, 40 + k * 4, 82 - 2 * bunny.size[1] + 4, 2)
    coin = frame_of("coin", None, 0)
    for i, x in enumerate((110, 130, 150)):
        paste(img, coin, x, 40 - (4 if (i + k) % 2 else 0))
    rect(img, 172, 38, 2, 44, C["soild"]); rect(img, 174, 38, 12, 8, C["red"])
    return img


def card_skin(k):
    img = new(W, H)
    sky(img, C["purpled"], C["purple"])
    for i in range(12):
        a = i * math.pi / 6 + (0.26 if k else 0)
        for r in range(20, 90, 2):
            put(img, int(96 + math.cos(a) * r), int(58 + math.sin(a) * r), hexc("8d52c4"))
    rect(img, 30, 88, 132, 5, C["purpled"])
    skins = ["bunny", "bunny_skin2", "bunny_skin4"]
    for i, s in enumerate(skins):
        b = frame_of(s, "idle", 0)
        sc = 2
        x = 96 - b.size[0] * sc // 2 + (i - 1) * 56
        paste(img, b, x, 90 - b.size[1] * sc - (6 if i == 1 and k else 0), sc)
    for (x, y) in ((30, 20), (160, 28), (150, 80)) if k else ((40, 30), (150, 18), (36, 74)):
        rect(img, x, y - 3, 1, 7, X); rect(img, x - 3, y, 7, 1, X)
    return img


# The skins panel's backdrop: a fair on the meadow at dusk, seen from the show's
# stage. It is centred on the camera's skins view (the stage's platform 30 px
# below the middle) and covers that view at any screen shape (up to 372 x 210
# px of it are seen); the panel shows it only while it is open or on its way.
BW, BH = 400, 232
def dither_fade(img, y0, y1, cols):
    """Rows y0..y1 fade through `cols` in ordered dither: no flat bands."""
    px = img.load()
    n = len(cols) - 1
    for y in range(y0, y1):
        t = (y - y0) / max(1, y1 - y0 - 1) * n
        k = min(n - 1, int(t))
        f = t - k
        for x in range(img.size[0]):
            px[x, y] = cols[k + 1] if f * 16 > BAYER[y % 4][x % 4] else cols[k]


def ridge(img, base, amp, period, phase, colour, rim=None):
    px = img.load()
    tops = []
    for x in range(BW):
        top = int(base - amp * (0.5 + 0.5 * math.sin((x + phase) * 2 * math.pi / period))
                  - 2 * math.sin((x + phase) * 2 * math.pi / (period / 3.3)))
        tops.append(top)
        for y in range(max(0, top), BH):
            px[x, y] = colour
        if rim:
            put(img, x, top, rim)
    return tops


def house(img, x, ground, w, h, wall, roof, lit):
    rect(img, x, ground - h, w, h, wall)
    for j in range(w // 2 + 2):
        rect(img, x - 2 + j, ground - h - j // 1 - 1 if j < w // 2 + 2 else 0, w + 4 - 2 * j, 1, roof)
    rect(img, x + 2, ground - h + 3, 3, 3, lit)
    rect(img, x + w - 5, ground - h + 3, 3, 3, lit)
    rect(img, x + w // 2 - 1, ground - 5, 3, 5, mix(wall, (0, 0, 0), 0.4))


def skins_backdrop():
    img = new(BW, BH)
    sky = [hexc(c) for c in ("1e1640", "2e1f58", "48296e", "6e3a80", "9a4e86", "c86e84", "e8967c")]
    dither_fade(img, 0, 150, sky)
    px = img.load()
    for i in range(90):  # stars, thinning toward the horizon
        x, y = int(hash01(i, 1, 41) * BW), int(hash01(i, 2, 41) ** 1.6 * 100)
        put(img, x, y, hexc("fff6d8") if i % 3 else hexc("b8a8ff"))
        if i % 11 == 0:
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                blend(img, x + dx, y + dy, hexc("fff6d8", 140))
    # The rising moon behind the middle of the stage, with its halo: the bunny on
    # show stands out against it.
    for r, a in ((46, 40), (40, 60), (35, 90)):
        blend_disc(img, 200, 104, r, hexc("ffe8b0", a))
    disc(img, 200, 104, 30, hexc("fff0c8"))
    for cx, cy, cr in ((-12, -10, 5), (10, -16, 3), (14, 6, 6), (-6, 12, 3)):
        disc(img, 200 + cx, 104 + cy, cr, hexc("f0dcaa"))
    # Far hills, then the chick village on the near ridge, its windows lit.
    ridge(img, 128, 16, 180, 20, hexc("4a2e6a"), hexc("5e3c80"))
    tops = ridge(img, 146, 12, 130, 70, hexc("2e2448"), hexc("3e3060"))
    for x, w, h, roof in ((26, 16, 10, "8a2a4a"), (62, 12, 8, "a8503a"), (318, 18, 11, "8a2a4a"), (356, 12, 8, "6a3a7a")):
        house(img, x, tops[x + w // 2] + 3, w, h, hexc("3a3050"), hexc(roof), hexc("ffd060"))
    for x in (100, 114, 290, 300, 386):
        t = tops[x]
        rect(img, x, t - 10, 1, 12, hexc("1e1830"))
        disc(img, x, t - 12, 5, hexc("22603e") if x % 2 else hexc("1e4e36"))
    # The fair's bunting, strung across the view in two sagging lines.
    for k, (y0, sag, cols) in enumerate(((46, 10, ("ff6a5a", "ffd23f", "8cc4ff", "7ad06a")),
                                         (30, 7, ("ffb3d1", "ffd23f", "ff8a3a", "b0a0ff")))):
        for x in range(BW):
            y = int(y0 + sag * math.sin(math.pi * ((x + 60 * k) % 200) / 200))
            put(img, x, y, hexc("d8c8b0"))
            if x % 12 == 0:
                c = hexc(cols[(x // 12) % 4])
                for j in range(6):
                    rect(img, x + j // 2, y + 1 + j, 6 - j, 1, c)
    # Lanterns on poles at the two sides of the stage.
    for x in (58, 342):
        rect(img, x, 92, 2, 60, hexc("3a2430"))
        rect(img, x - 6, 92, 14, 2, hexc("3a2430"))
        for lx in (x - 6, x + 6):
            blend_disc(img, lx, 99, 6, hexc("ffd060", 70))
            rect(img, lx - 2, 96, 5, 6, hexc("ffb040"))
            rect(img, lx - 1, 97, 3, 3, hexc("fff0a0"))
    # The meadow in front of the stage: dark grass, tufts, flowers, fireflies.
    dither_fade(img, 150, BH, [hexc("2a5a3a"), hexc("224a32"), hexc("1a3a28"), hexc("142e20")])
    rect(img, 0, 150, BW, 1, hexc("3e7a4a"))
    for x in range(0, BW, 3):
        h = 1 + int(hash01(x, 0, 43) * 4)
        rect(img, x, 150 - h, 1, h, hexc("2a5a3a"))
    for i in range(70):
        x, y = int(hash01(i, 3, 44) * BW), 154 + int(hash01(i, 4, 44) * (BH - 158))
        c = ("ffb3d1", "fff6d8", "ffd23f", "b0a0ff")[i % 4]
        put(img, x, y, hexc(c)); put(img, x, y + 1, hexc("3e7a4a"))
    for i in range(24):
        x, y = int(hash01(i, 5, 45) * BW), 60 + int(hash01(i, 6, 45) * 160)
        put(img, x, y, hexc("e8ff90"))
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            blend(img, x + dx, y + dy, hexc("e8ff90", 90))
    return img


def skin_stage():
    """The show's platform: a turf top over packed earth with stones, on a plank rim."""
    stage = new(200, 20)
    rect(stage, 0, 0, 200, 5, C["leaf"]); rect(stage, 0, 5, 200, 2, C["leafd"])
    for x in range(0, 200, 3):
        if hash01(x, 0, 47) > 0.4:
            put(stage, x, 0, hexc("8fe07a"))
        if hash01(x, 1, 47) > 0.6:
            put(stage, x, 7, C["leafd"])
    rect(stage, 2, 7, 196, 11, C["soil"])
    for i in range(26):
        x, y = 4 + int(hash01(i, 0, 48) * 188), 9 + int(hash01(i, 1, 48) * 6)
        rect(stage, x, y, 3, 2, hexc("a8805a")); put(stage, x, y + 2, C["soild"])
    rect(stage, 2, 17, 196, 3, C["wood"])
    for x in range(8, 196, 16):
        put(stage, x, 18, C["soild"])
    return outline(stage, OUT)


# A 5x7 capital alphabet for the skins' name logos.
FONT = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "J": ["00111", "00010", "00010", "00010", "00010", "10010", "01100"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "W": ["10001", "10001", "10001", "10101", "10101", "11011", "10001"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "I": ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
}
SKIN_NAMES = ["CARAMEL", "SNOWY", "COCOA", "BLOSSOM", "NINJA", "DAPPER"]
SKIN_COLORS = [("f2b35a", "c9792e"), ("ffffff", "9ec4e6"), ("d8a07a", "8a5a44"), ("ffb3d1", "e0609a"),
               ("ff6a5a", "a61e3a"), ("8cc4ff", "3f7fe0")]


def logo(name, light, dark):
    w = len(name) * 6 * 2 + 10
    img = new(max(w, 60), 24)
    x0 = (img.size[0] - (len(name) * 12 - 2)) // 2
    for i, ch in enumerate(name):
        for row, bits in enumerate(FONT[ch]):
            for col, b in enumerate(bits):
                if b == "1":
                    c = hexc(light) if row < 4 else hexc(dark)
                    rect(img, x0 + i * 12 + col * 2, 4 + row * 2, 2, 2, c)
    return outline(outline(img, OUT), OUT)


def main():
    icons = Sheet("store_icons", 16, 16)
    for n in ("store", "skins", "crown", "crown_off", "trophy", "board", "check", "arrow_l", "arrow_r"):
        icons.tag(n, [icon(n)], 1000)
    icons.save("ui/store")
    cards = Sheet("reward_break", W, H, cols=2)
    for name, draw in (("village", card_village), ("world", card_world), ("skin", card_skin)):
        cards.tag(name, [draw(0), draw(1)], 400)
    cards.save("ui/store")
    st = Sheet("skin_stage", 200, 20, cols=1)
    st.tag("stage", [skin_stage()], 1000)
    st.save("ui/store")
    # Drawn 4 px taller at each edge, then trimmed: 224 px covers the 210 px view
    # and stays out of the map's view above it.
    back = Sheet("skin_backdrop", BW, BH - 8, cols=1)
    back.tag("backdrop", [skins_backdrop().crop((0, 4, BW, BH - 4))], 1000)
    back.save("ui/store")
    logos = Sheet("skin_logos", 96, 24, cols=1)
    for i, (n, (l, d)) in enumerate(zip(SKIN_NAMES, SKIN_COLORS)):
        img = logo(n, l, d)
        framed = new(96, 24)
        framed.alpha_composite(img, ((96 - img.size[0]) // 2, 0))
        logos.tag("skin_%d" % i, [framed], 1000)
    logos.save("ui/store")


if __name__ == "__main__":
    main()
