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

Writes sprites/falling_platform_LOOK, sprites/moving_platform_LOOK,
sprites/worm_armoured and their controllers.
Run: /usr/bin/python3 tools/art/device_looks.py
"""
from pix import hexc, new, put, rect, outline, paste
from devices import C, OUT, bevel, one, state, _cell, worm_frame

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


def moving(look):
    """48 x 16 like the plank: the board on the top 8 rows, what carries it below."""
    img = new(48, 16)
    paste(img, slab(look, 48, 8), 0, 0)
    light, mid, dark, deep = _pal(look)
    for x in (8, 38):
        if look == "mine":                                    # a cart's wheels
            rect(img, x - 1, 8, 4, 3, IRON[1]); put(img, x, 9, IRON[2]); put(img, x + 1, 9, IRON[0])
        elif look == "oak":                                   # chain links under the board
            for y in range(8, 12):
                put(img, x + (y % 2), y, IRON[1 if y % 2 else 0])
        elif look == "ice":                                   # icicles
            rect(img, x, 8, 2, 2, mid); put(img, x, 10, light)
        elif look == "crust":                                 # dripping glow
            rect(img, x, 8, 2, 2, dark); put(img, x, 10, GLOW[1])
        else:                                                 # stone or sandstone brackets
            rect(img, x, 8, 2, 3, dark); put(img, x, 8, light)
    one("moving_platform_" + look, 48, 16, [("idle", [(outline(img, OUT), 1000)])],
        {"Idle": state("idle")}, "Idle", pivot=(0.5, 0.25))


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
        moving(look)
    armoured_worm()


if __name__ == "__main__":
    main()
