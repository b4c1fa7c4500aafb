"""The level UI kit: panels, buttons, icons, the rich-text glyph atlas, star
slots with their fill animations and the best-time badge (assets/ui/).

Panels and buttons are drawn for 9-slice scaling: their JSON carries the
slice in Aseprite's layout, meta.slices[0].keys[0] with `bounds` (the whole
piece) and `center` (the part that stretches); the border outside `center`
is drawn unscaled.
Run: /usr/bin/python3 tools/art/ui.py
"""
import math
from PIL import Image
from pix import hexc, new, put, rect, sprite, outline, Sheet, state, write_anim, paste
import pickups
import devices

OUT = hexc("2b1b2a")
U = {
    "wl": hexc("e0a86a"), "wm": hexc("b8753f"), "wd": hexc("7a4a2a"),
    "pl": hexc("fff6e0"), "pm": hexc("f4e2bc"), "pd": hexc("d8bf94"),
    "gl": hexc("a8e46c"), "gm": hexc("5cbf45"), "gd": hexc("2f8a3a"),
    "sl": hexc("c8ccd8"), "sm": hexc("9aa0b0"), "sd": hexc("6e7488"),
    "X": hexc("ffffff"), "K": hexc("3b2131"), "R": hexc("e8404f"), "Y": hexc("ffd23f"),
    "yl": hexc("fff4a8"), "ya": hexc("f0a41c"),
}


def rounded(img, x, y, w, h, c, r=2):
    """Filled rectangle with corners cut by r pixels (diagonal)."""
    for j in range(h):
        for i in range(w):
            dx = min(i, w - 1 - i)
            dy = min(j, h - 1 - j)
            if dx + dy >= r:
                put(img, x + i, y + j, c)


def nine(name, img, border):
    """Single-frame sheet with a 9-slice of `border` px on each side."""
    w, h = img.size
    sh = Sheet(name, w, h)
    sh.tag("idle", [img], 1000)
    sh.extra["slices"] = [{"name": name, "color": "#0000ffff", "keys": [{
        "frame": 0, "bounds": {"x": 0, "y": 0, "w": w, "h": h},
        "center": {"x": border, "y": border, "w": w - 2 * border, "h": h - 2 * border}}]}]
    sh.save("ui")
    return sh


# ---- panels -------------------------------------------------------------------------

def panel():
    img = new(48, 48)
    rounded(img, 0, 0, 48, 48, OUT, 3)
    rounded(img, 1, 1, 46, 46, U["wd"], 3)
    rounded(img, 1, 1, 45, 45, U["wl"], 3)
    rounded(img, 2, 2, 44, 44, U["wm"], 3)
    rounded(img, 5, 5, 38, 38, U["wd"], 2)
    rounded(img, 6, 6, 36, 36, U["pm"], 2)
    rect(img, 7, 6, 34, 1, U["pl"])
    rect(img, 7, 41, 34, 1, U["pd"])
    for x, y in ((3, 3), (44, 3), (3, 44), (44, 44)):  # nails in the frame
        put(img, x, y, U["sl"])
    nine("ui_panel", img, 8)


def panel_inner():
    img = new(24, 24)
    rounded(img, 0, 0, 24, 24, U["pd"], 2)
    rounded(img, 1, 1, 22, 22, U["pm"], 2)
    rect(img, 2, 1, 20, 1, U["pd"])  # inset: the shade sits on the top edge
    nine("ui_panel_inner", img, 4)


def banner():
    img = new(64, 24)
    for x in range(64):  # ribbon tails at both ends
        pass
    rounded(img, 0, 6, 10, 14, OUT, 1)
    rounded(img, 54, 6, 10, 14, OUT, 1)
    rounded(img, 1, 7, 8, 12, hexc("a61e3a"), 1)
    rounded(img, 55, 7, 8, 12, hexc("a61e3a"), 1)
    for k in range(4):
        put(img, 1 + k // 2, 12 + (k % 2), (0, 0, 0, 0)); put(img, 62 - k // 2, 12 + (k % 2), (0, 0, 0, 0))
    rounded(img, 5, 2, 54, 18, OUT, 2)
    rounded(img, 6, 3, 52, 16, U["R"], 2)
    rect(img, 7, 4, 50, 1, hexc("ff8a8a"))
    rect(img, 7, 17, 50, 1, hexc("a61e3a"))
    nine("ui_banner", img, 10)


# ---- buttons --------------------------------------------------------------------------

def button_frame(w, h, light, mid, dark, pressed):
    img = new(w, h)
    drop = 1 if pressed else 0
    rounded(img, 0, 0 + drop, w, h - drop, OUT, 3)
    if not pressed:
        rounded(img, 1, 3, w - 2, h - 4, dark, 2)  # the button's side, under its face
    rounded(img, 1, 1 + drop, w - 2, h - 5 + (2 if pressed else 0) - drop, mid, 2)
    rect(img, 3, 2 + drop, w - 6, 1, light)
    put(img, 2, 3 + drop, light); put(img, 2, 4 + drop, light)
    return img


def buttons():
    for name, (l, m, d) in (("ui_button", (U["gl"], U["gm"], U["gd"])),
                            ("ui_button_red", (hexc("ff8a8a"), U["R"], hexc("a61e3a"))),
                            ("ui_button_yellow", (U["yl"], U["Y"], U["ya"]))):
        for w, h, suffix in ((48, 20, ""), (22, 22, "_round")):
            sh = Sheet(name + suffix, w, h)
            sh.tag("normal", [button_frame(w, h, l, m, d, False)], 1000)
            sh.tag("pressed", [button_frame(w, h, l, m, d, True)], 1000)
            sh.tag("disabled", [button_frame(w, h, U["sl"], U["sm"], U["sd"], False)], 1000)
            sh.extra["slices"] = [{"name": name + suffix, "color": "#0000ffff", "keys": [{
                "frame": 0, "bounds": {"x": 0, "y": 0, "w": w, "h": h},
                "center": {"x": 5, "y": 5, "w": w - 10, "h": h - 10}}]}]
            sh.save("ui")


# ---- icons (white on the buttons, with a dark outline) -----------------------------------

def _grid(img, rows, x, y):
    for j, row in enumerate(rows.strip("\n").split("\n")):
        for i, ch in enumerate(row):
            if ch == "X":
                put(img, x + i, y + j, U["X"])


SPEAKER = """
....XX
...XXX
XXXXXX
XXXXXX
XXXXXX
XXXXXX
...XXX
....XX
"""
NOTE = """
...XXXXXX
...XXXXXX
...X....X
...X....X
...X....X
.XXX..XXX
XXXX.XXXX
.XX...XX.
"""
CROSS = """
XX..XX
XXXXXX
.XXXX.
.XXXX.
XXXXXX
XX..XX
"""


def _arc(img, cx, cy, r):
    for dy in range(-r, r + 1):
        if abs(dy) <= r * 0.75:
            put(img, cx + int(round(math.sqrt(r * r - dy * dy))), cy + dy, U["X"])


def icon(name):
    """White pictograms, 14 px at most, outlined in dark: they sit on any button."""
    img = new(16, 16)
    if name == "pause":
        rect(img, 3, 3, 3, 10, U["X"]); rect(img, 9, 3, 3, 10, U["X"])
    elif name == "play":
        for j in range(11):
            rect(img, 4, 3 + j, 1 + (5 - abs(j - 5)) * 3 // 2, 1, U["X"])
    elif name == "next":
        for j in range(9):
            rect(img, 2, 4 + j, 1 + (4 - abs(j - 4)) * 3 // 2, 1, U["X"])
        rect(img, 11, 4, 2, 9, U["X"])
    elif name == "home":
        for j in range(6):
            rect(img, 7 - j, 2 + j, 2 + 2 * j, 1, U["X"])
        rect(img, 3, 8, 10, 6, U["X"])
        rect(img, 7, 10, 2, 4, (0, 0, 0, 0))
    elif name == "retry":
        for dy in range(-6, 7):
            for dx in range(-6, 7):
                d = dx * dx + dy * dy
                ang = math.degrees(math.atan2(-dy, dx))
                if 14 <= d <= 36 and not (10 < ang <= 90):
                    put(img, 8 + dx, 9 + dy, U["X"])
        for j in range(7):  # the arrow head, pointing on round the circle
            rect(img, 8, j, 4 - abs(j - 3), 1, U["X"])
    elif name == "video":
        rect(img, 1, 4, 8, 8, U["X"])
        for j in range(8):
            w = int(round(4 - abs(j - 3.5)))
            rect(img, 15 - w, 4 + j, w, 1, U["X"])
    elif name in ("sound_on", "sound_off"):
        _grid(img, SPEAKER, 1, 4)
        if name == "sound_on":
            _arc(img, 5, 8, 4); _arc(img, 5, 8, 7)
        else:
            _grid(img, CROSS, 9, 5)
    elif name in ("music_on", "music_off"):
        if name == "music_on":
            _grid(img, NOTE, 3, 4)
        else:
            _grid(img, NOTE, 0, 2)
            _grid(img, CROSS, 9, 9)
    elif name == "close":
        _grid(img, CROSS, 5, 5)
        for k in range(10):
            rect(img, 3 + k, 3 + k, 2, 1, U["X"]); rect(img, 11 - k, 3 + k, 2, 1, U["X"])
        img = new(16, 16)
        for k in range(10):
            rect(img, 3 + k, 3 + k, 2, 2, U["X"]); rect(img, 11 - k, 3 + k, 2, 2, U["X"])
    return outline(img, OUT)


ICON_NAMES = ["pause", "play", "home", "retry", "next", "video", "sound_on", "sound_off",
              "music_on", "music_off", "close"]


def icons():
    sh = Sheet("ui_icons", 16, 16)
    for name in ICON_NAMES:
        sh.tag(name, [icon(name)], 1000)
    sh.save("ui")


# ---- rich-text glyphs -------------------------------------------------------------------

def glyphs():
    """Frame N is <sprite=N>: 0 coin, 1 chick, 2 carrot, 3 crown, 4 heart, 5 star."""
    coin = pickups.coin_face(6)
    chick = devices.chick(0)
    carrot = outline(sprite(pickups.CARROT, pickups.ITEM), pickups.OUT)
    crown = outline(sprite(pickups.CROWN, pickups.ITEM), pickups.OUT)
    heart = outline(sprite(pickups.HEART, pickups.ITEM), pickups.OUT)
    star = pickups.star_img()
    sh = Sheet("ui_glyphs", 16, 16)
    for name, img in (("coin", coin), ("chick", chick), ("carrot", carrot), ("crown", crown),
                      ("heart", heart), ("star", star)):
        sh.tag(name, [pickups.centred(img if img.size[0] <= 16 else img.crop(img.getbbox()), 16, 16)], 1000)
    sh.save("ui")


# ---- star slots and fills -------------------------------------------------------------------

def star_shape(size, fill, shade, light, sx=1.0, grow=1.0):
    from PIL import ImageDraw
    img = new(size, size)
    d = ImageDraw.Draw(img)
    c = (size - 1) / 2
    ro, ri = (size / 2 - 1.5) * grow, (size / 4.6) * grow
    pts = []
    for k in range(10):
        r = ro if k % 2 == 0 else ri
        a = -math.pi / 2 + k * math.pi / 5
        pts.append((c + r * math.cos(a) * sx, c + 0.6 + r * math.sin(a)))
    d.polygon(pts, fill=fill)
    px = img.load()
    for y in range(size):
        for x in range(size):
            if px[x, y][3]:
                if (x - c) * 0.8 + (y - c) > size * 0.16:
                    px[x, y] = shade
                elif (x - c) + (y - c) < -size * 0.28:
                    px[x, y] = light
    return outline(img, OUT)


def star_slots():
    for name, size in (("ui_star_small", 24), ("ui_star_big", 32)):
        empty = star_shape(size, hexc("6e6488"), hexc("4e4668"), hexc("8a80a8"))
        full = star_shape(size, U["Y"], U["ya"], U["yl"])
        fill = []
        for g in (0.4, 0.7, 1.15, 1.25, 0.95, 1.0):
            img = empty.copy()
            paste(img, star_shape(size, U["Y"], U["ya"], U["yl"], grow=min(g, 1.0)) if g <= 1.0
                  else star_shape(size, U["yl"], U["Y"], hexc("ffffff")), 0, 0)
            fill.append((img, 60))
        spark = full.copy()
        for k in range(4):
            a = k * math.pi / 2 + math.pi / 4
            put(spark, int(size / 2 + (size / 2 - 2) * math.cos(a)), int(size / 2 + (size / 2 - 2) * math.sin(a)), U["X"])
        fill.append((spark, 100))
        fill.append((full, 100))
        sh = Sheet(name, size, size)
        sh.tag("empty", [empty], 1000)
        sh.tag("fill", fill)
        sh.tag("full", [full], 1000)
        sh.save("ui")
        kind = name.split("_")[-1]
        # the HUD plays "ui_star_<kind>_fill", the victory window "ui_star_int_<kind>_fill"
        write_anim(name, sh, "ui_star_%s_empty" % kind, {
            "ui_star_%s_empty" % kind: state("empty"),
            "ui_star_%s_fill" % kind: state("fill", loop=False, next="ui_star_%s_full" % kind),
            "ui_star_int_%s_fill" % kind: state("fill", loop=False, next="ui_star_%s_full" % kind),
            "ui_star_%s_full" % kind: state("full"),
        }, folder="ui")


# ---- best-time badge -----------------------------------------------------------------------

def best_time_badge():
    """A gold medal with a stopwatch face on a red ribbon: reads without text."""
    img = new(24, 32)
    for k in range(12):  # ribbon tails
        rect(img, 6 + k // 4, 18 + k, 4, 1, U["R"])
        rect(img, 14 - k // 4, 18 + k, 4, 1, hexc("a61e3a"))
    for dx in range(-9, 10):
        for dy in range(-9, 10):
            d = dx * dx + dy * dy
            if d <= 85:
                c = U["Y"] if dx + dy < 4 else U["ya"]
                if d > 60:
                    c = U["ya"] if dx + dy < 0 else hexc("b86a14")
                if d <= 42:
                    c = U["pl"]
                put(img, 12 + dx, 12 + dy, c)
    rect(img, 11, 1, 3, 2, U["ya"])  # the stopwatch crown
    for t in range(5):  # hands: to 12 and to 2
        put(img, 12, 12 - t, OUT)
    for t in range(4):
        put(img, 12 + t, 12 - t // 2, OUT)
    for k in range(12):
        a = k * math.pi / 6
        put(img, 12 + int(round(5.5 * math.cos(a))), 12 + int(round(5.5 * math.sin(a))), U["pd"])
    put(img, 8, 7, U["X"]); put(img, 7, 8, U["X"])
    img = outline(img, OUT)
    shine = img.copy()
    for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)):
        put(shine, 19 + dx, 5 + dy, U["X"])
    sh = Sheet("ui_badge_best", 24, 32)
    sh.tag("show", [(img, 800), (shine, 120)], 1000)
    sh.save("ui")
    write_anim("ui_badge_best", sh, "Idle", {"Idle": state("show")}, folder="ui")


def main():
    panel()
    panel_inner()
    banner()
    buttons()
    icons()
    glyphs()
    star_slots()
    best_time_badge()


if __name__ == "__main__":
    main()
