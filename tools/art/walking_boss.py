"""King Corvus on foot, the lava castle's boss: the crow king himself, three
bunnies tall, in his gold crown, a red royal cloak over an iron breastplate,
striding on long scaly legs with hooked talons. He faces right; the game
mirrors him when he walks left. His body fills the 40 x 40 box the game gives
him (feet on the frame's row 43), the crown's points stand above it.

  sprites/walking_boss.*       48x48, "idle" (breathing, a blink), "walk" (a
                               six-frame stride), "hurt" (a flash and a recoil),
                               "die" (he topples and his crown rolls off)
  anim/walking_boss.anim.json  "Idle", "Walk", "Hurt" and "Die" (plays once)
Run: /usr/bin/python3 tools/art/walking_boss.py
"""
import math
from pix import hexc, new, put, rect, disc, outline, Sheet, state, write_anim

W, H = 48, 56
FEET = 47                       # the last row of the talons: the box's bottom edge (centre + 20)
OUT = hexc("120e1e")
CROW = [hexc(c) for c in ("54486e", "3a3050", "241c30", "17121f")]   # feathers, light to dark
IRON = [hexc(c) for c in ("c8d0e0", "8a92a6", "5a6278")]
GOLD = [hexc(c) for c in ("fff4a8", "ffd23f", "c8902a")]
CLOAK = [hexc(c) for c in ("d0506a", "a0304a", "6a1a34")]
ERMINE = [hexc("f4eee0"), hexc("c8c0b0")]
BEAK = [hexc("f2c46a"), hexc("c8903e"), hexc("7a4a1a")]
LEG = [hexc("e0a040"), hexc("a0702a")]
EYE = hexc("ff4a3a")
WHITE = hexc("ffffff")


def ellipse(img, cx, cy, rx, ry, c, shade=None):
    """A filled ellipse; with `shade` the lower right third is drawn darker."""
    for y in range(-ry, ry + 1):
        for x in range(-rx, rx + 1):
            if (x / (rx + 0.5)) ** 2 + (y / (ry + 0.5)) ** 2 <= 1:
                dark = shade is not None and x * 0.6 + y > ry * 0.45
                put(img, cx + x, cy + y, shade if dark else c)


def leg(img, hip_x, hip_y, foot_x, lift):
    """A long bird's leg from the hip to a foot `lift` pixels off the ground, talons forward."""
    fy = FEET - lift
    knee_x, knee_y = (hip_x + foot_x) // 2 - 2, (hip_y + fy) // 2
    for a, b in (((hip_x, hip_y), (knee_x, knee_y)), ((knee_x, knee_y), (foot_x, fy - 1))):
        n = max(abs(b[0] - a[0]), abs(b[1] - a[1]), 1)
        for i in range(n + 1):
            x = round(a[0] + (b[0] - a[0]) * i / n)
            y = round(a[1] + (b[1] - a[1]) * i / n)
            rect(img, x, y, 2, 1, LEG[0])
            put(img, x + 1, y, LEG[1])
    # the foot: three talons forward, one back, dark hooked tips
    rect(img, foot_x - 2, fy, 8, 1, LEG[0])
    for tx in (foot_x + 5, foot_x + 2):
        put(img, tx + 1, fy, OUT)
    put(img, foot_x - 3, fy, OUT)


def cloak(img, cx, top, sway):
    """The royal cloak hanging from the shoulders behind him, ermine along its hem."""
    for y in range(top, FEET - 5):
        depth = y - top
        left = cx - 10 - depth // 3 - (sway if depth > 8 else 0)
        right = cx + 2
        for x in range(left, right):
            c = CLOAK[1] if x > left + 2 else CLOAK[2]
            if x == left + 3 and depth % 4 < 2:
                c = CLOAK[0]
            put(img, x, y, c)
    hem = FEET - 5
    left = cx - 10 - (hem - top) // 3 - sway
    rect(img, left, hem, cx + 2 - left, 2, ERMINE[0])
    for x in range(left + 1, cx + 2, 3):
        put(img, x, hem + 1, OUT)


def crown(img, cx, top, tilt=0):
    """Five gold points, a band with a ruby, a glint on the left point."""
    rect(img, cx - 8, top + 4, 17, 4, GOLD[1])
    rect(img, cx - 8, top + 7, 17, 1, GOLD[2])
    for k in range(5):
        x = cx - 8 + k * 4
        h = 4 + (1 if k == 2 else 0)
        rect(img, x, top + 4 - h + (tilt * k) // 4, 1, h, GOLD[1])
        put(img, x, top + 4 - h + (tilt * k) // 4, GOLD[0])
    rect(img, cx - 1, top + 5, 3, 2, hexc("e23c3c"))
    put(img, cx - 1, top + 5, hexc("ff9a9a"))
    put(img, cx - 7, top + 5, GOLD[0])


def king(phase=0.0, bob=0, stride=(0, 0, 0, 0), blink=False, hurt=False, sway=0, crowned=True):
    """The king standing or striding. stride = (back foot x offset, its lift, front foot x offset, its lift)."""
    img = new(W, H)
    cx = 24
    body_y = FEET - 19 + bob
    cloak(img, cx - 2, body_y - 8, sway)
    # the legs under the body: back leg first, darker
    bx, blift, fx, flift = stride
    leg(img, cx - 4, body_y + 10, cx - 6 + bx, blift)
    leg(img, cx + 3, body_y + 10, cx + 1 + fx, flift)
    # body: a great round chest of feathers, the iron breastplate over it
    ellipse(img, cx, body_y, 12, 12, CROW[1], CROW[2])
    for k in range(5):  # feather scallops down the back
        put(img, cx - 10 + k, body_y - 6 + k * 3, CROW[0])
        put(img, cx - 9 + k, body_y - 5 + k * 3, CROW[0])
    ellipse(img, cx + 3, body_y + 2, 7, 8, IRON[1], IRON[2])
    rect(img, cx - 1, body_y - 5, 6, 1, IRON[0])
    for y in (body_y - 2, body_y + 3):
        put(img, cx + 1, y, IRON[0])
        put(img, cx + 7, y, IRON[2])
    rect(img, cx + 3, body_y - 2, 1, 6, GOLD[1])   # a gold cross on the plate
    rect(img, cx + 1, body_y, 5, 1, GOLD[1])
    # the wing folded at his side, raised a little in the stride
    wing_y = body_y - 3 + int(round(math.sin(phase) * 1.2))
    for k in range(4):
        rect(img, cx - 9 + k, wing_y + k * 3, 9 - k, 3, CROW[0] if k % 2 == 0 else CROW[1])
    rect(img, cx - 6, wing_y + 11, 5, 2, CROW[2])
    # head: big, forward, with the crown on top
    hx, hy = cx + 7, body_y - 14
    ellipse(img, hx, hy, 8, 7, CROW[1], CROW[2])
    put(img, hx - 4, hy - 4, CROW[0])
    put(img, hx - 3, hy - 5, CROW[0])
    # the beak, long and hooked, slightly open
    rect(img, hx + 6, hy - 1, 9, 3, BEAK[0])
    rect(img, hx + 6, hy + 2, 7, 2, BEAK[1])
    put(img, hx + 15, hy, BEAK[1])
    put(img, hx + 15, hy + 1, BEAK[2])
    rect(img, hx + 6, hy + 1, 8, 1, BEAK[2] if not hurt else CROW[3])
    # the eye: red and furious under a heavy brow, shut in a blink, screwed up when hurt
    if hurt:
        for d in range(3):
            put(img, hx + 1 + d, hy - 3 + d, OUT)
            put(img, hx + 3 - d, hy - 3 + d, OUT)
    elif blink:
        rect(img, hx + 1, hy - 2, 4, 1, OUT)
    else:
        rect(img, hx + 1, hy - 3, 4, 3, EYE)
        put(img, hx + 3, hy - 2, OUT)
        put(img, hx + 1, hy - 3, WHITE)
    rect(img, hx, hy - 5, 6, 1, OUT)                 # the brow, slanting down to the beak
    put(img, hx + 5, hy - 4, OUT)
    if crowned:
        crown(img, hx - 1, hy - 13)
    img = outline(img, OUT)
    if hurt:  # the flash of a stomp: the lit side washed pale
        px = img.load()
        for y in range(H):
            for x in range(W):
                r, g, b, a = px[x, y]
                if a and (r, g, b, a) != OUT:
                    px[x, y] = ((r + 255) // 2, (g + 235) // 2, (b + 235) // 2, a)
    return img


def shifted(img, dx, dy):
    out = new(W, H)
    out.paste(img, (dx, dy), img)
    return out


def feathers(img, step):
    """Loose feathers flying off a stomped king."""
    for k, (x, y) in enumerate(((10, 8), (36, 4), (6, 20), (40, 16))):
        fx, fy = x + (k - 1.5) * step, y - step * 2 + step * step // 2
        rect(img, int(fx), int(fy), 3, 1, CROW[0])
        put(img, int(fx) + 1, int(fy) + 1, OUT)
    return img


def on_floor(img, x_centre=24):
    """The picture moved so that its lowest pixel stands on the feet's row, centred at x_centre."""
    box = img.getbbox()
    out = new(W, H)
    if box:
        out.paste(img, (x_centre - (box[0] + box[2]) // 2, FEET + 1 - box[3]), img)
    return out


def fallen(step):
    """He topples over onto his back, talons up, and the crown rolls off ahead of him."""
    angle = (0, 25, 55, 85, 90)[step]
    base = king(hurt=step == 0, blink=step > 0, stride=(2, 0, -2, 0), bob=min(step, 2), crowned=step == 0)
    body = on_floor(base.rotate(angle, center=(24, 30), resample=0), 20 - step)
    if step == 0:
        return body
    src = new(W, H)
    crown(src, 10, 1)
    piece = outline(src, OUT).crop((0, 0, 20, 10)).rotate(-step * 45, expand=True, resample=0)
    box = piece.getbbox()
    px = min(W - box[2], 22 + step * 5)
    py = (FEET - 34 + step * 8) if step < 3 else FEET + 1 - box[3]
    body.paste(piece, (px, py), piece)
    return body


def main():
    sheet = Sheet("walking_boss", W, H)
    sheet.tag("idle", [(king(bob=0), 420), (king(bob=1), 300), (king(bob=1, blink=True), 120), (king(bob=0), 300)])
    strides = [(-4, 0, 5, 3), (-2, 0, 4, 1), (1, 0, 1, 0), (4, 3, -3, 0), (3, 1, -2, 0), (0, 0, 0, 0)]
    sheet.tag("walk", [(king(phase=i * math.pi / 3, bob=(1 if i in (2, 5) else 0), stride=s, sway=(i % 3) - 1), 95)
                       for i, s in enumerate(strides)])
    sheet.tag("hurt", [(feathers(shifted(king(hurt=True, bob=1), -2, 0), 1), 80),
                       (feathers(shifted(king(hurt=True, bob=2), -1, 0), 2), 80),
                       (feathers(king(hurt=False, blink=True, bob=1), 3), 140)])
    sheet.tag("die", [(fallen(s), d) for s, d in ((0, 160), (1, 110), (2, 110), (3, 140), (4, 1200))])
    sheet.save()
    write_anim("walking_boss", sheet, "Idle", {
        "Idle": state("idle"), "Walk": state("walk"), "Hurt": state("hurt", loop=False),
        "Die": state("die", loop=False)})


if __name__ == "__main__":
    main()
