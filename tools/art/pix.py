"""Small pixel-art toolkit shared by the Carrot Trail art generators.

Sprites are drawn as text grids: one character per pixel, '.' or ' ' is
transparent and every other character is a key into a palette. Outlines are
added afterwards by `outline`, so every sprite gets the same 1-px dark edge.
Everything stays on whole pixels: no scaling, no filtering, no blending.
"""
import json
import os
from PIL import Image

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")


def hexc(s, a=255):
    s = s.lstrip("#")
    return (int(s[0:2], 16), int(s[2:4], 16), int(s[4:6], 16), a)


# Repeatable noise for tile texture: a value in [0, 1) for cell (x, y) of pattern
# `seed`, the same on every run. Two mixes, whose patterns the tilesets were drawn
# with: the sum and the exclusive or of three large primes.
def hash01(x, y, seed):
    v = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    return _finish_hash(v)


def hash01_xor(x, y, seed):
    v = (x * 73856093 ^ y * 19349663 ^ seed * 83492791) & 0xFFFFFFFF
    return _finish_hash(v)


def _finish_hash(v):
    v = ((v ^ (v >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((v ^ (v >> 16)) & 0xFFFF) / 65536.0


def new(w, h):
    return Image.new("RGBA", (w, h), (0, 0, 0, 0))


def grid(rows):
    """Normalise a multi-line string or list into equal-length rows."""
    if isinstance(rows, str):
        rows = [r for r in rows.split("\n")]
        while rows and not rows[0].strip():
            rows.pop(0)
        while rows and not rows[-1].strip():
            rows.pop()
    w = max(len(r) for r in rows)
    return [r.ljust(w, ".") for r in rows]


def stamp(img, rows, pal, x, y, flip=False):
    """Draw a text grid at (x, y). Keys missing from the palette are errors."""
    rows = grid(rows)
    px = img.load()
    W, H = img.size
    for j, row in enumerate(rows):
        if flip:
            row = row[::-1]
        for i, ch in enumerate(row):
            if ch in ". ":
                continue
            c = pal[ch]
            if c is None:
                continue
            X, Y = x + i, y + j
            if 0 <= X < W and 0 <= Y < H:
                px[X, Y] = c if len(c) == 4 else c + (255,)
    return img


def sprite(rows, pal, flip=False):
    rows = grid(rows)
    img = new(len(rows[0]), len(rows))
    return stamp(img, rows, pal, 0, 0, flip)


def outline(img, color, diagonal=False):
    """Add a 1-px outline of `color` around every opaque pixel."""
    W, H = img.size
    src = img.load()
    out = img.copy()
    dst = out.load()
    nb = [(1, 0), (-1, 0), (0, 1), (0, -1)]
    if diagonal:
        nb += [(1, 1), (1, -1), (-1, 1), (-1, -1)]
    for y in range(H):
        for x in range(W):
            if src[x, y][3]:
                continue
            for dx, dy in nb:
                X, Y = x + dx, y + dy
                if 0 <= X < W and 0 <= Y < H and src[X, Y][3]:
                    dst[x, y] = color
                    break
    return out


def recolor(img, mapping):
    """Swap exact colours (RGBA tuples) for others: palette swaps for skins."""
    out = img.copy()
    px = out.load()
    W, H = out.size
    for y in range(H):
        for x in range(W):
            c = px[x, y]
            if c[3] and c in mapping:
                px[x, y] = mapping[c]
    return out


def carve_notch(px, notch, out, ring2=None, ring3=None, size=4):
    """The inner corner of a ground tile, where two open sides meet: `notch`
    names it ("nw", "ne", "sw", "se"). Over a `size` x `size` square from the
    corner the two nearest diagonals become the outline, the next `ring2` and
    the one after `ring3` (colours, or None to leave those pixels alone)."""
    cx = 0 if "w" in notch else 15
    cy = 0 if "n" in notch else 15
    sx = 1 if cx == 0 else -1
    sy = 1 if cy == 0 else -1
    for i in range(size):
        for j in range(size):
            d = i + j
            X, Y = cx + sx * i, cy + sy * j
            if d <= 1:
                px[X, Y] = out
            elif d == 2 and ring2 is not None:
                px[X, Y] = ring2
            elif d == 3 and ring3 is not None:
                px[X, Y] = ring3


# The edge passes of a 16 x 16 tile. Ground tiles outline each side whose
# neighbour is empty and round the corners where two of them meet; a plank or a
# ladder that runs on into the next tile loses its outline at that edge.
CLEAR = (0, 0, 0, 0)


def rim(px, out, west=False, east=False, south=False, inner_w=None, inner_e=None, inner_s=None, rows=16):
    """The outline down the open west and east sides (over the first `rows`
    rows) and along an open south side, each with the colour of its `inner_*`
    one pixel inside it: a colour, a function of the row (column for the south
    side) that gives it, or None to leave that pixel alone."""
    for x, on, inner, step in ((0, west, inner_w, 1), (15, east, inner_e, -1)):
        if on:
            for y in range(rows):
                px[x, y] = out
                if inner is not None:
                    px[x + step, y] = inner(y) if callable(inner) else inner
    if south:
        for x in range(16):
            px[x, 15] = out
            if inner_s is not None:
                px[x, 14] = inner_s(x) if callable(inner_s) else inner_s


def round_corners(px, out, nw=False, ne=False, sw=False, se=False, diagonal=False):
    """Cut the named outer corners by one pixel: the corner itself goes clear,
    its two neighbours along the edges (and with `diagonal` the one inside it)
    take the outline."""
    for cx, cy, ox, oy, on in ((0, 0, 1, 1, nw), (15, 0, -1, 1, ne), (0, 15, 1, -1, sw), (15, 15, -1, -1, se)):
        if on:
            px[cx, cy] = CLEAR
            px[cx + ox, cy] = out
            px[cx, cy + oy] = out
            if diagonal:
                px[cx + ox, cy + oy] = out


def plank_tile(w, left, right):
    """A clear tile for a one-way plank of world `w`, its outline colour and
    the plank's columns x0..x1 (exclusive): one in from a side that is an end."""
    return new(16, 16), hexc(w["out"]), 1 if left else 0, 15 if right else 16


def ladder_tile(w, top):
    """A clear tile for a ladder of world `w`, its outline colour and the row
    its rails start on (two down on the top rung, to leave room for the hooks)."""
    return new(16, 16), hexc(w["out"]), 2 if top else 0


def open_ends(img, out, left, right, rows):
    """A one-way plank that runs on into its neighbour: clear the outline on the
    side(s) that are not its end (`left` / `right` false), over `rows`."""
    for x, is_end in ((0, left), (15, right)):
        if not is_end:
            for y in rows:
                if img.getpixel((x, y)) == out:
                    put(img, x, y, CLEAR)
    return img


def open_row(img, out, y):
    """Clear the outline along row `y`, where the drawing runs on into the tile
    above or below (a ladder's rails, a chain, a banner's pole)."""
    for x in range(16):
        if img.getpixel((x, y)) == out:
            put(img, x, y, CLEAR)
    return img


def inner_corner(px, notch, out, top_rings, bottom_rings, size=4):
    """`carve_notch` for a ground tile whose notch may be None (no inner
    corner): the rings (ring2, ring3) of a notch on the top side or of one on
    the bottom side."""
    if notch:
        ring2, ring3 = top_rings if "n" in notch else bottom_rings
        carve_notch(px, notch, out, ring2, ring3, size)


def rect(img, x, y, w, h, c):
    px = img.load()
    W, H = img.size
    for j in range(y, y + h):
        for i in range(x, x + w):
            if 0 <= i < W and 0 <= j < H:
                px[i, j] = c


def put(img, x, y, c):
    W, H = img.size
    if 0 <= x < W and 0 <= y < H:
        img.load()[x, y] = c


def paste(dst, src, x, y):
    """Alpha-over on whole pixels (sources are opaque or fully clear)."""
    dst.alpha_composite(src, (x, y)) if x >= 0 and y >= 0 else _paste_clip(dst, src, x, y)
    return dst


def _paste_clip(dst, src, x, y):
    sx, sy = max(0, -x), max(0, -y)
    crop = src.crop((sx, sy, src.size[0], src.size[1]))
    dst.alpha_composite(crop, (max(0, x), max(0, y)))


def circle_mask(r):
    """Pixel-art circle of radius r as a list of (dx, dy) inside points."""
    pts = []
    for dy in range(-r, r + 1):
        for dx in range(-r, r + 1):
            if dx * dx + dy * dy <= r * r + r * 0.8:
                pts.append((dx, dy))
    return pts


def disc(img, cx, cy, r, c):
    for dx, dy in circle_mask(r):
        put(img, cx + dx, cy + dy, c)


# A 4x4 ordered-dither matrix (thresholds 0..15): fades and glows on whole pixels.
BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def mix(a, b, t):
    """The colour t of the way from a to b (hex strings or RGBA), opaque."""
    a, b = hexc(a) if isinstance(a, str) else a, hexc(b) if isinstance(b, str) else b
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3)) + (255,)


def blend(img, x, y, c):
    """Lay a see-through colour over a pixel (an opaque picture stays opaque)."""
    w, h = img.size
    if 0 <= x < w and 0 <= y < h:
        px = img.load()
        old = px[x, y]
        t = c[3] / 255.0
        px[x, y] = tuple(int(old[i] + (c[i] - old[i]) * t) for i in range(3)) + (max(old[3], c[3]),)


def blend_disc(img, cx, cy, r, c):
    for dx, dy in circle_mask(r):
        blend(img, cx + dx, cy + dy, c)

def write_sheet(img, name, folder, frames, meta):
    """Writes a sheet's picture and its frame table as assets/<folder>/<name>.png and .json."""
    out = os.path.join(ASSETS, folder)
    os.makedirs(out, exist_ok=True)
    img.save(os.path.join(out, name + ".png"), optimize=True)
    with open(os.path.join(out, name + ".json"), "w", encoding="utf-8") as fp:
        json.dump({"frames": frames, "meta": meta}, fp, indent=1, ensure_ascii=False)
        fp.write("\n")
    return img


class Sheet:
    """Frames of one size packed in a grid, written in the json-array layout."""

    def __init__(self, name, w, h, cols=8):
        self.name, self.w, self.h, self.cols = name, w, h, cols
        self.frames = []  # (image, duration)
        self.tags = []
        self.extra = {}

    def add(self, img, duration=100):
        assert img.size == (self.w, self.h), (self.name, img.size)
        self.frames.append((img, duration))
        return len(self.frames) - 1

    def tag(self, name, frames, duration=100, direction="forward"):
        """Add a list of images as one frame tag; returns (from, to)."""
        start = len(self.frames)
        for f in frames:
            d = duration
            if isinstance(f, tuple):
                f, d = f
            self.add(f, d)
        self.tags.append({"name": name, "from": start, "to": len(self.frames) - 1,
                          "direction": direction})
        return start, len(self.frames) - 1

    def save(self, folder="sprites", pivot=(0.5, 0.5)):
        n = len(self.frames)
        cols = min(self.cols, n)
        rows = (n + cols - 1) // cols
        img = new(cols * self.w, rows * self.h)
        frames = []
        for i, (f, d) in enumerate(self.frames):
            x, y = (i % cols) * self.w, (i // cols) * self.h
            img.paste(f, (x, y))
            frames.append({
                "filename": "%s %d" % (self.name, i),
                "frame": {"x": x, "y": y, "w": self.w, "h": self.h},
                "rotated": False, "trimmed": False,
                "spriteSourceSize": {"x": 0, "y": 0, "w": self.w, "h": self.h},
                "sourceSize": {"w": self.w, "h": self.h},
                "duration": d,
            })
        meta = {"image": self.name + ".png", "size": {"w": img.size[0], "h": img.size[1]},
                "scale": "1", "frameTags": self.tags,
                "pivot": {"x": pivot[0], "y": pivot[1]}}
        meta.update(self.extra)
        return write_sheet(img, self.name, folder, frames, meta)


def state(clip, loop=True, speed=1.0, next=None):
    s = {"clip": clip, "speed": speed, "loop": loop}
    if next:
        s["next"] = next
    return s


def write_anim(name, sheet, default, states, params=None, transitions=None, folder="sprites"):
    """Write assets/anim/NAME.anim.json; checks every clip exists in the sheet."""
    tags = {t["name"] for t in sheet.tags}
    for sname, s in states.items():
        assert s["clip"] in tags, (name, sname, s["clip"])
        if "next" in s:
            assert s["next"] in states, (name, s["next"])
    assert default in states
    doc = {"sheet": "%s/%s.json" % (folder, sheet.name), "default": default,
           "params": params or {}, "states": states, "transitions": transitions or []}
    out = os.path.join(ASSETS, "anim")
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, name + ".anim.json"), "w", encoding="utf-8") as fp:
        json.dump(doc, fp, indent=1, ensure_ascii=False)
        fp.write("\n")


class SizedSheet:
    """Still pictures of different sizes, one frame tag each, packed in rows
    (one row per height); every frame shares the sheet's pivot fraction."""

    def __init__(self, name):
        self.name = name
        self.frames = []  # (tag, image)

    def add(self, tag, img):
        self.frames.append((tag, img))

    def save(self, folder="sprites", pivot=(0.5, 0.5)):
        rows = {}
        for tag, f in self.frames:
            rows.setdefault(f.size[1], []).append((tag, f))
        width = max(sum(f.size[0] for _, f in row) for row in rows.values())
        img = new(width, sum(rows))
        frames, tags, y = [], [], 0
        for h in sorted(rows):
            x = 0
            for tag, f in rows[h]:
                img.paste(f, (x, y))
                w = f.size[0]
                tags.append({"name": tag, "from": len(frames), "to": len(frames), "direction": "forward"})
                frames.append({
                    "filename": "%s %d" % (self.name, len(frames)),
                    "frame": {"x": x, "y": y, "w": w, "h": h},
                    "rotated": False, "trimmed": False,
                    "spriteSourceSize": {"x": 0, "y": 0, "w": w, "h": h},
                    "sourceSize": {"w": w, "h": h},
                    "duration": 1000,
                })
                x += w
            y += h
        meta = {"image": self.name + ".png", "size": {"w": img.size[0], "h": img.size[1]},
                "scale": "1", "frameTags": tags, "pivot": {"x": pivot[0], "y": pivot[1]}}
        return write_sheet(img, self.name, folder, frames, meta)
