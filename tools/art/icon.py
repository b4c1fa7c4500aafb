"""Draws the game's desktop icon at every size the hicolor theme asks for.

The icon is the bunny as the game draws it, standing on a grass strip under a
sky with a carrot beside it, on a rounded square. It is drawn once at 32 x 32
art pixels and brought to 32..512 screen pixels by whole-pixel scaling, so it
stays pixel art; 16 px gets its own drawing (the bunny's head and ears), since
halving the 32 px picture would drop its outlines.

Run: /usr/bin/python3 tools/art/icon.py
Writes assets/package/icons/<N>x<N>/carrot-trail.png.
"""
import os
from PIL import Image
import pix
from pix import hexc, new, rect, put, paste, sprite, outline
import bunny
import pickups

SIZES = [16, 24, 32, 48, 64, 128, 256, 512]
OUT_DIR = os.path.join(pix.ASSETS, "package", "icons")

SKY_TOP = hexc("7ecbff")
SKY_LOW = hexc("c8ecff")
GRASS = hexc("5cbf45")
GRASS_LIGHT = hexc("a8e46c")
SOIL = hexc("955843")
SOIL_DARK = hexc("6b3b2c")
EDGE = hexc("2b1b2a")


def rounded_square(size, radius):
    """Which pixels of a size x size square with rounded corners are inside,
    one pixel in from the edge to leave room for the rim."""
    def inside(x, y):
        cx = min(max(x, radius + 1), size - 2 - radius)
        cy = min(max(y, radius + 1), size - 2 - radius)
        dx, dy = x - cx, y - cy
        return dx * dx + dy * dy <= radius * radius + radius * 0.5
    return inside


def backdrop(size, radius, grass_top):
    img = new(size, size)
    inside = rounded_square(size, radius)
    for y in range(size):
        for x in range(size):
            if not inside(x, y):
                continue
            if y < grass_top:
                put(img, x, y, SKY_TOP if y < grass_top // 2 else SKY_LOW)
            elif y == grass_top:
                put(img, x, y, GRASS_LIGHT)
            elif y < grass_top + 3:
                put(img, x, y, GRASS)
            else:
                put(img, x, y, SOIL if (x + y) % 5 else SOIL_DARK)
    # a one-pixel dark rim, so the icon reads on light and dark panels alike
    rim = new(size, size)
    src = img.load()
    for y in range(size):
        for x in range(size):
            if src[x, y][3]:
                continue
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                X, Y = x + dx, y + dy
                if 0 <= X < size and 0 <= Y < size and src[X, Y][3]:
                    put(rim, x, y, EDGE)
                    break
    img.alpha_composite(rim)
    return img


def carrot_sprite():
    return outline(sprite(pickups.CARROT, pickups.ITEM), pickups.OUT)


def icon32():
    """The 32-px drawing every larger size is scaled from."""
    img = backdrop(32, 6, 25)
    carrot = carrot_sprite()
    paste(img, carrot, 19, 11)
    pal = bunny.pal_of("bunny")
    # the idle pose, feet on the grass: the sprite's feet stand on row 26 of its cell
    frame = bunny.compose({}, pal)
    paste(img, frame, -5, -2)
    return img


HEAD16 = """
................
...OO..OO.......
..OFPO.OPFO.....
..OFPO.OPFO.....
...OFPOPFO......
...OFFFFFFO.....
..OFFFFFFFFO..g.
..OFFEFFEFFO.gHg
..OFFFFFFFFO..L.
..OBFFNNFFBO.LLD
...OBBFFBBO.LLD.
....OOOOOO.LLD..
...........LD...
................
................
................
"""


def icon16():
    img = backdrop(16, 3, 12)
    pal = dict(bunny.pal_of("bunny"))
    pal.update({"g": pickups.ITEM["g"], "H": pickups.ITEM["H"], "L": pickups.ITEM["L"],
                "D": pickups.ITEM["D"], "O": pal["O"]})
    # the carrot's own oranges, apart from the bunny's outline colour
    carrot = {"L": pickups.ITEM["O"], "D": pickups.ITEM["D"]}
    rows = pix.grid(HEAD16)
    px = img.load()
    for j, row in enumerate(rows):
        for i, ch in enumerate(row):
            if ch in ". ":
                continue
            c = carrot[ch] if ch in carrot and i >= 11 else pal[ch]
            px[i, j] = c
    return img


def write(img, size):
    folder = os.path.join(OUT_DIR, f"{size}x{size}")
    os.makedirs(folder, exist_ok=True)
    img.save(os.path.join(folder, "carrot-trail.png"), optimize=True)


def fitted(size, drawings):
    """The drawing that fills `size` best at a whole scale (the bigger drawing
    on a tie), centred on a clear square."""
    best = max(drawings, key=lambda d: ((size // d.size[0]) * d.size[0], d.size[0]))
    scale = size // best.size[0]
    art = best.resize((best.size[0] * scale, best.size[1] * scale), Image.NEAREST)
    canvas = new(size, size)
    off = (size - art.size[0]) // 2
    canvas.alpha_composite(art, (off, off))
    return canvas


def main():
    drawings = [icon16(), icon32()]
    for size in SIZES:
        write(fitted(size, drawings), size)


if __name__ == "__main__":
    main()
