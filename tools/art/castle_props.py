"""The castles' props and castle 2's boss: the lock tiles, iron-bound stone
blocks with a padlock that bar the way on until the boss is beaten, then crack,
shake and crumble away; and the Grub Knight, a fat armoured grub twice the
worms' length with a spiked helm, a red plume and angry eyes.

  sprites/lock_tile.*       16x16, "idle" (the padlock glints) and "hide"
  anim/lock_tile.anim.json  "TileLock_Idle" (default) and "TileLock_Hide" (plays once)
  sprites/worm_boss.*       48x32, "walk", "idle", "die" (facing right; the body is the
                            lower 32x16, over the 28x14 collider, the pivot on its middle)
  anim/worm_boss.anim.json  the worm's states "Worm_Walk", "Worm_Idle", "Worm_Death"
Run: /usr/bin/python3 tools/art/castle_props.py
"""
import random
from pix import hexc, new, put, rect, outline, Sheet, state, write_anim

OUT = hexc("14121e")
STONE = [hexc(c) for c in ("b8b4cc", "8e8aa8", "6e6a8a", "4e4a68")]
MORTAR = hexc("2e2a44")
IRON = [hexc(c) for c in ("c8d0e0", "8a92a6", "4e5668")]
GOLD = [hexc(c) for c in ("fff4a8", "ffd23f", "c8902a")]


def block(glint=False, cracks=0):
    hi, li, mi, dk = STONE
    img = new(16, 16)
    rect(img, 1, 1, 14, 14, mi)
    rect(img, 1, 1, 14, 1, hi)
    rect(img, 1, 1, 1, 14, li)
    rect(img, 1, 14, 14, 1, dk)
    rect(img, 14, 1, 1, 14, dk)
    # iron bands across, riveted
    for y in (3, 11):
        rect(img, 1, y, 14, 2, IRON[1])
        rect(img, 1, y, 14, 1, IRON[0])
        for x in (3, 12):
            put(img, x, y + 1, IRON[2])
    # the padlock in the middle
    rect(img, 6, 5, 4, 2, IRON[1])
    put(img, 6, 5, IRON[0])
    rect(img, 5, 7, 6, 4, GOLD[1])
    rect(img, 5, 7, 6, 1, GOLD[0])
    rect(img, 5, 10, 6, 1, GOLD[2])
    put(img, 8, 8, OUT)
    put(img, 8, 9, OUT)
    if glint:
        put(img, 6, 7, hexc("ffffff"))
        put(img, 10, 5, hexc("ffffff"))
    rnd = random.Random(cracks + 3)
    for _ in range(cracks * 6):  # cracks spread from the lock
        x, y = 8, 8
        for _ in range(3 + cracks):
            x = max(1, min(14, x + rnd.choice((-1, 0, 1))))
            y = max(1, min(14, y + rnd.choice((-1, 1))))
            put(img, x, y, MORTAR)
    return outline_tile(img)


def outline_tile(img):
    for x in range(16):
        put(img, x, 0, OUT)
        put(img, x, 15, OUT)
    for y in range(16):
        put(img, 0, y, OUT)
        put(img, 15, y, OUT)
    return img


def crumble(step):
    """The block breaking up: pieces drift apart and fall, then dust."""
    src = block(cracks=3)
    img = new(16, 16)
    rnd = random.Random(step)
    for py in range(0, 16, 4):
        for px in range(0, 16, 4):
            dx = (px - 6) // 4 * step + rnd.choice((0, 1))
            dy = step * step // 2 + (py // 4) * step // 2
            if rnd.random() < step * 0.18:
                continue
            piece = src.crop((px, py, px + 4, py + 4))
            img.paste(piece, (px + dx, py + dy), piece)
    return img


GRUB = [hexc(c) for c in ("e8d890", "c8a85a", "8a6a3a")]      # the soft body
PLATE = [hexc(c) for c in ("c8d0e0", "8a92a6", "4e5668")]     # armour plates
PLUME = [hexc(c) for c in ("ff7a6a", "e23c3c", "a61e3a")]


def grub(phase, squash=0, dead=False):
    """The Grub Knight crawling right: six armoured segments that hump in a wave."""
    img = new(32, 16)
    segs = 6
    for i in range(segs):
        x = 4 + i * 4 + (phase if i > 0 else 0) // 2
        hump = 0 if dead else int(round(1.2 * (1 + __import__("math").sin(i * 1.1 + phase * 1.5))))
        r = 3 if i < segs - 1 else 4
        cy = 11 - hump + squash
        for dx in range(-r, r + 1):
            for dy in range(-r, r + 1):
                if dx * dx + dy * dy <= r * r + 1 and cy + dy <= 15:
                    top = dy < -r // 2
                    c = (PLATE[0] if dx < 0 else PLATE[1]) if top else (GRUB[1] if dx + dy > -1 else GRUB[0])
                    if dy == r or cy + dy == 15:
                        c = GRUB[2]
                    if top and dx == r - 1:
                        c = PLATE[2]
                    put(img, x + dx, cy + dy, c)
    hx = 4 + (segs - 1) * 4 + phase // 2
    hy = 11 + squash - (0 if dead else int(round(1.2 * (1 + __import__("math").sin((segs - 1) * 1.1 + phase * 1.5)))))
    # the helm with its spike and plume
    rect(img, hx - 3, hy - 5, 6, 2, PLATE[1])
    rect(img, hx - 3, hy - 5, 6, 1, PLATE[0])
    put(img, hx, hy - 6, PLATE[0])
    put(img, hx, hy - 7, PLATE[1])
    for k in range(4):
        put(img, hx - 4 - k, hy - 6 + (k // 2), PLUME[0] if k % 2 else PLUME[1])
        put(img, hx - 4 - k, hy - 5 + (k // 2), PLUME[2])
    if dead:
        for (dx, dy) in ((1, -2), (2, -1), (1, 0), (3, -2), (3, 0)):
            put(img, hx + dx, hy + dy, OUT)
    else:
        put(img, hx + 1, hy - 2, hexc("ffffff"))
        put(img, hx + 2, hy - 2, hexc("e23c3c"))
        put(img, hx + 1, hy - 3, OUT)  # the angry brow
        put(img, hx + 2, hy - 3, OUT)
        put(img, hx + 3, hy - 3, OUT)
        rect(img, hx + 2, hy + 1, 2, 1, OUT)  # a grim mouth
    return outline(img, OUT)


# The Grub Knight as the fight shows it: 48x32 frames whose lower 32x16 is the
# body over its 28x14 collider (the frame's pivot on the body's middle), the
# helm, spike and plume standing above it, so it reads as big as the bunny and
# bright green and steel against the hall's stone and the night.
BW, BH, BODY_TOP = 48, 32, 14
KNIGHT = [hexc(c) for c in ("b4ec7a", "7ccc4e", "4e9a38", "2e6a2a")]  # the grub's green, as in its portrait


def knight(phase, squash=0, dead=False):
    import math
    img = new(BW, BH)
    segs = 6
    x0, base = 9, BODY_TOP + 15  # the tail's end and the body's lowest row
    cx = []
    for i in range(segs):
        x = x0 + i * 5 + (phase if i > 0 else 0) // 2
        hump = 0 if dead else int(round(1.5 * (1 + math.sin(i * 1.1 + phase * 1.5))))
        r = 4 + (i >= 2) + (i == segs - 1)
        # the head rears up off the floor, as a grub looks about
        cy = base - r - hump + squash - (0 if dead or i < segs - 1 else 4)
        cy -= 0 if dead or i != segs - 2 else 1
        cx.append((x, cy, r))
    for x, cy, r in cx:  # soft body: lit top-left, shaded underside
        for dx in range(-r, r + 1):
            for dy in range(-r, r + 1):
                if dx * dx + dy * dy <= r * r + 1 and cy + dy <= base:
                    c = KNIGHT[1]
                    if dx + dy < -r // 2:
                        c = KNIGHT[0]
                    if dy >= r - 1 or cy + dy >= base - 1:
                        c = KNIGHT[3]
                    elif dx + dy > r // 2:
                        c = KNIGHT[2]
                    put(img, x + dx, cy + dy, c)
    for x, cy, r in cx[:-1]:  # a steel plate over each segment, gold-rimmed
        for dx in range(-r + 1, r):
            top = cy - int(math.sqrt(max(0, r * r - dx * dx)))
            for dy in range(0, 3):
                c = IRON[0] if dy == 0 else IRON[1] if dx < r // 2 else IRON[2]
                put(img, x + dx, top + dy, c)
            put(img, x + dx, top + 3, GOLD[1])
    hx, hy, hr = cx[-1]
    # The great helm over the head: steel dome, a gold band, the visor slit with an
    # angry eye, a spike and a tall red plume streaming back.
    for dx in range(-hr - 1, hr + 2):
        for dy in range(-hr - 3, 1):
            if dx * dx + (dy + 1) * (dy + 1) <= (hr + 1) * (hr + 1):
                put(img, hx + dx, hy + dy, IRON[0] if dx < 0 and dy < -hr // 2 else IRON[1] if dx < hr // 2 else IRON[2])
    rect(img, hx - hr - 1, hy, 2 * hr + 3, 1, GOLD[1])
    rect(img, hx - hr, hy + 1, 2 * hr + 1, 1, GOLD[2])
    rect(img, hx, hy - hr - 6, 1, 3, IRON[0])
    put(img, hx, hy - hr - 7, GOLD[0])
    for k in range(12):
        yy = hy - hr - 5 + k // 3 + (0 if dead else (k + phase) // 2 % 2)
        rect(img, hx - 1 - k, yy, 1, 4 - k // 4, PLUME[0] if k % 3 == 0 else PLUME[1])
        put(img, hx - 1 - k, yy + 4 - k // 4, PLUME[2])
    if dead:
        for dx, dy in ((1, -3), (2, -2), (3, -1), (3, -3), (1, -1)):
            put(img, hx + dx, hy + dy, OUT)
    else:
        rect(img, hx, hy - 3, hr + 1, 2, OUT)  # the visor slit
        put(img, hx + 2, hy - 3, hexc("ffffff"))
        put(img, hx + 3, hy - 3, hexc("e23c3c"))
        put(img, hx + 3, hy - 2, hexc("e23c3c"))
        rect(img, hx + 1, hy + 3, 3, 1, OUT)  # a grim mouth under the band
    return outline(img, OUT)


def worm_boss():
    sheet = Sheet("worm_boss", BW, BH)
    sheet.tag("walk", [(knight(p), 100) for p in (0, 1, 2, 3, 2, 1)])
    sheet.tag("idle", [(knight(0), 500), (knight(0, 1), 300)])
    sheet.tag("die", [(knight(0, 1, True), 90), (knight(0, 2, True), 90), (knight(0, 3, True), 400)])
    sheet.save(pivot=(0.5, (BODY_TOP + 8) / BH))
    write_anim("worm_boss", sheet, "Worm_Idle", {
        "Worm_Walk": state("walk"), "Worm_Idle": state("idle"), "Worm_Death": state("die", loop=False)})


def main():
    worm_boss()
    sheet = Sheet("lock_tile", 16, 16)
    sheet.tag("idle", [(block(), 900), (block(glint=True), 150)])
    sheet.tag("hide", [(block(cracks=1), 120), (block(cracks=2), 120), (block(cracks=3), 160),
                       (crumble(1), 100), (crumble(2), 100), (crumble(3), 100), (crumble(4), 100), (new(16, 16), 200)])
    sheet.save()
    write_anim("lock_tile", sheet, "TileLock_Idle", {
        "TileLock_Idle": state("idle"),
        "TileLock_Hide": state("hide", loop=False),
    })


if __name__ == "__main__":
    main()
