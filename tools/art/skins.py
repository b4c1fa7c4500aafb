"""Builds the five extra bunny skins: bunny_skin1 ... bunny_skin5.

Skin 0 is the caramel bunny of bunny.py. Every skin is the same set of poses
with its own fur palette and one small detail (scarf, beanie, flower, band,
bow tie), so the frames, their order and the clip tags are exactly those of
the default sheet; the game swaps the sheet and keeps the controller.
Run: /usr/bin/python3 tools/art/skins.py
"""
import bunny
from pix import hexc, put, Sheet

# Fur palettes: F fur, M shade, D deep shade, B belly, P inner ear, N nose,
# E eye, W shine / tail, O outline, K the detail's main colour, L its light.
PALETTES = {
    "bunny_skin1": {  # snow bunny with a red scarf
        "F": "f4f1ec", "M": "c9c4d3", "D": "9a93ab", "B": "ffffff", "P": "f3b0bd",
        "N": "e0707e", "E": "2a2440", "W": "ffffff", "O": "3a3350", "K": "d8414f", "L": "f2797a",
    },
    "bunny_skin2": {  # cocoa bunny with a green beanie
        "F": "8a5a44", "M": "6b4234", "D": "4e2e27", "B": "d8b08c", "P": "e39a8f",
        "N": "f0a0a0", "E": "1b1014", "W": "f5e6d3", "O": "2a1616", "K": "4aa05a", "L": "8fd16a",
    },
    "bunny_skin3": {  # grey bunny with a flower behind the ear
        "F": "a9b0bd", "M": "838a9b", "D": "60667a", "B": "e4e7ee", "P": "f2a7c3",
        "N": "e56b8f", "E": "1e2130", "W": "ffffff", "O": "2b2d3d", "K": "ffd23f", "L": "ff7eb6",
        "G": "5fb04a",
    },
    "bunny_skin4": {  # night bunny with a red ninja band
        "F": "3d3a4f", "M": "2c2a3b", "D": "1d1c28", "B": "6a6784", "P": "c0607a",
        "N": "e88aa0", "E": "ffe066", "W": "9c98b8", "O": "0f0e16", "K": "e23c3c", "L": "ff8a65",
    },
    "bunny_skin5": {  # strawberry bunny with a blue bow tie
        "F": "f6b6c6", "M": "e08aa2", "D": "bf6582", "B": "fff0f3", "P": "ff8fb0",
        "N": "c9406a", "E": "3a1a2c", "W": "ffffff", "O": "4a2036", "K": "3f7fe0", "L": "8cc4ff",
    },
}


def on_fur(img, x, y, c):
    """Paint only over the bunny itself, so bands follow the silhouette."""
    if 0 <= x < img.size[0] and 0 <= y < img.size[1] and img.getpixel((x, y))[3]:
        put(img, x, y, c)


class Scarf:
    """A scarf wound round the neck with one end flying back."""

    def __call__(self, img, pal, hx, hy, bx, by):
        for x in range(hx + 1, hx + 10):
            put(img, x, hy + 7, pal["K"])
        for x in range(hx + 2, hx + 9):
            put(img, x, hy + 6, pal["L"] if x % 3 == 0 else pal["K"])
        for dx, dy in ((0, 6), (-1, 7), (-2, 7), (-2, 8), (-3, 8)):
            put(img, hx + dx, hy + dy, pal["K"])
        put(img, hx - 1, hy + 6, pal["L"])

    def ball(self, img, pal, x, y):
        for i in range(4, 11):
            put(img, x + i, y + 8 - (i - 4) // 3, pal["K"])

    def back(self, img, pal, x, y):
        for i in range(2, 11):
            put(img, x + i, y + 11, pal["K"])
        put(img, x + 6, y + 12, pal["L"]); put(img, x + 6, y + 13, pal["K"])


class Beanie:
    """A knitted cap with a bobble; the ears poke out through it."""

    def __call__(self, img, pal, hx, hy, bx, by):
        for x in range(hx + 1, hx + 10):
            put(img, x, hy, pal["K"])
            put(img, x, hy + 1, pal["L"] if x % 2 else pal["K"])
        for x in range(hx + 3, hx + 8):
            put(img, x, hy - 1, pal["K"])
        put(img, hx + 5, hy - 2, pal["L"]); put(img, hx + 4, hy - 2, pal["L"])

    def ball(self, img, pal, x, y):
        for i in range(5, 12):
            put(img, x + i, y + 1, pal["K"]); put(img, x + i, y + 2, pal["L"] if i % 2 else pal["K"])

    def back(self, img, pal, x, y):
        for i in range(2, 11):
            put(img, x + i, y + 6, pal["K"]); put(img, x + i, y + 7, pal["L"] if i % 2 else pal["K"])
        put(img, x + 6, y + 5, pal["L"])


class Flower:
    """A daisy tucked behind the ear."""

    def __call__(self, img, pal, hx, hy, bx, by):
        cx, cy = hx + 4, hy
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                put(img, cx + dx, cy + dy, pal["L"])
        for dx, dy in ((0, -2), (-2, 0), (2, 0), (0, 2)):
            put(img, cx + dx, cy + dy, pal["L"])
        put(img, cx, cy, pal["K"])
        put(img, cx + 2, cy + 2, pal["G"]); put(img, cx + 3, cy + 2, pal["G"])

    def ball(self, img, pal, x, y):
        for dx, dy in ((0, -1), (-1, 0), (1, 0), (0, 1)):
            put(img, x + 9 + dx, y + 2 + dy, pal["L"])
        put(img, x + 9, y + 2, pal["K"])

    def back(self, img, pal, x, y):
        for dx, dy in ((0, -1), (-1, 0), (1, 0), (0, 1)):
            put(img, x + 4 + dx, y + 6 + dy, pal["L"])
        put(img, x + 4, y + 6, pal["K"])


class Band:
    """A headband across the brow whose two tails stream behind."""

    def __call__(self, img, pal, hx, hy, bx, by):
        for x in range(hx, hx + 11):
            on_fur(img, x, hy + 2, pal["K"])
        put(img, hx - 1, hy + 2, pal["K"]); put(img, hx - 2, hy + 1, pal["K"])
        put(img, hx - 2, hy + 3, pal["L"]); put(img, hx - 3, hy + 3, pal["K"])

    def ball(self, img, pal, x, y):
        for i in range(3, 13):
            on_fur(img, x + i, y + 3, pal["K"])

    def back(self, img, pal, x, y):
        for i in range(1, 12):
            on_fur(img, x + i, y + 8, pal["K"])
        put(img, x + 6, y + 9, pal["L"]); put(img, x + 5, y + 10, pal["K"]); put(img, x + 7, y + 10, pal["K"])


class BowTie:
    """A bow tie under the chin."""

    def __call__(self, img, pal, hx, hy, bx, by):
        cx, cy = hx + 6, hy + 7
        for dx, dy in ((-2, -1), (-2, 0), (-2, 1), (-1, 0), (1, 0), (2, -1), (2, 0), (2, 1)):
            put(img, cx + dx, cy + dy, pal["K"])
        put(img, cx, cy, pal["L"]); put(img, cx - 2, cy - 1, pal["L"])

    def ball(self, img, pal, x, y):
        for dx, dy in ((-1, -1), (-1, 0), (-1, 1), (1, -1), (1, 0), (1, 1)):
            put(img, x + 11 + dx, y + 8 + dy, pal["K"])
        put(img, x + 11, y + 8, pal["L"])

    def back(self, img, pal, x, y):
        pass  # the tie is on the front; from behind only the fur shows


DETAILS = {"bunny_skin1": Scarf(), "bunny_skin2": Beanie(), "bunny_skin3": Flower(),
           "bunny_skin4": Band(), "bunny_skin5": BowTie()}


def main():
    for name, pal in PALETTES.items():
        bunny.SKINS[name] = pal
        sh = bunny.build_sheet(name, DETAILS[name])
        sh.save(pivot=(0.5, 0.625))
        # same states as the default bunny, pointing at this skin's sheet
        bunny.bunny_controller(sh, name)


if __name__ == "__main__":
    main()
