"""The worlds' own looks of the falling and moving platforms, and the armoured
worm (the guards that take several stomps).

Each look is drawn in the same cell, with the same clips and frame timing as
the meadow's plank in devices.py (falling: "idle", then "fall" = five shaking
frames with growing cracks, four frames of the two halves dropping apart and
an empty one), so the components play them unchanged:

    plank      meadow and forest (devices.py, the default)
    sandstone  desert: a carved slab with layer lines
    ice        snow: a clear slab with frost on its top and icicle drips
    mine       caves: a mine board with iron bands and nails (a cart's wheels under the lift)
    crust      volcano: cooled basalt with cracks glowing through
    stone      castle world: cut stone blocks with mortar joints
    oak        castle keep: dark oak boards bound in iron, hung from chains

The moving blocks and platforms are drawn at every size a map may give them
(widths 16 to 128 and block heights 16 to 64, in steps of 8): one still frame
per size, tagged "WxH", which the game picks by the solid's box, so a block
wears its world's stone, sand or ice at any width. Springs and bumpers wear
the world's look too (same clips and states as devices.py's).

Writes sprites/falling_platform_LOOK, sprites/moving_block_LOOK,
sprites/moving_platform[_LOOK], sprites/spring_LOOK, sprites/bumper_LOOK,
sprites/worm_armoured and the controllers of the animated ones.
Run: /usr/bin/python3 tools/art/device_looks.py
"""
from pix import hexc, new, put, rect, outline, paste, SizedSheet
from devices import C, OUT, bevel, one, state, _cell, worm_frame, plank, spring_frame, bumper_frame

# light, mid, dark, deep (seams and cracks)
PAL = {
    "sandstone": ("f6dca2", "dcb06c", "a87a44", "7a5230"),
    "ice": ("f2fdff", "8fd4f0", "4a9ed2", "2a6aa8"),
    "mine": ("c8925a", "98663a", "6a4426", "43291a"),
    "crust": ("6a5658", "463a3e", "2e2428", "1c1418"),
    "stone": ("d6d2c8", "a8a298", "7a756e", "54504c"),
    "oak": ("a8723e", "7e5028", "5a3418", "3a2010"),
}
LOOKS = tuple(PAL)
IRON = (hexc("a7b0c2"), hexc("6e7891"), hexc("464e66"))
GLOW = (hexc("ffe27a"), hexc("ff9a2a"), hexc("e2461e"))


def _pal(look):
    return tuple(hexc(c) for c in PAL[look])


def _crack_spots(w, cracks):
    return [4 + k * 9 for k in range(cracks) if 4 + k * 9 < w - 2]


def slab(look, w, h, cracks=0):
    """One piece of a platform, w x h, lit from the top left, outlined."""
    light, mid, dark, deep = _pal(look)
    return _inked(_slab(look, w - 2, h - 2, cracks, light, mid, dark, deep), w, h)


def _inked(inner, w, h):
    """The piece inside a dark 1-px outline, still w x h, so it reads on any sky."""
    img = new(w, h)
    paste(img, inner, 1, 1)
    return outline(img, OUT)


def _slab(look, w, h, cracks, light, mid, dark, deep):
    img = new(w, h)
    bevel(img, 0, 0, w, h, light, mid, dark)
    if look == "sandstone":
        rect(img, 1, h // 2, w - 2, 1, dark)                 # a layer line
        for x in range(3, w - 2, 7):                          # speckles and a carved dot row
            put(img, x, 2 + (x % 3), deep)
        for x in range(5, w - 4, 10):
            put(img, x, h - 3, light)
    elif look == "ice":
        rect(img, 1, 1, w - 2, 2, light)                      # frost on top
        for x in range(2, w - 2, 5):
            put(img, x, 3, light)                             # frost drips
        for x in range(4, w - 3, 9):                          # a shine across it
            put(img, x, h - 4, light); put(img, x + 1, h - 5, light)
        for x in range(3, w - 3, 11):
            put(img, x, h - 3, deep)
    elif look == "mine":
        for x in range(7, w - 2, 8):                          # board joints
            rect(img, x, 1, 1, h - 2, dark)
        for x in (1, w - 4):                                  # iron bands with nails
            if x > 0 and x + 3 <= w:
                rect(img, x, 1, 3, h - 2, IRON[1])
                rect(img, x, 1, 3, 1, IRON[0])
                put(img, x + 1, 3, IRON[2]); put(img, x + 1, h - 3, IRON[2])
    elif look == "crust":
        rect(img, 1, 1, w - 2, 1, light)
        for x in range(3, w - 3, 8):                          # thin cracks that glow
            put(img, x, 3, GLOW[2]); put(img, x + 1, 4, GLOW[1]); put(img, x + 1, 5, GLOW[2])
            if x + 2 < w - 1:
                put(img, x + 2, 6, GLOW[2])
        for x in range(6, w - 2, 8):
            put(img, x, h - 2, GLOW[2])
    elif look == "stone":
        mid_row = h // 2
        rect(img, 1, mid_row, w - 2, 1, deep)                 # mortar between two courses
        for x in range(8, w - 1, 10):
            rect(img, x, 1, 1, mid_row - 1, deep)
        for x in range(3, w - 1, 10):
            rect(img, x, mid_row + 1, 1, h - mid_row - 2, deep)
        for x in range(2, w - 2, 10):
            put(img, x, 1, light)
    elif look == "oak":
        rect(img, 1, h // 2, w - 2, 1, deep)                  # two boards
        for x in range(5, w - 3, 9):
            put(img, x, 2, dark); put(img, x + 3, h - 3, dark)  # grain
        for x in (2, w - 5):                                  # iron straps with rivets
            if x > 0 and x + 3 <= w:
                rect(img, x, 0, 3, h, IRON[1])
                rect(img, x, 0, 1, h, IRON[0])
                put(img, x + 1, 2, IRON[2]); put(img, x + 1, h - 3, IRON[2])
    crack = GLOW[0] if look == "crust" else deep
    for x in _crack_spots(w, cracks):
        for dy in range(4):
            if 2 + dy < h - 1:
                put(img, x + dy % 2, 1 + dy, crack)
    return img


def falling(look):
    idle = [(_cell(slab(look, 32, 10), 32, 16, 0, 0), 1000)]
    shake = [(_cell(slab(look, 32, 10, cracks=min(3, k)), 32, 16, dx, 0), 50)
             for k, dx in enumerate((1, -1, 1, -1, 0))]
    fall = []
    for k in range(4):
        f = new(32, 16)
        paste(f, slab(look, 15, 10, 1), 0 - k, 2 * k)
        paste(f, slab(look, 15, 10, 1), 17 + k, 2 * k + 1)
        fall.append((f, 70))
    fall.append((new(32, 16), 100))
    one("falling_platform_" + look, 32, 16, [("idle", idle), ("fall", shake + fall)],
        {"Idle": state("idle"), "Fall": state("fall", loop=False)}, "Idle", pivot=(0.5, 5 / 16))


SIZES_W = range(16, 129, 8)
BLOCK_H = (16, 24, 32, 40, 48, 64)
# The plank look (meadow, forest) in the same four tones, for the blocks.
WOOD = ("e0a86a", "b8753f", "8a5230", "5e3420")


def _tones(look):
    return tuple(hexc(c) for c in (WOOD if look == "plank" else PAL[look]))


def block(look, w, h):
    """A moving block w x h: courses of the world's material, 8 rows each, with
    iron corner plates so it reads as a device that travels."""
    light, mid, dark, deep = _tones(look)
    img = new(w - 2, h - 2)
    iw, ih = w - 2, h - 2
    bevel(img, 0, 0, iw, ih, light, mid, dark)
    courses = max(1, ih // 8)
    ch = ih / courses
    for c in range(courses):
        top, bot = int(round(c * ch)), int(round((c + 1) * ch)) - 1
        if look in ("stone", "sandstone"):
            if c:
                rect(img, 1, top, iw - 2, 1, deep)                       # mortar between courses
            for x in range(4 + (c % 2) * 6, iw - 2, 12):                  # staggered joints
                rect(img, x, top + 1, 1, bot - top, deep)
                put(img, x + 1, top + 1, light)
            if look == "sandstone":
                for x in range(3 + c * 5 % 7, iw - 2, 9):
                    put(img, x, (top + bot) // 2, dark)
        elif look == "ice":
            if c:
                rect(img, 1, top, iw - 2, 1, dark)
            for x in range(3 + c * 4 % 9, iw - 3, 9):                    # a shine in each course
                put(img, x, top + 2, light); put(img, x + 1, top + 3 if top + 3 < ih - 1 else top + 2, light)
        elif look == "crust":
            for x in range(3 + c * 3 % 8, iw - 3, 8):                    # cracks that glow
                put(img, x, top + 2, GLOW[2]); put(img, x + 1, top + 3, GLOW[1])
                if top + 4 < ih - 1:
                    put(img, x + 1, top + 4, GLOW[2])
        else:                                                            # plank, mine, oak: boards
            if c:
                rect(img, 1, top, iw - 2, 1, deep)
            for x in range(6 + (c % 2) * 5, iw - 2, 11):
                put(img, x, top + 2, dark); put(img, x + 2, bot - 1, dark)  # grain
    if look == "ice":
        rect(img, 1, 1, iw - 2, 1, light)                                 # frost on top
    # iron corner plates with a rivet each
    for x in (0, iw - 3):
        for y in (0, ih - 3):
            rect(img, x, y, 3, 3, IRON[1])
            put(img, x + 1, y + 1, IRON[0] if y == 0 else IRON[2])
    if look in ("mine", "oak", "plank") and w >= 32:                      # iron bands down the boards
        for x in (4, iw - 7):
            rect(img, x, 3, 3, ih - 6, IRON[1]); rect(img, x, 3, 1, ih - 6, IRON[0])
            for y in range(5, ih - 4, 8):
                put(img, x + 1, y, IRON[2])
    return _inked(img, w, h)


def moving_blocks(look):
    sh = SizedSheet("moving_block_" + look)
    for h in BLOCK_H:
        for w in SIZES_W:
            sh.add("%dx%d" % (w, h), block(look, w, h))
    sh.save()


def _platform(look, w):
    """The lift at width w, 16 rows like the plank: the board on the top 8 rows,
    what carries it below (two carriers, or one on the narrowest)."""
    img = new(w, 16)
    paste(img, plank(w, 8) if look == "plank" else slab(look, w, 8), 0, 0)
    light, mid, dark, deep = _tones(look)
    for x in ((w // 2 - 1,) if w < 32 else (8, w - 10)):
        if look == "mine":                                    # a cart's wheels
            rect(img, x - 1, 8, 4, 3, IRON[1]); put(img, x, 9, IRON[2]); put(img, x + 1, 9, IRON[0])
        elif look == "oak":                                   # chain links under the board
            for y in range(8, 12):
                put(img, x + (y % 2), y, IRON[1 if y % 2 else 0])
        elif look == "ice":                                   # icicles
            rect(img, x, 8, 2, 2, mid); put(img, x, 10, light)
        elif look == "crust":                                 # dripping glow
            rect(img, x, 8, 2, 2, dark); put(img, x, 10, GLOW[1])
        elif look == "plank":                                 # the rails the carrier hangs from
            rect(img, x, 8, 2, 3, C["N"]); put(img, x, 8, C["M"])
        else:                                                 # stone or sandstone brackets
            rect(img, x, 8, 2, 3, dark); put(img, x, 8, light)
    return outline(img, OUT)


def moving(look):
    sh = SizedSheet("moving_platform" + ("" if look == "plank" else "_" + look))
    for w in SIZES_W:
        sh.add("%dx16" % w, _platform(look, w))
    sh.save(pivot=(0.5, 0.25))


def _repaint(img, mapping):
    px = img.load()
    for y in range(img.size[1]):
        for x in range(img.size[0]):
            c = px[x, y]
            if c[3] and c[:3] in mapping:
                px[x, y] = mapping[c[:3]] + (c[3],)
    return img


# A spring's pad and foot in each world: (pad light, pad, pad dark) and the foot's tones.
SPRING = {
    "plank": None,                                             # devices.py's red pad on a metal foot
    "sandstone": (("ffe08a", "f2a93b", "b86a1e"), "sandstone"),   # a desert-gold pad on a carved foot
    "ice": (("f2fdff", "8fd4f0", "4a9ed2"), "ice"),            # a frosted pad on an ice foot
    "mine": (("ffc2d0", "e87aa0", "a8466e"), "mine"),          # a pink mushroom cap on a board
    "crust": (("ffe27a", "ff9a2a", "e2461e"), "crust"),        # a glowing magma pad on basalt
    "stone": (("9cf6ff", "4aa3ff", "2a5fc8"), "stone"),        # a royal-blue cushion on cut stone
    "oak": (("ff7a6a", "a61e3a", "5a1020"), "oak"),            # a velvet cushion on an oak foot
}


def _spring_look(look):
    pad, foot = SPRING[look]
    pad = tuple(hexc(c)[:3] for c in pad)
    light, mid, dark, _ = (t[:3] for t in _tones(foot))
    mapping = {C["r"][:3]: pad[0], C["R"][:3]: pad[1], C["q"][:3]: pad[2],
               C["M"][:3]: light, C["n"][:3]: mid, C["N"][:3]: dark}

    def frame(h):
        img = spring_frame(h)
        # the coil keeps its steel; only the foot (the bottom three rows) and the pad change
        px = img.load()
        for y in range(img.size[1]):
            for x in range(img.size[0]):
                c = px[x, y]
                if not c[3] or c[:3] not in mapping:
                    continue
                is_pad = c[:3] in (C["r"][:3], C["R"][:3], C["q"][:3])
                if is_pad or y >= 13:
                    px[x, y] = mapping[c[:3]] + (c[3],)
        return img
    one("spring_" + look, 16, 16,
        [("idle", [(frame(4), 1000)]),
         ("hit", [(frame(1), 50), (frame(7), 60), (frame(6), 60), (frame(3), 60), (frame(5), 60), (frame(4), 60)])],
        {"Idle": state("idle"), "SpringHit": state("hit", loop=False, next="Idle")}, "Idle", pivot=(0.5, 1.0))


# A bumper in each world that has them: caves a bouncy crystal-pink mushroom
# cap, volcano a ball of magma in a basalt shell.
BUMPER = {
    "mine": {"r": "ffc2d0", "R": "e87aa0", "q": "a8466e", "Y": "9cf6ff", "o": "4aa3ff", "y": "f2fdff"},
    "crust": {"r": "ffb23f", "R": "e2461e", "q": "463a3e", "Y": "ffe27a", "o": "ff9a2a", "y": "fff4a8"},
}


def _bumper_look(look):
    mapping = {C[k][:3]: hexc(v)[:3] for k, v in BUMPER[look].items()}

    def frame(r, flash=False):
        return _repaint(bumper_frame(r, flash), mapping)
    one("bumper_" + look, 24, 24,
        [("idle", [(frame(8), 1000)]),
         ("hit", [(frame(10, True), 50), (frame(9, True), 60), (frame(7), 60), (frame(9), 60), (frame(8), 60)])],
        {"Idle": state("idle"), "Bumper_hit": state("hit", loop=False, next="Idle")}, "Idle")


def armour(img, dead=False):
    """A helmet on the head and iron plates along the back of a worm frame."""
    px = img.load()
    w, h = img.size
    green = {C["g"][:3], C["G"][:3], C["h"][:3]}
    body = [(x, y) for y in range(h) for x in range(w) if px[x, y][3] and px[x, y][:3] in green]
    if not body:
        return img
    tops = {}
    for x, y in body:
        tops[x] = min(tops.get(x, h), y)
    head = max(tops)
    for x, top in tops.items():
        if x >= head - 3:
            continue
        # plates over the back: a lit rim, the iron, a dark lower edge, a seam every third column
        seam = x % 3 == 0
        for dy, c in enumerate((IRON[0], IRON[1], IRON[2])):
            if top + dy < h and px[x, top + dy][3] and px[x, top + dy][:3] in green:
                put(img, x, top + dy, IRON[2] if seam and dy < 2 else c)
    # the helmet: an iron cap over the head with a dark visor edge and a red crest
    for x in range(head - 3, head + 1):
        if x in tops:
            t = tops[x]
            if t - 1 >= 0:
                put(img, x, t - 1, IRON[0])
            put(img, x, t, IRON[0] if x < head else IRON[1])
            if t + 1 < h:
                put(img, x, t + 1, IRON[2])
    if not dead and head - 2 in tops:
        t = tops[head - 2] - 2
        for dx, c in ((-1, C["q"]), (0, C["R"]), (1, C["r"])):
            if t >= 0:
                put(img, head - 2 + dx, t, c)
        if t - 1 >= 0:
            put(img, head - 2, t - 1, C["R"])
    return outline(img, OUT)


def armoured_worm():
    def frame(*args):
        # drop the plain outline, armour the body, outline again
        f = worm_frame(*args)
        px = f.load()
        for y in range(f.size[1]):
            for x in range(f.size[0]):
                if px[x, y][3] and px[x, y][:3] == OUT[:3]:
                    px[x, y] = (0, 0, 0, 0)
        return armour(f, dead=len(args) > 2 and args[2])
    walk = [(frame(p), 110) for p in (0, 1, 2, 1)]
    idle = [(frame(0), 500), (frame(0, 1), 300)]
    die = [(frame(0, 1, True), 80), (frame(0, 2, True), 80), (frame(0, 3, True), 300)]
    one("worm_armoured", 16, 16, [("walk", walk), ("idle", idle), ("die", die)],
        {"Worm_Walk": state("walk"), "Worm_Idle": state("idle"), "Worm_Death": state("die", loop=False)},
        "Worm_Idle", pivot=(0.5, 0.5))


def main():
    for look in LOOKS:
        falling(look)
    for look in ("plank",) + LOOKS:
        moving(look)
        moving_blocks(look)
    for look in LOOKS:
        _spring_look(look)
    for look in BUMPER:
        _bumper_look(look)
    armoured_worm()


if __name__ == "__main__":
    main()
