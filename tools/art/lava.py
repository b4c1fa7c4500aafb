"""The last castle's rising lava: a 32x32 tile of molten rock, a bright
bubbling crust on top that rolls along and a glowing body that darkens as it
goes down, laid side by side along the lava's width.

  sprites/lava.*        32x32, "flow" (four frames, the crust rolling right)
  anim/lava.anim.json   "Lava_Flow" (default), the top row
  anim/lava_deep.anim.json  "Lava_Deep" (default), the rows below it ("deep")
Run: /usr/bin/python3 tools/art/lava.py
"""
import math
from pix import hexc, new, put, Sheet, state, write_anim

CRUST = [hexc(c) for c in ("fff2a0", "ffc83c", "ff8a1e")]
BODY = [hexc(c) for c in ("f05a14", "c8320e", "96200c", "64140a")]


def lava(phase):
    img = new(32, 32)
    for x in range(32):
        # the surface: a wave that tiles every 32 pixels and rolls with the phase
        t = (x + phase * 8) / 32 * 2 * math.pi
        top = 3 + int(round(1.5 * math.sin(t) + 0.8 * math.sin(2 * t + 1)))
        for y in range(top, 32):
            d = y - top
            if d == 0:
                c = CRUST[0]
            elif d < 3:
                c = CRUST[1] if (x + d + phase) % 5 else CRUST[0]
            elif d < 5:
                c = CRUST[2]
            else:
                c = BODY[min(3, (d - 5) // 6)]
                # glowing veins that drift with the flow
                if (x * 3 + y * 2 + phase * 4) % 23 == 0:
                    c = CRUST[2]
            put(img, x, y, c)
    # a bubble that rises and pops through the four frames
    bx, by = (7 + phase * 8) % 32, 14 - phase * 3
    for dx, dy in ((0, 0), (1, 0), (0, 1), (1, 1)):
        put(img, (bx + dx) % 32, by + dy, CRUST[1])
    return img


def deep(phase):
    """The lava's depth below the first row: the darkest body with its drifting veins."""
    img = new(32, 32)
    for x in range(32):
        for y in range(32):
            c = BODY[3] if (x + y) % 7 else BODY[2]
            if (x * 3 + y * 2 + phase * 4) % 23 == 0:
                c = CRUST[2]
            put(img, x, y, c)
    return img


def main():
    sheet = Sheet("lava", 32, 32)
    sheet.tag("flow", [(lava(p), 140) for p in range(4)])
    sheet.tag("deep", [(deep(p), 140) for p in range(4)])
    sheet.save()
    write_anim("lava", sheet, "Lava_Flow", {"Lava_Flow": state("flow")})
    write_anim("lava_deep", sheet, "Lava_Deep", {"Lava_Deep": state("deep")})


if __name__ == "__main__":
    main()
