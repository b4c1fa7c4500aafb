"""Hazards, devices and enemies: spikes, the kill-zone goo, cannon, fireball,
fire-wheel hub, breakable block, falling platform, push block, spring,
bumper, portal, lever, door, chick cage, worm and wall crawler (the moving
blocks and platforms are device_looks.py's, drawn at every size).

They share one device palette (metal, wood, danger red, slime green) so a
hazard reads the same in every world; light comes from the top left.
Run: /usr/bin/python3 tools/art/devices.py
"""
import math
from PIL import Image
from pix import hexc, new, put, rect, sprite, outline, Sheet, state, write_anim, paste

OUT = hexc("2b1b2a")
WHITE = hexc("ffffff")
C = {
    # metal
    "m": hexc("e4e9f2"), "M": hexc("a7b0c2"), "n": hexc("6e7891"), "N": hexc("464e66"),
    # wood
    "w": hexc("e0a86a"), "W": hexc("b8753f"), "v": hexc("8a5230"), "V": hexc("5e3420"),
    # danger
    "r": hexc("ff7a6a"), "R": hexc("e23c3c"), "q": hexc("a61e3a"),
    "o": hexc("ffb23f"), "y": hexc("fff4a8"), "Y": hexc("ffd23f"),
    # slime / enemy greens and violets
    "g": hexc("a8e46c"), "G": hexc("5cbf45"), "h": hexc("2f8a3a"),
    "p": hexc("d9a6ff"), "P": hexc("9a5ce0"), "u": hexc("5a2f9a"),
    "b": hexc("9cf6ff"), "B": hexc("4aa3ff"), "c": hexc("2a5fc8"),
    "E": hexc("2b1b2a"), "X": WHITE, "k": hexc("ffc2d0"),
}


def bevel(img, x, y, w, h, light, mid, dark):
    """A block lit from the top left: light top/left rim, dark bottom/right."""
    rect(img, x, y, w, h, mid)
    rect(img, x, y, w, 1, light)
    rect(img, x, y, 1, h, light)
    rect(img, x, y + h - 1, w, 1, dark)
    rect(img, x + w - 1, y, 1, h, dark)


def one(name, w, h, frames, states, default, pivot=(0.5, 0.5)):
    """frames: list of (tag, [(img, ms)...]); states: name -> state dict."""
    sh = Sheet(name, w, h)
    for tag, fr in frames:
        sh.tag(tag, fr)
    sh.save(pivot=pivot)
    write_anim(name, sh, default, states)
    return sh


# ---- spikes and kill zone ----------------------------------------------------

def spikes():
    img = new(16, 16)
    for k in range(4):  # four steel teeth pointing up, standing on a base
        x0 = k * 4
        for j in range(6):
            for i in range(j // 3, 4 - (j + 1) // 3):
                pass
        for row in range(7):
            half = (row + 1) // 2
            for i in range(2 - half, 2 + half):
                c = C["m"] if i < 2 else C["M"]
                put(img, x0 + i, 8 + row, c)
        put(img, x0 + 1, 8, C["X"])
    rect(img, 0, 14, 16, 2, C["n"])
    rect(img, 0, 14, 16, 1, C["M"])
    img = outline(img, OUT)
    # the collider is the lower half; the object's centre is the tile's centre
    one("spikes", 16, 16, [("idle", [(img, 1000)])], {"Idle": state("idle")}, "Idle")


def killzone():
    """Bubbling bramble goo for pits; tiles seamlessly left to right."""
    fr = []
    for f in range(4):
        img = new(16, 16)
        for x in range(16):
            top = 5 + int(round(1.2 * math.sin((x + f * 4) * math.pi / 8)))
            for y in range(top, 16):
                c = C["P"] if y > top + 1 else C["p"]
                if y > 11:
                    c = C["u"]
                put(img, x, y, c)
        for bx, by in ((3, 9), (11, 12), (7, 13)):
            yy = by - f
            if yy > 6:
                put(img, (bx + f) % 16, yy, C["p"])
        # thorns poking out of the goo
        for tx in (2, 9):
            put(img, tx, 4, C["q"]); put(img, tx + 1, 3, C["q"]); put(img, tx + 1, 4, C["R"])
        fr.append((img, 160))
    one("killzone", 16, 16, [("bubble", fr)], {"Idle": state("bubble")}, "Idle")


# ---- cannon and fireballs ------------------------------------------------------

def cannon_frame(recoil=0, flash=False):
    """Faces right; the muzzle is 6-8 px right of the foot's centre and
    11 px above the ground, where the fireballs appear."""
    img = new(16, 16)
    # wooden carriage
    bevel(img, 3, 11, 9, 4, C["w"], C["W"], C["v"])
    rect(img, 2, 15, 11, 1, C["V"])
    # barrel, pulled back on recoil
    x0 = 2 - recoil
    bevel(img, x0, 6, 11, 6, C["M"], C["n"], C["N"])
    rect(img, x0 + 1, 7, 8, 1, C["m"])
    bevel(img, x0 + 11, 5, 2, 8, C["m"], C["M"], C["N"])
    put(img, x0 + 12, 8, C["E"]); put(img, x0 + 12, 9, C["E"])
    # a wheel
    for dx, dy in ((0, 0), (1, 0), (0, 1), (1, 1), (-1, 0), (2, 1), (0, -1), (1, 2)):
        put(img, 6 + dx, 12 + dy, C["v"])
    put(img, 6, 12, C["w"])
    img = outline(img, OUT)
    if flash:
        for dx, dy in ((0, 0), (1, -1), (1, 1), (2, 0), (0, -2), (0, 2)):
            put(img, min(15, 14 + dx - recoil), 8 + dy, C["y"] if dx < 2 else C["o"])
    return img


def cannon():
    idle_r = [(cannon_frame(), 1000)]
    shoot_r = [(cannon_frame(0), 40), (cannon_frame(1, True), 60), (cannon_frame(2, True), 60),
               (cannon_frame(1), 80), (cannon_frame(0), 80)]
    mirror = lambda fr: [(f.transpose(Image.FLIP_LEFT_RIGHT), ms) for f, ms in fr]
    frames = [("left_idle", idle_r), ("left_shoot", shoot_r),
              ("right_idle", mirror(idle_r)), ("right_shoot", mirror(shoot_r))]
    # "cannon_left_shoot" is the cannon set on the left that fires to the right
    states = {
        "cannon_left_idle": state("left_idle"),
        "cannon_left_shoot": state("left_shoot", loop=False, next="cannon_left_idle"),
        "cannon_right_idle": state("right_idle"),
        "cannon_right_shoot": state("right_shoot", loop=False, next="cannon_right_idle"),
    }
    sh = one("cannon", 16, 16, frames, states, "cannon_left_idle", pivot=(0.5, 1.0))
    # same sheet, starting already turned left, for cannons that fire to the left
    write_anim("cannon_right", sh, "cannon_right_idle", states)


def fireball():
    fr = []
    for f in range(4):
        img = new(16, 16)
        # flame tail streaming behind (to the left when flying right)
        for i in range(6):
            r = 3 - i // 2
            cx = 8 - i
            cy = 8 + int(round(math.sin(f * 1.6 + i) * (i / 3)))
            for dx in range(-r, r + 1):
                for dy in range(-r, r + 1):
                    if dx * dx + dy * dy <= r * r:
                        put(img, cx + dx, cy + dy, C["R"] if i > 2 else C["o"])
        for dx in range(-3, 4):
            for dy in range(-3, 4):
                if dx * dx + dy * dy <= 10:
                    put(img, 9 + dx, 8 + dy, C["o"] if dx + dy > 0 else C["Y"])
        put(img, 8, 7, C["y"]); put(img, 9, 7, C["y"]); put(img, 8, 6, C["y"])
        fr.append((outline(img, C["q"]), 70))
    one("fireball", 16, 16, [("burn", fr)], {"Idle": state("burn")}, "Idle")


def fire_wheel_hub():
    img = new(16, 16)
    for dx in range(-5, 6):
        for dy in range(-5, 6):
            d = dx * dx + dy * dy
            if d <= 28:
                put(img, 8 + dx, 8 + dy, C["M"] if dx + dy < 0 else C["n"])
            if d <= 6:
                put(img, 8 + dx, 8 + dy, C["N"])
    put(img, 6, 5, C["m"]); put(img, 5, 6, C["m"])
    for dx, dy in ((-3, 0), (3, 0), (0, -3), (0, 3)):
        put(img, 8 + dx, 8 + dy, C["N"])
    put(img, 8, 8, C["R"])
    one("fire_wheel", 16, 16, [("idle", [(outline(img, OUT), 1000)])], {"Idle": state("idle")}, "Idle")


# ---- blocks and platforms ----------------------------------------------------------

def breakable_block():
    img = new(16, 16)
    bevel(img, 0, 0, 16, 16, C["w"], C["W"], C["v"])
    # brick courses with cracks, so it reads as "can break"
    for y in (5, 10):
        rect(img, 1, y, 14, 1, C["v"])
    for x, y0 in ((7, 1), (4, 6), (11, 6), (8, 11)):
        rect(img, x, y0, 1, 4, C["v"])
    for x, y in ((12, 2), (13, 3), (12, 4), (3, 12), (4, 13)):
        put(img, x, y, C["V"])
    block = outline(img, OUT)
    pieces = []
    for step in range(4):
        f = new(16, 16)
        for i, (px, py, vx) in enumerate(((3, 3, -1), (11, 3, 1), (3, 11, -1), (11, 11, 1))):
            x = px + vx * step * 2
            y = py + step * step - 2 * step
            rect(f, x - 2, y - 2, 4, 4, C["W"])
            put(f, x - 2, y - 2, C["w"])
        pieces.append((outline(f, OUT), 70))
    pieces.append((new(16, 16), 100))
    one("breakable_block", 16, 16, [("idle", [(block, 1000)]), ("break", pieces)],
        {"Idle": state("idle"), "Break": state("break", loop=False)}, "Idle")


def plank(w, h, cracks=0, dy=None):
    img = new(w, h)
    bevel(img, 0, 0, w, h, C["w"], C["W"], C["v"])
    for x in range(6, w - 2, 8):
        rect(img, x, 1, 1, h - 2, C["v"])
    for k in range(cracks):
        x = 4 + k * 9
        put(img, x, 2, C["V"]); put(img, x + 1, 3, C["V"]); put(img, x, 4, C["V"])
    return outline(img, OUT)


def falling_platform():
    idle = plank(32, 10)
    frames_idle = [(_cell(idle, 32, 16, 0, 0), 1000)]
    shake = []
    for k, dx in enumerate((1, -1, 1, -1, 0)):
        shake.append((_cell(plank(32, 10, cracks=min(3, k)), 32, 16, dx, 0), 50))
    fall = []
    for k in range(4):
        f = new(32, 16)
        left = plank(15, 10, 1)
        right = plank(15, 10, 1)
        paste(f, left, 0 - k, 2 * k)
        paste(f, right, 17 + k, 2 * k + 1)
        fall.append((f, 70))
    fall.append((new(32, 16), 100))
    one("falling_platform", 32, 16, [("idle", frames_idle), ("fall", shake + fall)],
        {"Idle": state("idle"), "Fall": state("fall", loop=False)}, "Idle", pivot=(0.5, 5 / 16))


def _cell(img, w, h, dx, dy):
    c = new(w, h)
    paste(c, img, dx, dy) if dx >= 0 else paste(c, img.crop((-dx, 0, img.size[0], img.size[1])), 0, dy)
    return c


def push_block():
    img = new(16, 16)
    bevel(img, 0, 0, 16, 16, C["w"], C["W"], C["v"])
    rect(img, 2, 2, 12, 12, C["W"])
    for i in range(12):  # crate brace
        put(img, 2 + i, 2 + i, C["v"]); put(img, 3 + i if i < 11 else 13, 2 + i, C["w"])
    for x in (1, 14):
        for y in (1, 14):
            put(img, x, y, C["M"])
    one("push_block", 16, 16, [("idle", [(outline(img, OUT), 1000)])], {"Idle": state("idle")}, "Idle")


# ---- spring, bumper, portal, lever, door ---------------------------------------------

def spring_frame(h):
    """h = height of the coil (0..6); the pad sits on top of it."""
    img = new(16, 16)
    bevel(img, 2, 13, 12, 3, C["M"], C["n"], C["N"])
    top = 13 - h
    for y in range(top, 13):
        x0 = 4 if (y - top) % 2 == 0 else 5
        rect(img, x0, y, 7, 1, C["m"] if (y - top) % 2 == 0 else C["M"])
    bevel(img, 1, top - 3, 14, 3, C["r"], C["R"], C["q"])
    put(img, 3, top - 2, C["X"])
    return outline(img, OUT)


def spring():
    one("spring", 16, 16,
        [("idle", [(spring_frame(4), 1000)]),
         ("hit", [(spring_frame(1), 50), (spring_frame(7), 60), (spring_frame(6), 60), (spring_frame(3), 60),
                  (spring_frame(5), 60), (spring_frame(4), 60)])],
        {"Idle": state("idle"), "SpringHit": state("hit", loop=False, next="Idle")}, "Idle", pivot=(0.5, 1.0))


def bumper_frame(r, flash=False):
    img = new(24, 24)
    for dx in range(-r, r + 1):
        for dy in range(-r, r + 1):
            d = dx * dx + dy * dy
            if d <= r * r + r * 0.8:
                c = C["R"] if dx + dy > -r * 0.6 else C["r"]
                if d > (r - 2) * (r - 2) + r:
                    c = C["q"] if dx + dy > 0 else C["r"]
                if flash:
                    c = C["y"] if d < (r - 2) ** 2 else C["Y"]
                put(img, 12 + dx, 12 + dy, c)
    for dx, dy in ((-2, -4), (-3, -3), (-4, -2)):
        put(img, 12 + dx * r // 7, 12 + dy * r // 7, C["X"])
    for dx in (-1, 0, 1):  # a star on the face
        put(img, 12 + dx, 12, C["Y"] if not flash else C["o"])
        put(img, 12, 12 + dx, C["Y"] if not flash else C["o"])
    return outline(img, OUT)


def bumper():
    one("bumper", 24, 24,
        [("idle", [(bumper_frame(8), 1000)]),
         ("hit", [(bumper_frame(10, True), 50), (bumper_frame(9, True), 60), (bumper_frame(7), 60),
                  (bumper_frame(9), 60), (bumper_frame(8), 60)])],
        {"Idle": state("idle"), "Bumper_hit": state("hit", loop=False, next="Idle")}, "Idle")


def portal_frame(phase, size=1.0, flash=False):
    img = new(16, 32)
    cx, cy = 7.5, 15.5
    for y in range(32):
        for x in range(16):
            ex = (x - cx) / (6.5 * size)
            ey = (y - cy) / (14.5 * size)
            d = ex * ex + ey * ey
            if d <= 1:
                ring = (math.sqrt(d) * 4 + phase) % 1
                c = C["P"] if ring < 0.5 else C["p"]
                if d > 0.72:
                    c = C["u"]
                if d < 0.12:
                    c = C["b"]
                if flash:
                    c = WHITE if d < 0.5 else C["p"]
                put(img, x, y, c)
    return outline(img, OUT)


def portal():
    idle = [(portal_frame(k / 4), 100) for k in range(4)]
    pin = [(portal_frame(0, 1.0, True), 60), (portal_frame(0.25, 0.7), 60), (portal_frame(0.5, 0.5), 60),
           (portal_frame(0.75, 0.8), 60), (portal_frame(0, 1.0), 60)]
    pout = [(portal_frame(0, 0.5), 50), (portal_frame(0.25, 0.8, True), 60), (portal_frame(0.5, 1.0, True), 60),
            (portal_frame(0.75, 1.0), 60)]
    one("portal", 16, 32, [("idle", idle), ("in", pin), ("out", pout)],
        {"Portal_idle": state("idle"), "Portal_in": state("in", loop=False, next="Portal_idle"),
         "Portal_out": state("out", loop=False, next="Portal_idle")}, "Portal_idle", pivot=(0.5, 0.5))


def lever_frame(angle):
    """angle in degrees from upright; negative leans left."""
    img = new(16, 16)
    a = math.radians(angle)
    for t in range(9):
        x = 8 + int(round(math.sin(a) * t))
        y = 13 - int(round(math.cos(a) * t))
        put(img, x, y, C["M"]); put(img, x + 1, y, C["n"])
    kx = 8 + int(round(math.sin(a) * 9))
    ky = 13 - int(round(math.cos(a) * 9))
    for dx, dy in ((0, 0), (1, 0), (0, -1), (1, -1), (-1, 0), (0, 1), (1, 1), (2, 0)):
        put(img, kx + dx, ky + dy, C["R"] if dx + dy > 0 else C["r"])
    bevel(img, 3, 12, 10, 4, C["w"], C["W"], C["v"])
    return outline(img, OUT)


def lever():
    one("lever", 16, 16,
        [("to_left", [(lever_frame(a), 50) for a in (30, 0, -30, -40, -35)]),
         ("to_right", [(lever_frame(a), 50) for a in (-30, 0, 30, 40, 35)])],
        {"Lever_left": state("to_left", loop=False), "Lever_right": state("to_right", loop=False)},
        "Lever_left", pivot=(0.5, 1.0))


def door_frame(open_):
    img = new(16, 32)
    # stone arch
    for y in range(32):
        for x in range(16):
            inside = (x - 7.5) ** 2 / 64 + max(0, 8 - y) ** 2 / 64 <= 1
            if inside:
                put(img, x, y, C["n"] if (x + y // 4) % 5 else C["N"])
    for y in range(3, 32):
        for x in range(2, 14):
            if (x - 7.5) ** 2 / 30 + max(0, 9 - y) ** 2 / 42 <= 1:
                if open_:
                    put(img, x, y, hexc("1d1626"))
                else:
                    c = C["W"] if (x - 2) % 4 else C["v"]
                    if x == 2:
                        c = C["w"]
                    put(img, x, y, c)
    if not open_:
        for x in range(3, 13):
            put(img, x, 12, C["N"]); put(img, x, 24, C["N"])
        put(img, 11, 18, C["Y"]); put(img, 11, 19, C["o"])
    else:
        for y in range(6, 32):  # the door swung inwards, seen edge-on
            put(img, 3, y, C["v"])
        put(img, 8, 20, C["Y"]); put(img, 9, 19, C["y"])  # a glint of light beyond
    return outline(img, OUT)


def door():
    one("door", 16, 32, [("closed", [(door_frame(False), 1000)]), ("open", [(door_frame(True), 1000)])],
        {"Door_closed": state("closed"), "Door_open": state("open")}, "Door_closed", pivot=(0.5, 1.0))


# ---- cage and the chick --------------------------------------------------------------

CHICK = """
...YYY..
..YYYYY.
.YYYEYYo
.YYYYYoo
YYYYYYY.
yYYYYYY.
.yYYYYy.
..o..o..
"""


def chick(flap=0):
    pal = {"Y": C["Y"], "y": C["o"], "E": C["E"], "o": hexc("ff8a3d")}
    img = sprite(CHICK, pal)
    if flap:
        put(img, 0, 3, C["y"]); put(img, 0, 2, C["y"])
    return outline(img, OUT)


def cage_frame(chick_img, bars=True, broken=0, dy=0):
    img = new(32, 32)
    if chick_img is not None:
        paste(img, chick_img, 11, 17 + dy)
    if bars:
        bevel(img, 5, 28, 22, 4, C["W"], C["v"], C["V"])  # wooden base
        for x in range(7, 26, 4):
            off = broken * (1 if x > 16 else -1) * ((x - 16) // 4)
            for y in range(8, 28):
                put(img, x + off, y + broken * abs(x - 16) // 6, C["M"])
        rect(img, 6, 7, 20, 2, C["n"])
        rect(img, 6, 7, 20, 1, C["M"])
        for x, y in ((15, 4), (16, 4), (15, 5), (16, 5), (15, 6), (16, 6)):  # hanging ring
            put(img, x, y, C["n"])
        put(img, 14, 3, C["n"]); put(img, 17, 3, C["n"]); put(img, 15, 2, C["n"]); put(img, 16, 2, C["n"])
    return outline(img, OUT)


def cage():
    idle = [(cage_frame(chick(), dy=0), 300), (cage_frame(chick(1), dy=-1), 300)]
    brake = [(cage_frame(chick(1), True, 1, -1), 60), (cage_frame(chick(1), True, 2, -3), 60)]
    for k in range(5):  # the cage falls apart, the chick flutters up and away
        img = new(32, 32)
        base = new(32, 32)
        bevel(base, 5, 28, 22, 4, C["W"], C["v"], C["V"])
        for i, x in enumerate((3, 9, 22, 28)):
            for t in range(5):
                put(base, x + (i - 1.5) * k // 1 + (t if i % 2 else -t) // 3, 20 + k * 2 - t + (k * k) // 3, C["M"])
        img = outline(base, OUT)
        if k < 4:
            paste(img, chick(k % 2), 11 + k, 14 - k * 4)
        brake.append((img, 80))
    broken = new(32, 32)
    bevel(broken, 5, 28, 22, 4, C["W"], C["v"], C["V"])
    brake.append((outline(broken, OUT), 200))
    one("cage", 32, 32, [("idle", idle), ("brake", brake)],
        {"lvl_cage_idle": state("idle"), "lvl_cage_brake": state("brake", loop=False)},
        "lvl_cage_idle", pivot=(0.5, 1.0))
    sh = Sheet("chick", 16, 16)
    sh.tag("idle", [(_cell(chick(0), 16, 16, 4, 5), 300), (_cell(chick(1), 16, 16, 4, 4), 300)])
    sh.save(pivot=(0.5, 0.5))
    # The story's chicks hop (the idle frames, quicker) while they walk on the ground.
    write_anim("chick", sh, "Idle", {"Idle": state("idle"), "Hop": state("idle", speed=3.0)},
               params={"fly": "bool"}, transitions=[
                   {"from": "Idle", "to": "Hop", "when": [{"param": "fly", "value": False}]},
                   {"from": "Hop", "to": "Idle", "when": [{"param": "fly", "value": True}]},
               ])


# ---- enemies ----------------------------------------------------------------------------

def worm_frame(phase, squash=0, dead=False):
    """A green worm crawling right, 16x16, resting on the bottom row."""
    img = new(16, 16)
    segs = 5
    for i in range(segs):
        x = 3 + i * 2 + (phase if i > 0 else 0)
        hump = int(round(1.5 * (1 + math.sin(i * 1.3 + phase * 1.6)))) if not dead else 0
        r = 2 if i < segs - 1 else 3
        cy = 12 - hump + squash
        for dx in range(-r, r + 1):
            for dy in range(-r, r + 1):
                if dx * dx + dy * dy <= r * r + 1 and cy + dy <= 15:
                    c = C["G"] if dx + dy > -1 else C["g"]
                    if dy == r or cy + dy == 15:
                        c = C["h"]
                    put(img, x + dx, cy + dy, c)
    hx = 3 + (segs - 1) * 2 + phase
    hy = 12 + squash - (0 if dead else int(round(1.5 * (1 + math.sin((segs - 1) * 1.3 + phase * 1.6)))))
    if dead:
        put(img, hx, hy - 1, C["E"]); put(img, hx + 1, hy, C["E"]); put(img, hx + 1, hy - 2, C["E"])
        put(img, hx - 1, hy, C["E"])
    else:
        put(img, hx + 1, hy - 1, C["X"]); put(img, hx + 1, hy, C["E"])
        put(img, hx + 2, hy + 1, C["k"])
    return outline(img, OUT)


def worm():
    walk = [(worm_frame(p), 110) for p in (0, 1, 2, 1)]
    idle = [(worm_frame(0), 500), (worm_frame(0, 1), 300)]
    die = [(worm_frame(0, 1, True), 80), (worm_frame(0, 2, True), 80), (worm_frame(0, 3, True), 300)]
    # faces right; the game mirrors it by its facing
    one("worm", 16, 16, [("walk", walk), ("idle", idle), ("die", die)],
        {"Worm_Walk": state("walk"), "Worm_Idle": state("idle"), "Worm_Death": state("die", loop=False)},
        "Worm_Idle", pivot=(0.5, 0.5))


def crawler_frame(step, dead=False):
    """A violet spiky beetle seen from the side, feet on the bottom row.
    The game turns it to whichever surface it clings to."""
    img = new(16, 16)
    for dx in range(-6, 7):
        for dy in range(-5, 1):
            if dx * dx / 40 + dy * dy / 25 <= 1:
                c = C["P"] if dx + dy * 1.5 > -3 else C["p"]
                if dy == 0:
                    c = C["u"]
                put(img, 8 + dx, 12 + dy, c)
    for k, x in enumerate((4, 8, 12)):  # spikes on the shell
        put(img, x, 6, C["m"]); put(img, x, 5, C["X"])
    for k, x in enumerate((4, 7, 10, 13)):
        off = (step + k) % 2 if not dead else 0
        put(img, x - off, 13, C["u"]); put(img, x - off, 14, C["u"])
        put(img, x - off + (1 if k % 2 else -1), 15, C["u"])
    if dead:
        put(img, 12, 9, C["E"]); put(img, 14, 9, C["E"]); put(img, 13, 10, C["E"])
        put(img, 12, 11, C["E"]); put(img, 14, 11, C["E"])
    else:
        put(img, 13, 9, C["X"]); put(img, 13, 10, C["E"]); put(img, 14, 10, C["E"])
    img = outline(img, OUT)
    if dead:
        img = img.transpose(Image.FLIP_TOP_BOTTOM)
    return img


def wall_crawler():
    walk = [(crawler_frame(s), 90) for s in range(2)]
    idle = [(crawler_frame(0), 1000)]
    die = [(crawler_frame(0, True), 400)]
    # the crawler's code asks for the current state by the names "Normal" and "Death"
    one("wall_crawler", 16, 16, [("walk", walk), ("idle", idle), ("die", die)],
        {"Normal": state("walk"), "Idle": state("idle"), "Death": state("die", loop=False)},
        "Normal", pivot=(0.5, 0.5))


def main():
    spikes()
    killzone()
    cannon()
    fireball()
    fire_wheel_hub()
    breakable_block()
    falling_platform()
    push_block()
    spring()
    bumper()
    portal()
    lever()
    door()
    cage()
    worm()
    wall_crawler()


if __name__ == "__main__":
    main()
