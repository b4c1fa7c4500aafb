"""The castle bosses' life bar, drawn as pixel art: an iron frame with rivets
and a gold rim, a crow's skull badge at its left end, a dark well, and a
fill of glowing red with a bright top edge and darker notches, so the bar
reads as a row of hearts' worth of life rather than a flat rectangle. The
game draws it at four screen pixels per art pixel (560 x 44 on the canvas).

  ui/boss_lifebar.*        "frame" 140x11: iron, rim, badge and the empty well
  ui/boss_lifebar_fill.*   "fill" 123x5: the well's inside, laid over the well
                           and cut from the left by the boss's health
Run: /usr/bin/python3 tools/art/boss_lifebar.py
"""
from pix import hexc, new, put, rect, Sheet

W, H = 140, 11
OUT = hexc("120e1e")
IRON = [hexc(c) for c in ("a8b0c4", "6e7891", "454c60", "2a2e3c")]
GOLD = [hexc(c) for c in ("fff4a8", "ffd23f", "c8902a")]
WELL = [hexc("3a2134"), hexc("2a1626")]
RED = [hexc(c) for c in ("ffb0a0", "f05a4a", "d0303c", "8a1a2e")]
BONE = [hexc("f4eee0"), hexc("b8b0a0")]
EYE = hexc("ff4a3a")
WELL_X0, WELL_X1, WELL_Y0, WELL_Y1 = 14, 136, 3, 7   # the well's inside, inclusive


def frame():
    img = new(W, H)
    # the iron body with its outline
    rect(img, 1, 0, W - 2, H, OUT)
    rect(img, 0, 1, W, H - 2, OUT)
    rect(img, 1, 1, W - 2, H - 2, IRON[1])
    rect(img, 1, 1, W - 2, 1, IRON[0])
    rect(img, 1, H - 2, W - 2, 1, IRON[3])
    # the gold rim round the well
    rect(img, WELL_X0 - 2, WELL_Y0 - 2, WELL_X1 - WELL_X0 + 5, WELL_Y1 - WELL_Y0 + 5, GOLD[2])
    rect(img, WELL_X0 - 2, WELL_Y0 - 2, WELL_X1 - WELL_X0 + 5, 1, GOLD[0])
    rect(img, WELL_X0 - 1, WELL_Y0 - 1, WELL_X1 - WELL_X0 + 3, WELL_Y1 - WELL_Y0 + 3, GOLD[1])
    rect(img, WELL_X0, WELL_Y0, WELL_X1 - WELL_X0 + 1, WELL_Y1 - WELL_Y0 + 1, WELL[0])
    rect(img, WELL_X0, WELL_Y1, WELL_X1 - WELL_X0 + 1, 1, WELL[1])
    # rivets along the iron
    for x in range(20, W - 4, 12):
        put(img, x, 1, IRON[2])
        put(img, x, H - 2, IRON[0])
    # the badge: a crow's skull with red eyes in an iron roundel
    rect(img, 2, 1, 10, 9, IRON[2])
    rect(img, 3, 2, 8, 7, BONE[1])
    rect(img, 3, 2, 7, 5, BONE[0])
    put(img, 4, 4, OUT)
    put(img, 5, 4, EYE)
    put(img, 7, 4, OUT)
    put(img, 8, 4, EYE)
    rect(img, 10, 5, 2, 2, GOLD[1])   # the beak
    put(img, 11, 6, GOLD[2])
    rect(img, 4, 7, 5, 1, OUT)        # the teeth line
    for x in (5, 7):
        put(img, x, 8, BONE[0])
    return img


def fill():
    w, h = WELL_X1 - WELL_X0 + 1, WELL_Y1 - WELL_Y0 + 1
    img = new(w, h)
    for x in range(w):
        notch = x % 8 == 7
        for y in range(h):
            c = (RED[0], RED[1], RED[2], RED[2], RED[3])[y]
            if notch and y > 0:
                c = RED[3]
            put(img, x, y, c)
    return img


def main():
    sheet = Sheet("boss_lifebar", W, H)
    sheet.tag("frame", [frame()])
    sheet.save(folder="ui")
    inside = Sheet("boss_lifebar_fill", WELL_X1 - WELL_X0 + 1, WELL_Y1 - WELL_Y0 + 1)
    inside.tag("fill", [fill()])
    inside.save(folder="ui")


if __name__ == "__main__":
    main()
