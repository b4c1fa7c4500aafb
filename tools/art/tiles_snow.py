"""The snow world's own tile shapes (world 3): blocks of blue ice with glints
and cracks, snow caps that hang over the edges of a ledge, frosted boards
with icicles under them, a frosted ladder, and frozen pines two tiles tall,
snowed-in rocks, drifts, ice shards, holly, dry grass and icicles that hang
under ceilings.

Same tags and sheet layout as the other worlds (tilesets.py); the decoration
tags are the snow's own (the level kit picks them by the tileset's theme and
hangs the icicles under overhangs).
"""
from pix import hexc as H, hash01 as _hash, new, put, rect, sprite, outline, rim, inner_corner, round_corners, open_ends, open_row, plank_tile, ladder_tile

T = 16

# ice (glint, light, mid, dark, deep), snow (white, light, shade), wood (light, mid, dark),
# pine needles (light, mid, dark), holly berries, dry grass
PAL = {
    "ice": ("ffffff", "d4ecfa", "a2cdef", "6f9fd2", "4a70a8"),
    "snow": ("ffffff", "e6f0fb", "b8cce6"),
    "wood": ("b08a64", "84624a", "5a4034"),
    "pine": ("5c9c88", "3a7468", "24504a"),
    "berry": ("e84050", "ff9aa4"), "grass": ("e0c890", "b09468"),
}


def _cap_depth(x, variant):
    """How far the snow cap reaches down a column: lumpy, with a drip now and then."""
    d = 5 + (1 if _hash(x // 3, variant, 17) > 0.5 else 0)
    if (x + variant * 3) % 7 == 3:
        d += 2
    return d


def ground(w, open_n, open_s, open_e, open_w, notch=None, variant=0, cap=True):
    """An ice block tile: big blocks (8 px, every other row offset) of blue ice with
    a glint across some of them and cracks in others. An open top carries a snow cap
    that hangs a little over an open side, where the ice stands back by two pixels."""
    gl, li, mi, dk, dp = (H(c) for c in PAL["ice"])
    sw, sl, ss = (H(c) for c in PAL["snow"])
    out = H(w["out"])
    clear = (0, 0, 0, 0)
    img = new(T, T)
    px = img.load()
    for y in range(T):
        row = y // 8
        off = 4 if row % 2 else 0
        for x in range(T):
            bx = (x + off) // 8
            lx, ly = (x + off) % 8, y % 8
            tint = _hash(bx, row, variant + 5)
            c = mi if tint < 0.6 else li if tint < 0.85 else dk
            if ly == 7 or lx == 7:
                c = dp                       # the seam between two blocks
            elif ly == 0 or lx == 0:
                c = li if c != dk else mi    # lit upper left edge of a block
            px[x, y] = c
    # glints: short white diagonals on the lighter blocks, cracks on variant tiles
    for (gx, gy) in ((2, 2), (10, 10)) if variant % 2 == 0 else ((9, 2), (3, 11)):
        for i in range(3):
            put(img, gx + i, gy + 2 - i, gl)
        put(img, gx + 3, gy - 1, li)
    if variant in (1, 3):
        for i in range(5):
            put(img, 12 - i // 2, 4 + i, dp)
        put(img, 10, 9, dk)
    if variant == 2:
        for i in range(4):
            put(img, 4 + i, 12 - (i % 2), dp)
    inset_w = open_w and open_n
    inset_e = open_e and open_n
    if open_w:
        for y in range(T):
            if inset_w:   # the ice stands back under an overhanging cap
                px[0, y] = clear; px[1, y] = clear; px[2, y] = out; px[3, y] = dk
            else:
                px[0, y] = out; px[1, y] = dk
    if open_e:
        for y in range(T):
            if inset_e:
                px[15, y] = clear; px[14, y] = clear; px[13, y] = out; px[12, y] = dk
            else:
                px[15, y] = out; px[14, y] = dk
    if open_s:
        x0 = 2 if inset_w else 0
        x1 = 14 if inset_e else 16
        for x in range(x0, x1):
            px[x, 15] = out
            px[x, 14] = dp
        if inset_w:
            px[3, 15] = clear; px[2, 15] = clear; px[3, 14] = out
        if inset_e:
            px[12, 15] = clear; px[13, 15] = clear; px[12, 14] = out
    if open_n:
        for x in range(T):
            depth = _cap_depth(x, variant)
            if (open_w and x < 2) or (open_e and x > 13):
                depth += 3               # the overhang droops down the open side
            px[x, 0] = out
            for y in range(1, depth):
                px[x, y] = sw if y <= 3 else sl
            px[x, depth] = ss
            px[x, depth + 1] = out if ((open_w and x < 3) or (open_e and x > 12)) else dk
            if not cap:
                px[x, 1] = sl
        # sparkles in the fresh snow
        for x in (4, 11) if variant % 2 == 0 else (7, 13):
            put(img, x, 2, H(PAL["ice"][2]))
        if open_w:   # the round lip of the overhang
            depth = _cap_depth(0, variant) + 3
            for y in range(0, depth + 2):
                px[0, y] = out
            px[0, 0] = clear; px[1, 0] = out
            for y in range(depth + 2, T):
                px[0, y] = clear
        if open_e:
            depth = _cap_depth(15, variant) + 3
            for y in range(0, depth + 2):
                px[15, y] = out
            px[15, 0] = clear; px[14, 0] = out
            for y in range(depth + 2, T):
                px[15, y] = clear
    else:
        round_corners(px, out, sw=open_s and open_w, se=open_s and open_e)
    inner_corner(px, notch, out, (sl, ss), (dp, None))
    return img


def oneway(w, left, right):
    """A frosted wooden board with snow along its top and small icicles under it."""
    wl, wm, wd = (H(c) for c in PAL["wood"])
    sw, sl, ss = (H(c) for c in PAL["snow"])
    gl, li, mi, dk, dp = (H(c) for c in PAL["ice"])
    img, out, x0, x1 = plank_tile(w, left, right)
    rect(img, x0, 1, x1 - x0, 4, wm)
    rect(img, x0, 4, x1 - x0, 1, wd)
    rect(img, x0, 0, x1 - x0, 2, sw)
    for x in range(x0, x1):
        if (x * 5) % 7 == 2:
            put(img, x, 2, sl)
        if x % 6 == 4:
            put(img, x, 3, wd)
    for x, ln in ((3, 3), (8, 2), (12, 4)):  # icicles
        if x0 <= x < x1:
            for k in range(ln):
                put(img, x, 5 + k, li if k < ln - 1 else gl)
    if left:
        rect(img, 1, 2, 2, 2, wl)
    if right:
        rect(img, 13, 2, 2, 2, wl)
    return open_ends(outline(img, out), out, left, right, range(0, 5))


def ladder(w, top):
    """A wooden ladder with frost on the rungs."""
    wl, wm, wd = (H(c) for c in PAL["wood"])
    sw, sl, ss = (H(c) for c in PAL["snow"])
    img, out, y0 = ladder_tile(w, top)
    for x in (3, 12):
        rect(img, x, y0, 1, T - y0, wl)
        rect(img, x + 1, y0, 1, T - y0, wd)
    for y in range(y0 + 2, T, 5):
        rect(img, 5, y, 7, 1, sw)
        rect(img, 5, y + 1, 7, 1, wm)
        put(img, 7 + (y % 3), y + 2, sl)
    if top:
        rect(img, 3, 1, 2, 1, sw)
        rect(img, 12, 1, 2, 1, sw)
    return open_row(outline(img, out), out, 15)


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
........g.......
...g...gG...g...
...gG..gG..gG...
....gG.G..gG....
..g.gG.G.gG.....
..wwwgwwGwgwww..
.wwssswwwwwssww.
.wwwwwwwwwwwwws.
""",
    "rock": """
................
................
................
................
................
................
................
.......wwww.....
.....wwwwwwww...
....wwwwwwwwss..
...LwwsssswwsD..
...LLMMMMMMMDD..
..LLMMMMMMMMMD..
..LMMMMMDMMMDD..
.wwMMMMMMMMDDDw.
.wwwwwwwwwwwwws.
""",
    "drift": """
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
.........www....
......wwwwwwws..
....wwwwwwwwwss.
..wwwwwwwsswwss.
.wwwwwwwwwwwwsss
wwwwwwwwwwwwwwww
""",
    "shard": """
................
................
................
................
.......g........
......gI........
......gIi.......
...g..gIi.......
..gI..gIi..g....
..gIi.gIi.gIi...
..gIi.IIi.gIi...
...Ii.IIi.gIi...
...IiIIIiiIii...
..wwwIIIiwIiww..
.wwwwwwwwwwwwws.
.wwwwwwwwwwwwws.
""",
    "holly": """
................
................
................
................
................
................
................
......aab.......
....aabbbbc.....
...abxbbbbbc....
..abbbbbxybbc...
..wwbbbbbbbcc...
.wwwwbxybbcww...
.wwwwwbbbcwwws..
.wwwwwwwwwwwwws.
.wwwwwwwwwwwwws.
""",
    "icicle": """
.IIIIIIIIIIIIII.
..gIi.gIIi.gIi..
..gIi..gIi.gIi..
..gIi..gIi..Ii..
...Ii..gIi..Ii..
...Ii..gIi..i...
...i....Ii......
...i....Ii......
........Ii......
........i.......
........i.......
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
..WmffmmmmmmmW..
..WmmmffffffmmW.
..WmffmmmmmmmW..
..WmmmmmmmmmW...
..vvvvvvvvvv....
......Wv........
......Wv........
......Wv........
......Wv........
.....wwwws......
""",
}
DECO_ORDER = ["tuft", "pine_b", "pine_t", "rock", "drift", "shard", "holly", "icicle", "sign"]


def _pine():
    """A frozen pine two tiles tall: tiers of dark needles under heavy snow, a trunk."""
    a, b, c = (H(x) for x in PAL["pine"])
    sw, sl, ss = (H(x) for x in PAL["snow"])
    wl, wm, wd = (H(x) for x in PAL["wood"])
    img = new(T, 2 * T)
    rect(img, 7, 26, 2, 6, wm)
    put(img, 7, 27, wl)
    # tiers from the top: (top y, half width at the bottom, height)
    for ty, half, h in ((2, 3, 7), (7, 5, 8), (13, 6, 8), (19, 7, 8)):
        for j in range(h):
            hw = max(1, round(half * (j + 1) / h))
            for i in range(-hw, hw):
                x = 8 + i
                put(img, x, ty + j, a if i < -hw + 2 else c if i >= hw - 2 else b)
        # snow lies on the tier's upper slope and along its bottom edge
        for j in range(0, h, 1):
            hw = max(1, round(half * (j + 1) / h))
            put(img, 8 - hw, ty + j, sw)
            if j < h - 2:
                put(img, 8 + hw - 1, ty + j, sl)
        for i in range(-half, half, 2):
            put(img, 8 + i, ty + h - 1, sw)
            put(img, 8 + i + 1, ty + h - 1, sl)
    rect(img, 7, 1, 2, 2, sw)   # snow on the tip
    put(img, 8, 0, sw)
    return img


def deco(w, name):
    out = H(w["out"])
    if name in ("pine_b", "pine_t"):
        full = outline(_pine(), out)
        return full.crop((0, T, T, 2 * T)) if name == "pine_b" else full.crop((0, 0, T, T))
    gl, li, mi, dk, dp = (H(c) for c in PAL["ice"])
    sw, sl, ss = (H(c) for c in PAL["snow"])
    a, b, c = (H(x) for x in PAL["pine"])
    wl, wm, wd = (H(x) for x in PAL["wood"])
    pal = {"w": sw, "s": ss, "g": gl, "I": li, "i": mi, "L": H("c8d0e0"), "M": H("98a2ba"), "D": H("6a7490"),
           "a": a, "b": b, "c": c, "x": H(PAL["berry"][0]), "y": H(PAL["berry"][1]),
           "G": H(PAL["grass"][1]), "W": wl, "m": wm, "v": wd, "f": sl}
    if name == "tuft":
        pal["g"] = H(PAL["grass"][0])
    img = sprite(DECO[name], pal)
    if name == "icicle":
        # hangs from the ceiling above: no outline along the top edge
        img = outline(img, out)
        for x in range(T):
            put(img, x, 0, pal["I"] if 1 <= x <= 14 else (0, 0, 0, 0))
        return img
    return outline(img, out)
