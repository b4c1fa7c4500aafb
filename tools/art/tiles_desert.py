"""The desert's own tile shapes (world 2): sandstone blocks laid in courses,
sand dunes drifted over their tops, crumbling bricks, rope ladders, palm-wood
boards, and cacti, saguaros, skulls, bones, tumbleweeds and clay urns.

Same tags and sheet layout as the other worlds (tilesets.py), so a level map
draws its ground with the same tags in any world; the decoration tags are the
desert's own (the level kit picks them by the tileset's theme).
"""
import math

from pix import hexc as H, hash01 as _hash, new, put, rect, sprite, outline, carve_notch

T = 16

# sandstone (highlight, light, mid, dark), mortar, sand (light, mid, dark), bone, clay, dry wood, rope
PAL = {
    "stone": ("fbe0a8", "eebd7e", "d49a5c", "a86c3e"), "mortar": "7e4a2c",
    "sand": ("fff0c0", "f6d08a", "d8a860"), "bone": ("fffaf0", "eadcc0", "b8a07e"),
    "clay": ("e88a52", "c0643a", "843e26"), "wood": ("d8a868", "a8743e", "6e4626"),
    "rope": ("f4e2b0", "c8a878"), "green": ("b4d46e", "74a64a", "4a7438"), "acc": ("ff7eb6", "fff4a8"),
}


def _dune(x, variant):
    """Depth of the sand drift on a block's top, by column: a low dune with ripples."""
    return 5 + int(round(2 * math.sin(2 * math.pi * (x + variant * 5) / 16)))


def ground(w, open_n, open_s, open_e, open_w, notch=None, variant=0, cap=True):
    """A sandstone block tile: courses of bricks 4 px high, staggered by half a brick;
    variants 2 and 3 are crumbling (a brick gone, cracks), the top carries a dune."""
    hi, li, mi, dk = (H(c) for c in PAL["stone"])
    mortar = H(PAL["mortar"])
    sl, sm, sd = (H(c) for c in PAL["sand"])
    out = H(w["out"])
    img = new(T, T)
    px = img.load()
    for y in range(T):
        course = y // 4
        off = 4 if course % 2 else 0
        for x in range(T):
            bx = (x + off) // 8            # brick index in its course
            lx, ly = (x + off) % 8, y % 4
            tint = _hash(bx, course, variant + 3)
            c = mi if tint < 0.7 else li if tint < 0.85 else dk
            if ly == 0:
                c = hi if tint < 0.85 else mi
            if ly == 3 or lx == 0:
                c = mortar
            elif _hash(x, y, variant + 11) < 0.06:
                c = dk
            px[x, y] = c
    if variant in (2, 3):
        # crumbling: one brick fallen out (its hole in shadow) and a crack through the next
        cx, cy = (2, 5) if variant == 2 else (9, 9)
        rect(img, cx, cy, 7, 4, mortar)
        rect(img, cx + 1, cy + 1, 5, 2, H(w["out"]))
        put(img, cx + 2, cy + 3, dk)
        for i in range(4):
            put(img, cx + 6 + i // 2, cy + 3 + i, mortar)
        put(img, cx - 1, cy - 1, dk)
    if variant == 1:
        for i in range(3):  # a hairline crack down one brick
            put(img, 11 - i, 1 + i, mortar)
    if open_w:
        for y in range(T):
            px[0, y] = out
            px[1, y] = dk if px[1, y] != mortar else px[1, y]
    if open_e:
        for y in range(T):
            px[15, y] = out
            px[14, y] = dk
    if open_s:
        for x in range(T):
            # a worn, chipped underside
            chip = _hash(x, 0, variant + 5) < 0.3
            px[x, 15] = (0, 0, 0, 0) if chip else out
            px[x, 14] = out if chip else dk
    if open_n:
        for x in range(T):
            depth = _dune(x, variant)
            px[x, 0] = out
            for y in range(1, depth):
                px[x, y] = sl if y == 1 else sm
            px[x, depth] = sd
            # ripples in the sand
            if (x + variant) % 6 == 2 and depth > 3:
                put(img, x, 3, sl)
        if not cap:
            for x in range(T):
                px[x, 1] = sm
        if open_w:  # the sand spills over the edge
            for y in range(0, 8):
                px[0, y] = out
            px[1, 6], px[1, 7] = sd, sm
            put(img, 1, 8, sd)
        if open_e:
            for y in range(0, 8):
                px[15, y] = out
            px[14, 6], px[14, 7] = sm, sd
            put(img, 14, 8, sd)
    for (cx, cy, ox, oy, cond) in ((0, 0, 1, 1, open_n and open_w), (15, 0, -1, 1, open_n and open_e),
                                   (0, 15, 1, -1, open_s and open_w), (15, 15, -1, -1, open_s and open_e)):
        if cond:
            px[cx, cy] = (0, 0, 0, 0)
            px[cx + ox, cy] = out
            px[cx, cy + oy] = out
            px[cx + ox, cy + oy] = out
    if notch:
        top = "n" in notch
        carve_notch(px, notch, out, sm if top else dk, sd if top else None)
    return img


def oneway(w, left, right):
    """A board of palm wood lashed with rope at every tile."""
    wl, wm, wd = (H(c) for c in PAL["wood"])
    rl, rd = (H(c) for c in PAL["rope"])
    out = H(w["out"])
    img = new(T, T)
    x0 = 1 if left else 0
    x1 = 15 if right else 16
    rect(img, x0, 0, x1 - x0, 4, wm)
    rect(img, x0, 0, x1 - x0, 1, wl)
    rect(img, x0, 3, x1 - x0, 1, wd)
    for x in range(x0, x1):
        if x % 5 == 1:
            put(img, x, 2, wd)
    for x in (5, 6):  # the rope lashing
        rect(img, x, 0, 1, 5, rl if x == 5 else rd)
    put(img, 5, 5, rl)
    put(img, 6, 6, rd)
    if left:  # round log ends
        rect(img, 1, 1, 2, 2, wl)
        put(img, 2, 2, wd)
    if right:
        rect(img, 13, 1, 2, 2, wl)
        put(img, 13, 2, wd)
    img = outline(img, out)
    if not left:
        for y in range(1, 4):
            if img.getpixel((0, y)) == out:
                put(img, 0, y, (0, 0, 0, 0))
    if not right:
        for y in range(1, 4):
            if img.getpixel((15, y)) == out:
                put(img, 15, y, (0, 0, 0, 0))
    return img


def ladder(w, top):
    """A rope ladder: two sagging ropes with wooden rungs, knotted at the top."""
    rl, rd = (H(c) for c in PAL["rope"])
    wl, wm, wd = (H(c) for c in PAL["wood"])
    out = H(w["out"])
    img = new(T, T)
    y0 = 2 if top else 0
    for y in range(y0, T):
        sway = 1 if 5 <= y <= 10 else 0
        put(img, 3 + sway, y, rl)
        put(img, 12 - sway, y, rd)
    for y in range(y0 + 3, T, 6):
        sway = 1 if 5 <= y <= 10 else 0
        rect(img, 4 + sway, y, 8 - 2 * sway, 1, wl)
        rect(img, 4 + sway, y + 1, 8 - 2 * sway, 1, wd)
    if top:
        rect(img, 2, 1, 3, 2, rl)
        rect(img, 11, 1, 3, 2, rd)
        put(img, 3, 0, wm)
        put(img, 12, 0, wm)
    img = outline(img, out)
    for x in range(T):
        if img.getpixel((x, 15)) == out:
            put(img, x, 15, (0, 0, 0, 0))
    return img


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
................
....h......h....
..h.hg...h.g.h..
..gh.g.g.gh.hg..
.hgGhgGgGgGhgGh.
.GgGGgGGGgGGgGG.
""",
    "cactus": """
................
................
................
................
................
................
.......xx.......
......xyyx......
.....aaxxbb.....
....abababbc....
...aabababbcc...
...abbabbabbc...
...abbabbabbc...
...abbabbabbc...
....abbabbbc....
.....bbbbbc.....
""",
    "skull": """
................
................
................
................
................
................
................
..o..........o..
..oO........Oo..
...oOooooooOq...
....oOOOOOOq....
....OkkOOkkq....
....OOOOOOOq....
.....oOOOOq.....
.....qOkkOq.....
......qqqq......
""",
    "bones": """
................
................
................
................
................
................
................
................
................
......o.o.......
.....oO.Oo.o....
......q.q.oOq...
..oo......qq....
.oOOooooooooOo..
.qOOqqqqqqqqOOq.
..qq........qq..
""",
    "tumbleweed": """
................
................
................
................
................
................
.....tTuTt......
...tT.u.T.uT....
..Tu.tTu.tTuT...
..t.Tu.T.u.tT...
.tTu.tT.uTt.uT..
.T.uT.u.T.uT.t..
.tTt.uT.tu.Tu...
..uT.t.uT.tT....
...TuTtuTuTu....
.....uuuuu......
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
......LLLM......
....LLMMMMMD....
....MMMMMMMD....
...zzzzzzzzzz...
...LLMMMMMMMDD..
..LMMMMMMMMMMD..
..MMMDMMMMMDDD..
.zzzzzzzzzzzzzz.
""",
    "urn": """
................
................
................
................
................
......rrrr......
.....rRRRRt.....
......tttt......
......rRRt......
.....rRRRRt.....
....rRRRRRRt....
....rRooooRt....
....rRRRRRRt....
....rRRRRRRt....
.....rRRRRt.....
......tttt......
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
}
DECO_ORDER = ["tuft", "cactus", "saguaro_b", "saguaro_t", "skull", "bones", "tumbleweed", "rock",
              "urn", "sign"]


def _saguaro():
    """A saguaro two tiles tall (32 px): a ribbed trunk with two arms."""
    a, b, c = (H(x) for x in PAL["green"])
    img = new(T, 2 * T)

    def column(x0, y0, y1, wdt):
        for y in range(y0, y1):
            for i in range(wdt):
                put(img, x0 + i, y, a if i == 0 else c if i == wdt - 1 else b)
        for i in range(1, wdt - 1):  # a rounded top
            put(img, x0 + i, y0 - 1, a)
    column(6, 4, 32, 4)                      # trunk
    column(2, 11, 21, 3)                     # left arm
    rect(img, 2, 19, 4, 2, b); rect(img, 2, 20, 4, 1, c)
    column(11, 15, 25, 3)                    # right arm
    rect(img, 10, 23, 3, 2, b); rect(img, 10, 24, 3, 1, c)
    for y in range(6, 32, 3):                # spines
        put(img, 5, y, H(PAL["sand"][0]))
        put(img, 10, y + 1, H(PAL["sand"][0]))
    put(img, 7, 2, H(PAL["acc"][0])); put(img, 8, 2, H(PAL["acc"][0]))  # a flower on top
    return img


def deco(w, name):
    out = H(w["out"])
    if name in ("saguaro_b", "saguaro_t"):
        full = outline(_saguaro(), out)
        return full.crop((0, T, T, 2 * T)) if name == "saguaro_b" else full.crop((0, 0, T, T))
    g, G, h = H("e8c870"), H("c8a050"), H("f6e2a0")
    a, b, c = (H(x) for x in PAL["green"])
    o, O, q = (H(x) for x in PAL["bone"])
    r, R, t = (H(x) for x in PAL["clay"])
    wl, wm, wd = (H(x) for x in PAL["wood"])
    hi, li, mi, dk = (H(x) for x in PAL["stone"])
    pal = {"g": g, "G": G, "h": h, "a": a, "b": b, "c": c, "x": H(PAL["acc"][0]), "y": H(PAL["acc"][1]),
           "o": o, "O": O, "q": q, "k": H(PAL["mortar"]), "r": r, "R": R, "t": t if name == "urn" else wl,
           "T": wm, "u": wd, "L": li, "M": mi, "D": dk, "z": H(PAL["mortar"]),
           "w": wl, "W": wm, "v": wd, "f": H(PAL["acc"][1])}
    if name == "urn":
        pal["o"] = H(PAL["stone"][0])   # a painted band
    return outline(sprite(DECO[name], pal), out)
