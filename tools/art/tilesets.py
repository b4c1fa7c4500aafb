"""Tilesets and parallax backgrounds of the seven worlds.

Each world gets one palette, used by both its tiles and its backgrounds:
  assets/tilesets/worldN.png + worldN.tsj  (Tiled 1.8 JSON tileset, 16x16)
  assets/backgrounds/worldN_far.png, worldN_mid.png, worldN_near.png
Backgrounds are 512x200 (the level view is 267 px wide and 150 to 200 px
tall) and wrap seamlessly left to right: every shape is drawn again one
width to the left and right, and all waves have whole periods over 512 px.

Tile layout (8 columns), see TILES below for the tag of every tile:
  row 0-2: the ground block (3x3 edges and corners), a one-wide pillar,
           inner corners, fill variants and a floating one-high strip
  row 3:   one-way platforms (left, middle, right, single) and the ladder
  row 4-5: decoration without collision
Run: /usr/bin/python3 tools/art/tilesets.py
"""
import json
import math
import os
import random
from PIL import Image
from pix import hexc, hash01, new, put, rect, sprite, outline, ASSETS, rim, inner_corner, round_corners, open_ends, open_row, plank_tile, ladder_tile
import tiles_castle
import tiles_desert
import tiles_snow
import tiles_caves
import tiles_volcano
import tiles_castleworld

T = 16
COLS = 8
BG_W, BG_H = 512, 200

# key: cap (l, m, d), earth (l, m, d, speck), outline, plank (l, m, d),
# ladder (l, d), deco foliage (a, b, c), accent (x, y), stone (s, S, d),
# sky bands top->bottom, far, far rim, mid, mid rim, near, near rim, extra
WORLDS = [
    {"name": "meadow",
     "cap": ("a8e46c", "5cbf45", "2f8a3a"), "earth": ("c68a5a", "9a6240", "6e4230", "e0a878"),
     "out": "2b1b2a", "plank": ("e0a86a", "b8753f", "7a4a2a"), "ladder": ("e0a86a", "8a5230"),
     "fol": ("a8e46c", "5cbf45", "2f8a3a"), "acc": ("ff8fb8", "fff4a8"), "stone": ("d6dde8", "a7b0c2", "6e7891"),
     "sky": ["8ed8f8", "a6e2fa", "c2ecfb", "def6fc"], "far": "a9cfe8", "far_rim": "c8e4f4",
     "mid": "7cc96a", "mid_rim": "a8e46c", "near": "4a9e4a", "near_rim": "6dbd55", "kind": "hills"},
    {"name": "forest",
     "cap": ("8fd16a", "3f9e4a", "1f6a3a"), "earth": ("8a6a4a", "64482f", "42301f", "a8845e"),
     "out": "1a1420", "plank": ("c89a5e", "946234", "603c20"), "ladder": ("c89a5e", "603c20"),
     "fol": ("8fd16a", "3f9e4a", "1f6a3a"), "acc": ("ff6a5a", "ffe066"), "stone": ("b8c0c8", "86909c", "56606e"),
     "sky": ["5fb8c8", "7cc8cf", "9ad8d4", "bde6d6"], "far": "6aa8a0", "far_rim": "8cc2b4",
     "mid": "3f7f5a", "mid_rim": "5a9e66", "near": "245a3e", "near_rim": "357a4a", "kind": "pines"},
    {"name": "desert",
     "cap": ("ffe4a0", "f2c46a", "c8903e"), "earth": ("e08a4e", "b8603a", "84402c", "f4a868"),
     "out": "3a1a1a", "plank": ("f0d2a0", "c8a06a", "8a6a40"), "ladder": ("e8c890", "8a6040"),
     "fol": ("a8c86a", "6e9e4a", "4a6e3a"), "acc": ("ff7eb6", "fff4a8"), "stone": ("f0d0a8", "c89a78", "8a6450"),
     "sky": ["f8c078", "fad090", "fce0a8", "fdeec4"], "far": "f0b890", "far_rim": "f8d0a8",
     "mid": "d88a5a", "mid_rim": "eca070", "near": "a8583a", "near_rim": "c87048", "kind": "mesas",
     "shapes": tiles_desert},
    {"name": "snow",
     "cap": ("ffffff", "e0ecf8", "a8bcd8"), "earth": ("8a9cc0", "64749c", "445078", "a8b8d8"),
     "out": "1e2040", "plank": ("c8ecff", "8ac8f0", "5a8cc8"), "ladder": ("d8c8b0", "8a7060"),
     "fol": ("6aa890", "3f7f6a", "245a4a"), "acc": ("e84050", "ffffff"), "stone": ("e0e8f4", "a8b8d0", "70809c"),
     "sky": ["a8c8f0", "bcd6f4", "d0e2f8", "e4eefb"], "far": "b8c8e4", "far_rim": "ffffff",
     "mid": "8aa0c8", "mid_rim": "e8f0fa", "near": "607aa8", "near_rim": "d0dcf0", "kind": "peaks",
     "shapes": tiles_snow},
    {"name": "caves",
     "cap": ("7ee8d0", "3fb8a8", "1f7a7a"), "earth": ("6a5a8a", "4a3e6a", "2e2648", "8a78a8"),
     "out": "120e1e", "plank": ("b8a8d8", "8a78b8", "5a4a8a"), "ladder": ("c8a878", "705438"),
     "fol": ("7ee8d0", "3fb8a8", "1f7a7a"), "acc": ("ff8ae8", "9cf6ff"), "stone": ("a8a0c8", "78709c", "4a4470"),
     "sky": ["1e1a34", "26203e", "2e2848", "383052"], "far": "3a3258", "far_rim": "4a4270",
     "mid": "2c2648", "mid_rim": "5a4a8a", "near": "1c1830", "near_rim": "3a3060", "kind": "cave",
     "shapes": tiles_caves},
    {"name": "volcano",
     "cap": ("a8a0a0", "787070", "4e4848"), "earth": ("5a3a3a", "402828", "2a1a1e", "804a3a"),
     "out": "120a0c", "plank": ("8a7a78", "625654", "403634"), "ladder": ("a88a6a", "5e4030"),
     "fol": ("c8a060", "8a6a3a", "5a4228"), "acc": ("ff7a2a", "ffd23f"), "stone": ("9a8e8c", "6e6260", "463c3c"),
     "sky": ["3a1a28", "5a2430", "843038", "b04a3a"], "far": "6a2a30", "far_rim": "a8403a",
     "mid": "3e1e24", "mid_rim": "e0602a", "near": "24141a", "near_rim": "803028", "kind": "volcano",
     "shapes": tiles_volcano},
    {"name": "castle",
     "cap": ("c8c8d8", "9a9ab0", "6a6a84"), "earth": ("7a7890", "5a5870", "3c3a52", "9a98b0"),
     "out": "14121e", "plank": ("b88a5a", "8a5e38", "5a3a22"), "ladder": ("c89a5e", "603c20"),
     "fol": ("6a9a6a", "3f6a4a", "244a34"), "acc": ("ffd23f", "ff8a3d"), "stone": ("c8c8d8", "9a9ab0", "6a6a84"),
     "sky": ["141a3a", "1c2448", "263058", "323c6a"], "far": "2a3460", "far_rim": "3a4678",
     "mid": "1e2448", "mid_rim": "3a4270", "near": "141830", "near_rim": "2a3050", "kind": "castle",
     "shapes": tiles_castleworld},
]


# The castle levels' keep (levels 9, 24, 41 and 50): the castle world's palette
# with stone shapes of its own, written as assets/tilesets/castle_keep.*.
KEEP = dict(WORLDS[6], name="castle_keep", file="castle_keep", shapes=tiles_castle)


def H(c):
    return hexc(c)


noise = hash01


# ---- ground --------------------------------------------------------------------

def ground(w, open_n, open_s, open_e, open_w, notch=None, variant=0, cap=True):
    """One ground tile. open_*: the neighbour on that side is empty.
    notch: a diagonal neighbour that is empty while both sides are solid."""
    cl, cm, cd = (H(c) for c in w["cap"])
    el, em, ed, es = (H(c) for c in w["earth"])
    out = H(w["out"])
    img = new(T, T)
    px = img.load()
    for y in range(T):
        for x in range(T):
            n = noise(x, y, variant + 7)
            c = em
            if n < 0.07:
                c = ed
            elif n > 0.95:
                c = es
            # pebbles: small lit stones on fixed spots per variant
            for sx, sy in ((3 + variant * 5) % 13 + 1, (5 + variant * 3) % 11 + 3), ((9 + variant * 7) % 13 + 1, (11 + variant) % 10 + 4):
                if (x, y) == (sx, sy) or (x, y) == (sx + 1, sy):
                    c = el
                if (x, y) == (sx, sy + 1) or (x, y) == (sx + 1, sy + 1):
                    c = ed
            px[x, y] = c
    # side and bottom edges: a dark rim and a shade just inside it
    rim(px, out, open_w, open_e, open_s, inner_w=ed, inner_e=ed, inner_s=ed)
    if open_n:
        for x in range(T):
            depth = 4 + (1 if noise(x // 2, 0, variant) > 0.5 else 0) + (1 if x % 5 == 2 else 0)
            px[x, 0] = out
            for y in range(1, depth + 1):
                px[x, y] = cl if y == 1 else cm
            px[x, depth + 1] = cd
            if not cap:
                px[x, 1] = cm
        for x in range(T):  # grass blades poking above the lip, lit tips
            if x % 4 == 1 and not (open_w and x < 2) and not (open_e and x > 13):
                px[x, 0] = cl
        rim(px, out, open_w, open_e, inner_w=lambda y: cm if y > 0 else out, inner_e=lambda y: cd if y > 0 else out,
            rows=7)
    # round the outer corners by one pixel
    round_corners(px, out, open_n and open_w, open_n and open_e, open_s and open_w, open_s and open_e,
                  diagonal=True)
    inner_corner(px, notch, out, (cl, cm), (ed, None), size=3)
    return img


# ---- platforms and ladders ----------------------------------------------------------

def oneway(w, left, right):
    pl, pm, pd = (H(c) for c in w["plank"])
    img, out, x0, x1 = plank_tile(w, left, right)
    rect(img, x0, 0, x1 - x0, 5, pm)
    rect(img, x0, 0, x1 - x0, 1, pl)
    rect(img, x0, 4, x1 - x0, 1, pd)
    for x in range(x0, x1):
        if x % 8 == 7:
            rect(img, x, 1, 1, 3, pd)
        if x % 8 == 3:
            put(img, x, 2, pd)
    # a bracket under each end so the plank does not float
    if left:
        for i in range(4):
            put(img, 2 + i // 2, 5 + i, pd)
    if right:
        for i in range(4):
            put(img, 13 - i // 2, 5 + i, pd)
    # no outline below the board where the plank continues into its left neighbour
    return open_ends(outline(img, out), out, left, True, range(7, T))


def ladder(w, top):
    ll, ld = (H(c) for c in w["ladder"])
    img, out, y0 = ladder_tile(w, top)
    for x in (3, 12):
        rect(img, x, y0, 1, T - y0, ll)
        rect(img, x + 1, y0, 1, T - y0, ld)
    for y in range(y0 + 2, T, 5):
        rect(img, 5, y, 7, 1, ll)
        rect(img, 5, y + 1, 7, 1, ld)
    if top:
        put(img, 3, 1, ll); put(img, 12, 1, ll)
    # rails run on into the tile below: clear the outline on the bottom row
    return open_row(outline(img, out), out, 15)


# ---- decoration ------------------------------------------------------------------

DECO = {
    "tuft": """
................
................
................
................
................
................
................
................
................
................
.......a........
...a..ab..a.....
...ab.abb.ab..a.
..abb.bbb.bb.ab.
.abbbcbbbcbbcbb.
.bbcbcbcbcbcbbc.
""",
    "tuft_tall": """
................
................
................
................
................
........a.......
.....a..a.......
.....ab.ab...a..
..a..ab.abb..ab.
..ab.abb.bb..ab.
..ab.bbb.bbc.bb.
.abb.bbc.bbc.bb.
.abbcbbcbbbcbbc.
.bbbcbbcbbbcbbc.
.bbcbbccbbccbcc.
.cccccccccccccc.
""",
    "flower": """
................
................
................
................
................
................
................
.....xx.........
....xyyx........
....xyyx...xx...
.....xx...xyyx..
......b...xyyx..
..a...b.a..xx...
..ab..bab...b...
...bb.bb...bb...
....bbbb..bbb...
""",
    "rock": """
................
................
................
................
................
................
................
................
................
......ssS.......
....ssSSSS......
...sSSSSSSd.....
..sSSSSSSSdd....
..SSSSSSSddd.s..
.SSSSSSSdddd.Sd.
.SSddddddddd.dd.
""",
    "bush": """
................
................
................
................
................
................
......aab.......
....aabbbbc.....
...abbbbbbbc....
..abbbxbbbbbc...
..abbbbbbbbbcc..
.abbbbbbbbbbbc..
.abbbbbbbxbbbcc.
.bbbbbbbbbbbbcc.
.bbbbbbbbbbbccc.
..ccccccccccccc.
""",
    "sign": """
................
................
................
................
..wwwwwwwwww....
..wWWWWWWWWWw...
..wWffWWWWWWWw..
..wWWWffffffWWw.
..wWffWWWWWWWw..
..wWWWWWWWWWw...
..vvvvvvvvvv....
......wv........
......wv........
......wv........
......wv........
.....wwvv.......
""",
    "fence_l": """
................
................
................
................
................
................
...ww...........
..wWWv..........
..wWWv..........
..wWWvwwwwwwwwww
..wWWvWWWWWWWWWW
..wWWvvvvvvvvvvv
..wWWv..........
..wWWvwwwwwwwwww
..wWWvvvvvvvvvvv
..wWWv..........
""",
    "fence_m": """
................
................
................
................
................
................
.......ww.......
......wWWv......
......wWWv......
wwwwwwwWWvwwwwww
WWWWWWwWWvWWWWWW
vvvvvvwWWvvvvvvv
......wWWv......
wwwwwwwWWvwwwwww
vvvvvvwWWvvvvvvv
......wWWv......
""",
    "fence_r": """
................
................
................
................
................
................
...........ww...
..........wWWv..
..........wWWv..
wwwwwwwwwwwWWv..
WWWWWWWWWWwWWv..
vvvvvvvvvvwWWv..
..........wWWv..
wwwwwwwwwwwWWv..
vvvvvvvvvvwWWv..
..........wWWv..
""",
    "vine": """
.bbcbbcbbbcbbcb.
..bc.ab..bc.ab..
..b..ab...b.ab..
..a..b....a..b..
..ab.b....ab.b..
...b.a.....b.a..
...a.ab....a.ab.
...ab.b....ab.b.
....b.x.....b...
....a.......a...
....ab......ab..
.....b.......b..
.....x.......x..
................
................
................
""",
    "lamp": """
................
.......SS.......
......SddS......
.....SffffS.....
.....SfyyfS.....
.....SfyyfS.....
.....SffffS.....
......SddS......
.......sd.......
.......sd.......
.......sd.......
.......sd.......
.......sd.......
.......sd.......
......sSSd......
.....sSSSSd.....
""",
    "shroom": """
................
................
................
................
................
................
....xxxxx.......
...xxyxxxx......
..xxyyxxxxx.....
..xxxxxxyxx.....
..xxxxxxxxx.....
....ssss........
....sssS.....xx.
....sssS....xyxx
....ssSS.....sS.
...sssSSS....sS.
""",
}
DECO_ORDER = ["tuft", "tuft_tall", "flower", "rock", "bush", "sign", "fence_l", "fence_m",
              "fence_r", "vine", "lamp", "shroom"]


def deco(w, name):
    a, b, c = (H(x) for x in w["fol"])
    xx, yy = (H(x) for x in w["acc"])
    s, S, d = (H(x) for x in w["stone"])
    pl, pm, pd = (H(x) for x in w["plank"])
    pal = {"a": a, "b": b, "c": c, "x": xx, "y": yy, "s": s, "S": S, "d": d,
           "w": pl, "W": pm, "v": pd, "f": H(w["acc"][1])}
    img = outline(sprite(DECO[name], pal), H(w["out"]))
    if name in ("fence_l", "fence_m", "fence_r"):
        # rails join their neighbours: no outline at the shared edges
        for y in range(T):
            for x in ((0,) if name != "fence_l" else ()) + ((15,) if name != "fence_r" else ()):
                if img.getpixel((x, y)) == H(w["out"]) and 8 <= y <= 14:
                    put(img, x, y, (0, 0, 0, 0))
    return img


# ---- the tileset ---------------------------------------------------------------------

def build_tiles(w):
    """Returns [(image, tag, collision or None)] in sheet order. A world with
    shapes of its own ("shapes": a module with ground, oneway, ladder, deco and
    DECO_ORDER) draws them; the others draw the meadow shapes in their palette."""
    shapes = w.get("shapes")
    ground_, oneway_, ladder_ = (shapes.ground, shapes.oneway, shapes.ladder) if shapes else (ground, oneway, ladder)
    deco_, deco_order = (shapes.deco, shapes.DECO_ORDER) if hasattr(shapes, "deco") else (deco, DECO_ORDER)
    t = []
    g = lambda tag, *a, **k: t.append((ground_(w, *a, **k), tag, "solid"))
    # row 0
    g("ground_tl", True, False, False, True)
    g("ground_t", True, False, False, False)
    g("ground_tr", True, False, True, False)
    g("pillar_t", True, False, True, True)
    g("inner_nw", False, False, False, False, notch="nw")
    g("inner_ne", False, False, False, False, notch="ne")
    g("ground_t_b", True, False, False, False, variant=1)
    g("fill_b", False, False, False, False, variant=1)
    # row 1
    g("ground_l", False, False, False, True)
    g("fill", False, False, False, False)
    g("ground_r", False, False, True, False)
    g("pillar_m", False, False, True, True)
    g("inner_sw", False, False, False, False, notch="sw")
    g("inner_se", False, False, False, False, notch="se")
    g("fill_c", False, False, False, False, variant=2)
    g("fill_d", False, False, False, False, variant=3)
    # row 2
    g("ground_bl", False, True, False, True)
    g("ground_b", False, True, False, False)
    g("ground_br", False, True, True, False)
    g("pillar_b", False, True, True, True)
    g("strip_l", True, True, False, True)
    g("strip_m", True, True, False, False)
    g("strip_r", True, True, True, False)
    g("block", True, True, True, True)
    # row 3
    t.append((oneway_(w, True, False), "oneway_l", "oneway"))
    t.append((oneway_(w, False, False), "oneway_m", "oneway"))
    t.append((oneway_(w, False, True), "oneway_r", "oneway"))
    t.append((oneway_(w, True, True), "oneway", "oneway"))
    t.append((ladder_(w, True), "ladder_top", "ladder"))
    t.append((ladder_(w, False), "ladder", "ladder"))
    g("ground_t_c", True, False, False, False, variant=2)
    g("ground_b_b", False, True, False, False, variant=1)
    # rows 4-5: decoration, no collision
    for name in deco_order:
        t.append((deco_(w, name), "deco_" + name, None))
    while len(t) % COLS:
        t.append((new(T, T), "empty", None))
    return t


def write_tileset(i, w):
    tiles = build_tiles(w)
    rows = len(tiles) // COLS
    img = new(COLS * T, rows * T)
    meta = []
    for k, (tile, tag, coll) in enumerate(tiles):
        img.paste(tile, ((k % COLS) * T, (k // COLS) * T))
        props = []
        if coll:
            props.append({"name": "collision", "type": "string", "value": coll})
        if coll in ("solid", "oneway"):
            # The game tag of ground colliders: fireballs and chicks land on "Floor".
            props.append({"name": "colliderTag", "type": "string", "value": "Floor"})
        if tag != "empty":
            props.append({"name": "tag", "type": "string", "value": tag})
        if props:
            meta.append({"id": k, "properties": props})
    name = w["file"] if "file" in w else "world%d" % i
    out = os.path.join(ASSETS, "tilesets")
    os.makedirs(out, exist_ok=True)
    img.save(os.path.join(out, name + ".png"), optimize=True)
    doc = {
        "columns": COLS, "image": name + ".png", "imageheight": img.size[1], "imagewidth": img.size[0],
        "margin": 0, "name": name, "spacing": 0, "tilecount": len(tiles), "tiledversion": "1.8.2",
        "tileheight": T, "tilewidth": T, "type": "tileset", "version": "1.8",
        "properties": [{"name": "theme", "type": "string", "value": w["name"]}],
        "tiles": meta,
    }
    with open(os.path.join(out, name + ".tsj"), "w", encoding="utf-8") as fp:
        json.dump(doc, fp, indent=1)
        fp.write("\n")


# ---- backgrounds ------------------------------------------------------------------------

def wave(x, terms):
    """Sum of sines with whole periods over the background width."""
    return sum(a * math.sin(2 * math.pi * k * x / BG_W + p) for k, a, p in terms)


def fill_below(img, top_of, col, rim=None, rim_w=1):
    px = img.load()
    for x in range(BG_W):
        top = int(round(top_of(x)))
        for y in range(max(0, top), BG_H):
            px[x, y] = col
        if rim is not None:
            for y in range(max(0, top), min(BG_H, top + rim_w)):
                px[x, y] = rim


def wrapped(draw, xs):
    for x in xs:
        for off in (-BG_W, 0, BG_W):
            draw(x + off)


def sky(w):
    img = Image.new("RGBA", (BG_W, BG_H), H(w["sky"][0]))
    px = img.load()
    bands = w["sky"]
    for y in range(BG_H):
        # banded gradient with a dithered seam between bands
        f = y / BG_H * len(bands)
        k = int(f)
        frac = f - k
        for x in range(BG_W):
            kk = k + (1 if frac > 0.8 and (x + y) % 2 == 0 else 0)
            px[x, y] = H(bands[min(len(bands) - 1, kk)])
    return img


def clouds(img, rnd, col, shade, n=6, ymax=80):
    for _ in range(n):
        # Low enough to show in a 16:9 view, which sees the bottom 150 of the 200 rows.
        cx, cy = rnd.randrange(BG_W), rnd.randrange(58, ymax + 20)
        puffs = [(rnd.randrange(-18, 18), rnd.randrange(-3, 3), rnd.randrange(5, 11)) for _ in range(5)]

        def draw(x0):
            for dx, dy, r in puffs:
                for yy in range(-r, r + 1):
                    for xx in range(-r * 2, r * 2 + 1):
                        if (xx / 2) ** 2 + yy * yy <= r * r and yy <= 3:
                            put(img, x0 + dx + xx, cy + dy + yy, shade if yy > 1 else col)
        wrapped(draw, [cx])


def stars(img, rnd, n=70):
    for _ in range(n):
        x, y = rnd.randrange(BG_W), rnd.randrange(0, 120)
        c = hexc("ffffff") if rnd.random() < 0.3 else hexc("b8c8f0")
        put(img, x, y, c)
        if rnd.random() < 0.15:
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                put(img, x + dx, y + dy, hexc("6a7ab8"))


def disc(img, cx, cy, r, col):
    for yy in range(-r, r + 1):
        for xx in range(-r, r + 1):
            if xx * xx + yy * yy <= r * r + r:
                put(img, cx + xx, cy + yy, col)


def tri_layer(img, rnd, base, spacing, hmin, hmax, col, rim, width=0.6, snow=None):
    """Pointed shapes (pines, peaks) standing on `base`, wrapped."""
    px = img.load()
    xs = list(range(0, BG_W, spacing))
    for x0 in xs:
        h = rnd.randrange(hmin, hmax)
        jitter = rnd.randrange(-spacing // 3, spacing // 3 + 1)

        def draw(xc, h=h):
            half = int(h * width)
            for dx in range(-half, half + 1):
                top = base - h + abs(dx) * h / max(1, half)
                X = xc + dx
                if 0 <= X < BG_W:
                    for y in range(max(0, int(top)), BG_H):
                        px[X, y] = col
                    if 0 <= int(top) < BG_H:
                        px[X, int(top)] = rim if dx <= 0 else col
                    if snow is not None:
                        for y in range(int(top), min(BG_H, int(top) + max(2, h // 5) - abs(dx) // 3)):
                            if 0 <= y:
                                px[X, y] = snow
        wrapped(draw, [x0 + jitter])


def background(i, w):
    rnd = random.Random(1000 + i)
    kind = w["kind"]
    far = sky(w)
    mid = new(BG_W, BG_H)
    near = new(BG_W, BG_H)
    far_c, far_r = H(w["far"]), H(w["far_rim"])
    mid_c, mid_r = H(w["mid"]), H(w["mid_rim"])
    near_c, near_r = H(w["near"]), H(w["near_rim"])
    if kind == "hills":
        disc(far, 400, 36, 12, hexc("fff4c0"))
        clouds(far, rnd, hexc("ffffff"), hexc("e4f2fa"))
        fill_below(far, lambda x: 120 + wave(x, [(2, 14, 0.3), (5, 6, 1.1)]), far_c, far_r, 2)
        fill_below(mid, lambda x: 145 + wave(x, [(3, 10, 0.8), (7, 4, 2.0)]), mid_c, mid_r, 2)
        for x0 in range(0, BG_W, 37):  # round trees on the hills
            yb = int(145 + wave(x0, [(3, 10, 0.8), (7, 4, 2.0)]))
            r = 5 + x0 % 3
            wrapped(lambda xc, yb=yb, r=r: (disc(mid, xc, yb - r + 2, r, mid_r), disc(mid, xc + 1, yb - r + 3, r - 1, mid_c)), [x0])
        fill_below(near, lambda x: 172 + wave(x, [(8, 4, 0.2), (16, 2, 1.3), (4, 3, 2.2)]), near_c, near_r, 2)
    elif kind == "pines":
        clouds(far, rnd, hexc("e6f6f2"), hexc("c8e8e0"), 5, 60)
        fill_below(far, lambda x: 110 + wave(x, [(2, 12, 1.0), (4, 6, 0.2)]), far_c, far_r, 2)
        tri_layer(far, rnd, 130, 14, 18, 34, far_c, far_r, 0.35)
        tri_layer(mid, rnd, 160, 18, 30, 56, mid_c, mid_r, 0.32)
        fill_below(mid, lambda x: 158, mid_c)
        tri_layer(near, rnd, 190, 26, 40, 70, near_c, near_r, 0.3)
        fill_below(near, lambda x: 186 + wave(x, [(8, 2, 0)]), near_c, near_r)
    elif kind == "mesas":
        disc(far, 120, 44, 16, hexc("fff8d8"))
        def mesa(x, base, terms, step):
            v = wave(x, terms)
            return base - (step if v > 0.3 else 0) - (step // 2 if v > -0.2 else 0)
        fill_below(far, lambda x: mesa(x, 140, [(3, 1, 0.4), (5, 0.6, 1.2)], 30), far_c, far_r, 2)
        fill_below(mid, lambda x: mesa(x, 165, [(4, 1, 2.0), (9, 0.5, 0.3)], 26), mid_c, mid_r, 2)
        fill_below(near, lambda x: 185 + wave(x, [(6, 4, 0.5), (13, 2, 1.0)]), near_c, near_r, 2)
        for x0 in range(20, BG_W, 90):  # cacti on the near dunes
            def cactus(xc):
                rect(near, xc, 166, 4, 22, near_c); rect(near, xc, 166, 1, 22, near_r)
                rect(near, xc - 5, 174, 5, 3, near_c); rect(near, xc - 5, 168, 3, 6, near_c)
                rect(near, xc + 4, 178, 4, 3, near_c); rect(near, xc + 6, 172, 3, 6, near_c)
            wrapped(cactus, [x0])
    elif kind == "peaks":
        clouds(far, rnd, hexc("ffffff"), hexc("e0ecf8"), 5, 70)
        tri_layer(far, rnd, 150, 64, 60, 100, far_c, far_r, 0.9, snow=hexc("ffffff"))
        fill_below(far, lambda x: 140, far_c)
        tri_layer(mid, rnd, 175, 48, 40, 70, mid_c, mid_r, 0.8, snow=mid_r)
        fill_below(mid, lambda x: 168 + wave(x, [(4, 3, 0)]), mid_c)
        tri_layer(near, rnd, 200, 22, 26, 44, near_c, near_r, 0.3, snow=near_r)
        fill_below(near, lambda x: 190 + wave(x, [(8, 2, 0.4)]), near_r, hexc("ffffff"))
    elif kind == "cave":
        # rock walls close in from above and below, crystals glint in them
        fill_below(far, lambda x: 150 + wave(x, [(3, 10, 0.3), (8, 4, 1.0)]), far_c, far_r, 2)
        px = far.load()
        for x in range(BG_W):
            top = int(30 + wave(x, [(4, 12, 2.0), (11, 5, 0.4)]))
            for y in range(0, top):
                px[x, y] = far_c
        for x0 in range(0, BG_W, 16):  # stalactites on the mid layer
            h = rnd.randrange(10, 40)
            wrapped(lambda xc, h=h: [rect(mid, xc - max(0, (h - y) // 8), y, 1 + 2 * max(0, (h - y) // 8), 1, mid_c)
                                     for y in range(h)], [x0 + rnd.randrange(0, 10)])
        fill_below(mid, lambda x: 165 + wave(x, [(5, 6, 1.0), (12, 2, 0.1)]), mid_c, mid_r, 2)
        for x0 in range(10, BG_W, 45):
            acc = hexc(w["acc"][rnd.randrange(2)])
            def crystal(xc, acc=acc):
                for k in range(9):
                    rect(near, xc - (9 - k) // 3, 181 - k, 1 + 2 * ((9 - k) // 3), 1, acc)
                put(near, xc, 172, hexc("ffffff"))
            wrapped(crystal, [x0])
        fill_below(near, lambda x: 182 + wave(x, [(8, 3, 0.2), (16, 2, 1.6)]), near_c, near_r, 2)
    elif kind == "volcano":
        def cone(x):
            d = min(abs(x - 256), BG_W - abs(x - 256))
            return 60 + d * 0.5 if d > 18 else 68
        fill_below(far, lambda x: min(cone(x), 135 + wave(x, [(3, 6, 0)])), far_c, far_r, 2)
        for k in range(40):  # lava running down the cone
            put(far, 256 + int(6 * math.sin(k * 0.4)), 68 + k, hexc("ff7a2a"))
            put(far, 257 + int(6 * math.sin(k * 0.4)), 68 + k, hexc("ffd23f"))
        for k in range(6):  # smoke
            disc(far, 250 + k * 5, 55 - k * 8, 4 + k, hexc("5a3a44"))
        fill_below(mid, lambda x: 160 + wave(x, [(5, 8, 0.7), (11, 3, 1.9)]), mid_c, mid_r, 1)
        fill_below(near, lambda x: 185 + wave(x, [(7, 4, 0.1), (15, 2, 2.0)]), near_c, near_r, 1)
    elif kind == "castle":
        stars(far, rnd)
        disc(far, 96, 40, 14, hexc("f4f0d8"))
        disc(far, 101, 36, 11, H(w["sky"][0]))
        fill_below(far, lambda x: 150 + wave(x, [(2, 8, 0.5)]), far_c, far_r)

        def towers(img, base, spacing, hmin, hmax, col, rim, win):
            for x0 in range(0, BG_W, spacing):
                h = rnd.randrange(hmin, hmax)
                tw = rnd.randrange(12, 22)
                def draw(xc, h=h, tw=tw):
                    rect(img, xc, base - h, tw, h + 60, col)
                    for k in range(0, tw, 4):  # battlements
                        rect(img, xc + k, base - h - 3, 2, 3, col)
                    rect(img, xc, base - h, 1, h, rim)
                    if win:
                        rect(img, xc + tw // 2 - 1, base - h + 8, 2, 4, win)
                wrapped(draw, [x0 + rnd.randrange(0, spacing // 3)])
        towers(mid, 165, 56, 40, 80, mid_c, mid_r, hexc("ffd23f"))
        fill_below(mid, lambda x: 150, mid_c)
        towers(near, 190, 40, 16, 34, near_c, near_r, None)
        fill_below(near, lambda x: 185, near_c, near_r)
    out = os.path.join(ASSETS, "backgrounds")
    os.makedirs(out, exist_ok=True)
    for layer, img in (("far", far), ("mid", mid), ("near", near)):
        img.save(os.path.join(out, "world%d_%s.png" % (i, layer)), optimize=True)


def main():
    for i, w in enumerate(WORLDS):
        write_tileset(i, w)
        background(i, w)
    write_tileset(None, KEEP)
    grey = tiles_castle.PAL
    for name, look in tiles_castle.LOOKS.items():  # the other castles' stone, same tiles and tags
        tiles_castle.PAL = dict(grey, **look)
        write_tileset(None, dict(KEEP, file=name))
    tiles_castle.PAL = grey


if __name__ == "__main__":
    main()
