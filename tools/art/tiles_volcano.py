"""The volcano's own tile shapes (world 5): dark basalt standing in columns
(each column lit on its left face, cracked across at its own height), a
cooling lava crust along every open top (a dusting of ash over black crust
with the glow still showing in its cracks), glossy obsidian lenses and hot
veins in some of the fill, scorched planks on iron bands for the one-way
platforms, a rusted iron ladder, and decoration of its own: hot vents with a
wisp of steam, ember rocks, charred stumps, obsidian shards, glowing cracks,
ash grass, basalt drips with a bead of magma under ceilings, and the molten
tiles the level kit lays in the bottom of every pit.

Same tags and sheet layout as the other worlds (tilesets.py); the level kit
picks the decoration by the tileset's theme ("volcano").
"""
from pix import hexc as H, hash01_xor as _hash, new, put, rect, sprite, outline, rim, inner_corner, round_corners, open_ends, open_row, plank_tile, ladder_tile

T = 16

# basalt (highlight, light, mid, dark, seam), ash (light, mid, dark), crust,
# magma (white-hot, yellow, orange, red, deep red), obsidian (black, body, sheen, glint),
# charred wood (light, mid, dark), iron (light, mid, dark)
PAL = {
    "basalt": ("8a8094", "666072", "4c4656", "363240", "201c26"),
    "ash": ("d2cac2", "a8a098", "7a726c"),
    "crust": ("2a2228", "3c2e30"),
    "magma": ("fff4b0", "ffcc3a", "ff7a22", "d8401e", "8a2016"),
    "obsidian": ("0c0a12", "241c36", "4e3e72", "b8a8f0"),
    "wood": ("6e5448", "4a3630", "2a1e1c"),
    "iron": ("a89088", "7a5a4e", "4a3430"),
}


# Columns of basalt: seams at these x (the same in every tile, so columns run on
# from tile to tile), and each column's cross-crack at its own height.
SEAMS = (0, 5, 11)


def _column(x):
    k = 0
    for i, s in enumerate(SEAMS):
        if x >= s:
            k = i
    return k, SEAMS[k], (SEAMS[k + 1] if k + 1 < len(SEAMS) else T)


def ground(w, open_n, open_s, open_e, open_w, notch=None, variant=0, cap=True):
    """A tile of basalt columns. Variant 1 carries an obsidian lens, 2 a hot
    vein still glowing, 3 a column gone pale with ash. An open top is the
    cooling crust: ash over black crust, orange showing in its cracks."""
    hi, li, mi, dk, sm = (H(c) for c in PAL["basalt"])
    al, am, ad = (H(c) for c in PAL["ash"])
    c0, c1 = (H(c) for c in PAL["crust"])
    mw, my, mo, mr, md = (H(c) for c in PAL["magma"])
    ob, obb, obs, obg = (H(c) for c in PAL["obsidian"])
    out = H(w["out"])
    clear = (0, 0, 0, 0)
    img = new(T, T)
    px = img.load()
    for y in range(T):
        for x in range(T):
            k, x0, x1 = _column(x)
            crack = (k * 6 + variant * 5 + 3) % 13 + 1
            n = _hash(x, y, variant + 31)
            c = mi if n < 0.78 else dk if n < 0.93 else li
            if variant == 3 and k == 1:
                c = li if n < 0.7 else hi
            if x == x0:
                c = sm
            elif x == x0 + 1:
                c = li if n < 0.85 else hi      # the lit face of the column
            elif x == x1 - 1:
                c = dk
            if y == crack and x != x0:
                c = sm
            elif y == crack + 1 and x0 < x < x1 - 1:
                c = hi if x == x0 + 1 else li
            px[x, y] = c
    if variant == 1:   # a glossy obsidian lens across two columns
        for (x, y, c) in ((6, 8, obb), (7, 7, obb), (8, 7, obs), (9, 7, obb), (10, 8, obb), (5, 9, ob), (6, 9, ob),
                          (7, 8, obs), (8, 8, obg), (9, 8, obb), (7, 9, ob), (8, 9, ob), (9, 9, ob), (10, 9, ob),
                          (11, 9, ob), (6, 10, ob), (7, 10, ob), (8, 10, ob), (9, 10, ob), (10, 10, ob)):
            put(img, x, y, c)
    if variant == 2:   # a hot vein zig-zagging down the seam
        for i, (x, y) in enumerate(((5, 2), (5, 3), (6, 4), (6, 5), (5, 6), (5, 7), (4, 8), (5, 9), (5, 10),
                                    (6, 11), (6, 12))):
            put(img, x, y, my if i % 3 == 1 else mo)
            put(img, x + 1, y, mr)
    rim(px, out, open_w, open_e, open_s, inner_w=dk, inner_e=sm, inner_s=sm)
    if open_s:  # basalt breaks off unevenly at the bottom of its columns
        for x in (3, 8, 13) if variant % 2 == 0 else (2, 9):
            px[x, 15] = clear
            px[x, 14] = out
    if open_n:
        for x in range(T):
            ash = 2 + (1 if _hash(x // 3, variant, 5) > 0.6 else 0)
            px[x, 0] = out
            for y in range(1, ash + 1):
                px[x, y] = (al if _hash(x, y, variant) > 0.3 else am) if y == 1 else am
            depth = ash + 3
            for y in range(ash + 1, depth):
                px[x, y] = c0 if _hash(x, y, variant + 3) > 0.2 else c1
            px[x, depth] = ad if x % 4 else c0
            if not cap:
                px[x, 1] = am
        # the glow in the crust's cracks: a short bright seam in two or three spots
        for x0 in ((3, 10) if variant % 2 == 0 else (1, 7, 13)):
            ash = 2 + (1 if _hash(x0 // 3, variant, 5) > 0.6 else 0)
            put(img, x0, ash + 1, mo)
            put(img, x0 + 1, ash + 1, my)
            put(img, x0 + 1, ash + 2, mo)
            put(img, x0 + 2, ash + 2, mr)
        rim(px, out, open_w, open_e, rows=7)
    round_corners(px, out, open_n and open_w, open_n and open_e, open_s and open_w, open_s and open_e)
    inner_corner(px, notch, out, (am, c0), (sm, None), size=3)
    return img


def oneway(w, left, right):
    """Scorched planks held by a rusted iron band, their undersides charred."""
    wl, wm, wd = (H(c) for c in PAL["wood"])
    il, im, idk = (H(c) for c in PAL["iron"])
    mo = H(PAL["magma"][2])
    img, out, x0, x1 = plank_tile(w, left, right)
    rect(img, x0, 0, x1 - x0, 4, wm)
    rect(img, x0, 0, x1 - x0, 1, wl)
    rect(img, x0, 4, x1 - x0, 1, wd)
    for x in range(x0, x1):
        if x % 6 == 5:
            put(img, x, 1, wd); put(img, x, 2, wd); put(img, x, 3, wd)
        if _hash(x, 4, 9) < 0.25:      # charred edge, an ember still in it
            put(img, x, 4, mo if x % 7 == 2 else wd)
    for bx in (4, 12):                 # the iron bands
        if x0 <= bx < x1:
            rect(img, bx, 0, 2, 5, im)
            put(img, bx, 0, il)
            put(img, bx + 1, 4, idk)
    return open_ends(outline(img, out), out, left, right, range(0, 7))


def ladder(w, top):
    """A rusted iron ladder: flat rails and round rungs."""
    il, im, idk = (H(c) for c in PAL["iron"])
    img, out, y0 = ladder_tile(w, top)
    for x in (3, 12):
        rect(img, x, y0, 1, T - y0, il)
        rect(img, x + 1, y0, 1, T - y0, idk)
    for y in range(y0 + 2, T, 4):
        rect(img, 5, y, 7, 1, im)
        put(img, 6, y, il)
    if top:
        put(img, 3, 1, il); put(img, 12, 1, il)
    return open_row(outline(img, out), out, 15)


# The volcano's decoration. B/b/k basalt, a/A/q ash, o/O/r/y/w magma, X/x/s/g obsidian,
# W/m/v charred wood, e steam.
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
......a.........
..a...aA....a...
..Aa.aAq...aA...
...Aq.Aq.a.Aq.a.
.a.AqaAqaAqAq.A.
.AqAqqAqAqqAqqA.
qqqqqqqqqqqqqqqq
""",
    "vent": """
................
......e.........
.....e.e........
......e...e.....
.......e.e......
......e.e.......
.....e..........
......e.........
.......e........
.....bbbbb......
....bBbbbbk.....
...bBkrrrkbk....
..bBbkoyokbbk...
..bBbkryrkbbk...
.bBbbbkkkbbbbk..
qqqqqqqqqqqqqqqq
""",
    "rock": """
................
................
................
................
................
................
................
.......bb.......
.....bBBbbk.....
....bBbbobbk....
...bBbbboybbk...
...Bbbbboobbbk..
..bBbobbbbobbkk.
..Bbboybbbbobkk.
.bBbbbobbbbbbkk.
.kkkkkkkkkkkkkk.
""",
    "stump": """
................
................
................
................
.......v........
......Wv........
......Wv....v...
......Wv...Wv...
.....WWmmmmmv...
....WmmvmmmmmW..
....Wmmmmomvmv..
....WmvmmmmmmW..
....WmmmmvmmmW..
...WWmmomomvmWW.
..WWmmmvmmmmmvWW
qqqqqqqqqqqqqqqq
""",
    "shard": """
................
................
................
................
................
.........g......
........gs......
....g...gsx.....
...gs...gsx.....
...gsx..gsxX....
...gsxX.gsxX.g..
..gsxxX.sxxX.sx.
..sxxXX.sxxXgsx.
..xxXXXsxxXXsxX.
.qxXXXXxxXXXxXXq
qqqqqqqqqqqqqqqq
""",
    "crack": """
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
................
................
.......y........
..r...oyo....r..
.roo.owyyo..ror.
kkrorooyworroork
""",
    "drip": """
BBBBBBBBBBBBBBBB
.bbkbbbbbbkbbbb.
..bkbb..bbkbbb..
..bkb....bkbb...
...kb.....kb....
...kb.....kb....
...ko......r....
....r......o....
....o......y....
....y...........
................
................
................
................
................
................
""",
    "sign": """
................
................
................
................
..WWWWWWWWWW....
..WmmmmmmmmmW...
..WmyymmmmmmmW..
..WmmmyyyyyymmW.
..WmyymmmmmmmW..
..WmmmmmmmmmW...
..vvvvvvvvvv....
......Wv........
......Wv........
......Wv........
......Wv........
.....qqqqa......
""",
}
DECO_ORDER = ["tuft", "vent", "rock", "stump", "shard", "crack", "drip", "sign", "lava", "lava_b", "lava_glow"]


def lava(w, variant):
    """The molten floor of a pit, drawn in its bottom row: its bright crust line
    sits 12 px above the map's bottom, where the pit's kill zone begins, with
    plates of cooling crust drifting on it and sparks jumping off."""
    mw, my, mo, mr, md = (H(c) for c in PAL["magma"])
    c0, c1 = (H(c) for c in PAL["crust"])
    img = new(T, T)
    px = img.load()
    surface = 4
    for y in range(surface, T):
        for x in range(T):
            n = _hash(x, y, 40 + variant)
            d = y - surface
            if d == 0:
                c = mw if n > 0.3 else my
            elif d == 1:
                c = my
            elif d < 5:
                c = mo if n > 0.18 else my
            elif d < 9:
                c = mr if n > 0.25 else mo
            else:
                c = md if n > 0.3 else mr
            px[x, y] = c
    # swirls of brighter melt
    for i in range(5):
        x = (3 + i * 4 + variant * 7) % T
        y = surface + 4 + (i * 3 + variant) % 6
        put(img, x, y, my); put(img, (x + 1) % T, y, my); put(img, (x + 2) % T, y + 1, mo)
    # a plate of crust floating on the melt, dark with a glowing rim
    px0 = 2 + variant * 7
    for x in range(px0, px0 + 5):
        put(img, x % T, surface, c0)
        put(img, x % T, surface + 1, c1 if x not in (px0, px0 + 4) else mo)
    put(img, (px0 - 1) % T, surface, mo)
    put(img, (px0 + 5) % T, surface, mo)
    # sparks above the surface
    for (x, y) in ((9 - variant * 5, 1), (12 - variant * 3, 2)):
        put(img, x % T, y, my)
    put(img, (13 + variant * 4) % T, 3, mo)
    return img


def lava_glow(w):
    """The air just over the molten floor: a dithered red haze thinning upwards
    and a few embers rising out of it."""
    mw, my, mo, mr, md = (H(c) for c in PAL["magma"])
    img = new(T, T)
    for y in range(10, T):
        step = (T - y)           # 6 at the top of the haze .. 1 at the bottom
        for x in range(T):
            if step <= 2 and (x + y) % 2 == 0:
                put(img, x, y, md)
            elif 2 < step <= 4 and (x + y) % 4 == 0:
                put(img, x, y, md)
            elif step > 4 and (x * 3 + y) % 8 == 0:
                put(img, x, y, md)
    for (x, y, c) in ((3, 6, my), (4, 7, mo), (11, 3, mo), (8, 10, my), (13, 9, mo)):
        put(img, x, y, c)
    return img


def deco(w, name):
    hi, li, mi, dk, sm = (H(c) for c in PAL["basalt"])
    al, am, ad = (H(c) for c in PAL["ash"])
    mw, my, mo, mr, md = (H(c) for c in PAL["magma"])
    ob, obb, obs, obg = (H(c) for c in PAL["obsidian"])
    wl, wm, wd = (H(c) for c in PAL["wood"])
    if name in ("lava", "lava_b"):
        return lava(w, 1 if name == "lava_b" else 0)
    if name == "lava_glow":
        return lava_glow(w)
    pal = {"B": li, "b": mi, "k": dk, "a": al, "A": am, "q": ad, "o": mo, "O": mr, "r": mr, "y": my,
           "w": mw, "X": ob, "x": obb, "s": obs, "g": obg, "W": wl, "m": wm, "v": wd, "e": H("cfc4c8")}
    img = outline(sprite(DECO[name], pal), H(w["out"]))
    if name == "drip":
        # hangs from the basalt above: no outline along the top edge
        for x in range(T):
            put(img, x, 0, mi)
    if name == "vent":
        # steam is not outlined: take the outline off around the wisp
        src = sprite(DECO[name], pal)
        for y in range(0, 9):
            for x in range(T):
                if src.getpixel((x, y))[3] == 0:
                    put(img, x, y, (0, 0, 0, 0))
    return img
