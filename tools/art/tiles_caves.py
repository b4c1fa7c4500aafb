"""The caves' own tile shapes (world 4): rough violet rock in lumpy boulders
with veins of cyan and pink crystal running through some of them, a mat of
glowing moss along every open top, mine boards on a dark beam for the
one-way platforms, a rope-bound mine ladder, and decoration of its own:
moss tufts, cave mushrooms, crystal clusters, mine lanterns, carts and
timber props, and stalactites that hang under ceilings.

Same tags and sheet layout as the other worlds (tilesets.py); the level kit
picks the decoration by the tileset's theme and hangs the stalactites.
"""
from pix import hexc as H, hash01_xor as _hash, new, put, rect, sprite, outline, carve_notch

T = 16

# rock (light, mid, dark, deep), crystal (glint, cyan, pink), moss (glow, mid, dark),
# mine wood (light, mid, dark), rope
PAL = {
    "rock": ("8a78a8", "5e4e82", "3e3460", "28203e"),
    "crystal": ("e8ffff", "6ee8f0", "ff8ae8"),
    "moss": ("b8ffd8", "5ad8a8", "2a8a78"),
    "wood": ("b08860", "805e40", "523a28"),
    "rope": ("d8c898", "9a8458"),
}


def _moss_depth(x, variant):
    """How far the moss mat reaches down a column: ragged, with a hanging strand now and then."""
    d = 3 + (1 if _hash(x // 2, variant, 11) > 0.55 else 0)
    if (x * 3 + variant) % 9 == 4:
        d += 2
    return d


def ground(w, open_n, open_s, open_e, open_w, notch=None, variant=0, cap=True):
    """A rock tile: uneven boulders (their seams wander, so no two tiles read as a
    brick grid), a crystal vein across variants 1 and 3, a lone crystal cluster in
    variant 2, and glowing moss over an open top."""
    li, mi, dk, dp = (H(c) for c in PAL["rock"])
    cg, cc, cp = (H(c) for c in PAL["crystal"])
    mg, mm, md = (H(c) for c in PAL["moss"])
    out = H(w["out"])
    clear = (0, 0, 0, 0)
    img = new(T, T)
    px = img.load()
    for y in range(T):
        for x in range(T):
            # boulder seams: a wavy horizontal crack and two wavy vertical ones
            sy = 7 + (1 if _hash(x // 4, variant, 3) > 0.5 else 0)
            sx = (5 if y < sy else 10) + (1 if _hash(y // 3, variant, 5) > 0.5 else 0)
            n = _hash(x, y, variant + 21)
            c = mi if n < 0.7 else dk if n < 0.9 else li
            if y == sy or x == sx:
                c = dp
            elif y == sy + 1 or x == sx + 1 or y == 0 or x == 0:
                c = li if n < 0.8 else mi      # the lit upper left face of a boulder
            px[x, y] = c
    if variant in (1, 3):   # a crystal vein running down across the tile
        col = cc if variant == 1 else cp
        for i in range(12):
            x, y = 2 + i, 3 + (i * 2) // 3 + (1 if i % 4 == 3 else 0)
            put(img, x, y, col)
            if i % 3 == 0:
                put(img, x, y - 1, cg)
    if variant == 2:        # a small crystal cluster set in the rock
        for (x, y, c) in ((6, 9, cc), (7, 8, cg), (7, 9, cc), (7, 10, cc), (8, 9, cp), (8, 10, cp), (9, 10, cc)):
            put(img, x, y, c)
    if open_w:
        for y in range(T):
            px[0, y] = out
            px[1, y] = dk if _hash(0, y, variant) < 0.8 else dp
    if open_e:
        for y in range(T):
            px[15, y] = out
            px[14, y] = dp
    if open_s:
        for x in range(T):
            px[x, 15] = out
            px[x, 14] = dp
        # a rough underside: a few pixels bitten out
        for x in (3, 9, 12) if variant % 2 == 0 else (5, 11):
            px[x, 15] = clear
            px[x, 14] = out
    if open_n:
        for x in range(T):
            depth = _moss_depth(x, variant) if cap else 2
            if (open_w and x == 0) or (open_e and x == 15):
                depth += 2           # the moss curls over the rim
            px[x, 0] = out
            for y in range(1, depth):
                px[x, y] = mg if y == 1 else mm
            px[x, depth] = md
            px[x, depth + 1] = dp
        # glowing spores in the moss
        for x in (3, 10) if variant % 2 == 0 else (6, 13):
            put(img, x, 1, H(PAL["crystal"][0]))
        for (cx, ox, cond) in ((0, 1, open_w), (15, -1, open_e)):
            if cond:
                px[cx, 0] = clear
                px[cx + ox, 0] = out
                px[cx, 1] = out
    for (cx, cy, ox, oy, cond) in ((0, 15, 1, -1, open_s and open_w), (15, 15, -1, -1, open_s and open_e)):
        if cond:
            px[cx, cy] = clear
            px[cx + ox, cy] = out
            px[cx, cy + oy] = out
    if notch:
        top = "n" in notch
        carve_notch(px, notch, out, mm if top else dp, None)
    return img


def oneway(w, left, right):
    """Mine boards nailed across a dark beam, a lamp-lit edge along the top."""
    wl, wm, wd = (H(c) for c in PAL["wood"])
    out = H(w["out"])
    img = new(T, T)
    x0 = 1 if left else 0
    x1 = 15 if right else 16
    rect(img, x0, 0, x1 - x0, 4, wm)
    rect(img, x0, 0, x1 - x0, 1, wl)
    rect(img, x0, 4, x1 - x0, 2, wd)
    for x in range(x0, x1):
        if x % 5 == 4:          # board joints
            put(img, x, 1, wd); put(img, x, 2, wd); put(img, x, 3, wd)
        if x % 5 == 1:          # nail heads
            put(img, x, 2, H(PAL["rock"][0]))
    img = outline(img, out)
    for side, cond in ((0, not left), (15, not right)):
        if cond:
            for y in range(0, 7):
                if img.getpixel((side, y)) == out:
                    put(img, side, y, (0, 0, 0, 0))
    return img


def ladder(w, top):
    """A mine ladder: two rough rails with rungs lashed on by rope."""
    wl, wm, wd = (H(c) for c in PAL["wood"])
    rl, rd = (H(c) for c in PAL["rope"])
    out = H(w["out"])
    img = new(T, T)
    y0 = 2 if top else 0
    for x in (3, 12):
        rect(img, x, y0, 1, T - y0, wl)
        rect(img, x + 1, y0, 1, T - y0, wd)
    for y in range(y0 + 2, T, 5):
        rect(img, 5, y, 7, 1, wl)
        rect(img, 5, y + 1, 7, 1, wm)
        for x in (3, 12):
            put(img, x, y, rl); put(img, x + 1, y + 1, rd)
    img = outline(img, out)
    for x in range(T):
        if img.getpixel((x, 15)) == out:
            put(img, x, 15, (0, 0, 0, 0))
    return img


# The caves' decoration: glowing moss tufts, cave mushrooms, crystal clusters,
# a mine lantern on its post, a broken mine cart, a timber prop, a sign of mine
# wood, and stalactites that hang under ceilings.
# r/R/k rock, c/p/g crystal, o/O/n moss, W/m/v wood, y/Y lantern light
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
.......o........
..o...oO.....o..
..Oo..OO..o.oO..
...On.On.oO.On..
.o.OnOOnoOnOn.o.
.OnOOnOnOOnOOnO.
nnnnnnnnnnnnnnnn
""",
    "shroom": """
................
................
................
................
....cccccc......
...cgcccggcc....
..cgccpccccgc...
..cccccccccpc...
...pppppppppp...
.......WW.......
.......WW....cc.
.......WW...cgcc
.......WW...pppp
......WWWm....W.
.....WWWWWm...W.
....nnnnnnnn.nnn
""",
    "crystal": """
................
................
................
................
.......g........
......gc........
......gcp.......
...g..gcp.......
..gc..gcp...g...
..gcp.gcp..gc...
..gcp.gcpp.gcp..
...cp.gccp.gcp..
...cpgcccppccp..
..RRRccccRRcRR..
.RRRRRRRRRRRRRk.
.RkkRRRRRkkRRRk.
""",
    "lantern": """
................
......vvvv......
.....v....v.....
....vvvvvvvv....
....vYyyyyYv....
....vyYYYYyv....
....vyYYYYyv....
....vYyyyyYv....
....vvvvvvvv....
.......Wv.......
.......Wv.......
.......Wv.......
.......Wv.......
.......Wv.......
......WWvv......
.....kkkkkk.....
""",
    "cart": """
................
................
................
................
................
...g....c.......
..vgc..gcp......
.vWWWWWWWWWWWv..
.vWmmmmmmmmmWv..
.vWmvmmmmvmmWv..
..vWmmmmmmmWv...
..vWWWWWWWWWv...
...vvvvvvvvv....
...kRk...kRk....
...RkR...RkR....
kkkkkkkkkkkkkkkk
""",
    "prop": """
..WWWWWWWWWWWW..
..WmmmmmmmmmmW..
..vvvvvvvvvvvv..
....Wm....Wm....
....Wm....Wm....
....Wm....Wm....
....Wmv..vWm....
....Wm.vv.Wm....
....Wm.vv.Wm....
....Wmv..vWm....
....Wm....Wm....
....Wm....Wm....
....Wm....Wm....
....Wm....Wm....
...WWmm..WWmm...
..kkkkk..kkkkk..
""",
    "stalactite": """
RRRRRRRRRRRRRRRR
.RRkRRRRRRkRRRR.
..RkRR..RRkRRR..
..RkR....RkRR...
...kR....RkR....
...kR.....kR....
...kc.....kR....
....c.....kc....
....g......c....
...........c....
...........g....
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
..WmccmmmmmmmW..
..WmmmccccccmmW.
..WmccmmmmmmmW..
..WmmmmmmmmmW...
..vvvvvvvvvv....
......Wv........
......Wv........
......Wv........
......Wv........
.....nnnno......
""",
}
DECO_ORDER = ["tuft", "shroom", "crystal", "lantern", "cart", "prop", "stalactite", "sign"]


def deco(w, name):
    rl, rm, rd, rp = (H(c) for c in PAL["rock"])
    cg, cc, cp = (H(c) for c in PAL["crystal"])
    mg, mm, md = (H(c) for c in PAL["moss"])
    wl, wm, wd = (H(c) for c in PAL["wood"])
    pal = {"R": rm, "r": rl, "k": rd, "c": cc, "p": cp, "g": cg, "o": mg, "O": mm, "n": md,
           "W": wl, "m": wm, "v": wd, "y": H("ffd86a"), "Y": H("fff4c0")}
    if name == "shroom":
        pal["c"], pal["g"], pal["p"] = cp, H("ffd0f4"), H("c05ab0")
    img = outline(sprite(DECO[name], pal), H(w["out"]))
    if name == "stalactite":
        # hangs from the rock above: no outline along the top edge
        for x in range(T):
            put(img, x, 0, rm)
    return img
