"""The castles' props and castle 2's boss: the lock tiles, iron-bound stone
blocks with a padlock that bar the way on until the boss is beaten, then crack,
shake and crumble away; and the Grub Knight, a fat armoured grub twice the
worms' length with a spiked helm, a red plume and angry eyes.

  sprites/lock_tile.*       16x16, "idle" (the padlock glints) and "hide"
  anim/lock_tile.anim.json  "TileLock_Idle" (default) and "TileLock_Hide" (plays once)
  sprites/worm_boss.*       32x16, "walk", "idle", "die" (facing right)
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


def worm_boss():
    sheet = Sheet("worm_boss", 32, 16)
    sheet.tag("walk", [(grub(p), 100) for p in (0, 1, 2, 3, 2, 1)])
    sheet.tag("idle", [(grub(0), 500), (grub(0, 1), 300)])
    sheet.tag("die", [(grub(0, 1, True), 90), (grub(0, 2, True), 90), (grub(0, 3, True), 400)])
    sheet.save()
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
