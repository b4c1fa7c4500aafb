"""The castles' props: the lock tiles of castle 2, iron-bound stone blocks with
a padlock that bar the way on until the boss is beaten, then crack, shake and
crumble away.

  sprites/lock_tile.*       16x16, "idle" (the padlock glints) and "hide"
  anim/lock_tile.anim.json  "TileLock_Idle" (default) and "TileLock_Hide" (plays once)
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


def main():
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
