"""Menu art: the loading cover and its turning arrow, the map's flags, locks,
stars and hand, the menu icons, the title's logo pieces and the window and
wipe animations (assets/ui/menu/, assets/sprites/map_*, assets/anim/map_*).
Run: /usr/bin/python3 tools/art/menu.py
"""
import json
import math
import os
from pix import ASSETS, hexc, new, put, rect, disc, outline, Sheet, state, write_anim, paste

OUT = hexc("2b1b2a")
X = hexc("ffffff")
C = {"red": hexc("e8404f"), "redd": hexc("a61e3a"), "pole": hexc("c8ccd8"), "poled": hexc("6e7488"),
     "gold": hexc("ffd23f"), "goldd": hexc("f0a41c"), "grey": hexc("9aa0b0"), "greyd": hexc("6e7488"),
     "plum": hexc("3b2131"), "plum2": hexc("54304a"), "carrot": hexc("f08a24"), "leaf": hexc("5cbf45"),
     "purple": hexc("7a3bb0"), "purpled": hexc("4a1f70"), "sky": hexc("8ecae6"), "skin": hexc("fff6e0")}


def write_json(rel, doc):
    path = os.path.join(ASSETS, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as fp:
        json.dump(doc, fp, indent=1, ensure_ascii=False)
        fp.write("\n")


def tracks_state(duration, alpha=None, scale=None, loop=False, clip=None, position=None):
    s = {"duration": duration, "loop": loop, "tracks": {}}
    if clip:
        s["clip"] = clip
    if alpha:
        s["tracks"]["alpha"] = alpha
    if scale:
        s["tracks"]["scale"] = scale
    if position:
        s["tracks"]["position"] = position
    return s


# ---- loading screen ---------------------------------------------------------------------

LOADING_CARROT = ["..X.X..", "...X...", "..XXX..", ".XXXXX.", ".XXXXX.", "..XXXX.", "..XXX..", "..XXX..",
                  "...XX..", "...X...", "...X..."]


def loading():
    """The cover at 320 x 180: a quiet field of plum carrots, each row shifted."""
    img = new(320, 180)
    rect(img, 0, 0, 320, 180, C["plum"])
    for row, y in enumerate(range(6, 180, 22)):
        for x in range(-10 + (14 if row % 2 else 0), 320, 28):
            for j, r in enumerate(LOADING_CARROT):
                for i, ch in enumerate(r):
                    if ch == "X":
                        put(img, x + i, y + j, C["plum2"])
    sh = Sheet("loading_cover", 320, 180)
    sh.tag("idle", [img], 1000)
    sh.save("ui/menu")
    frames = []
    for f in range(8):  # a thick three-quarter ring with an arrow head, a step of 45 degrees a frame
        a = new(24, 24)
        head = -f * 45.0
        for y in range(24):
            for x in range(24):
                dx, dy = x + 0.5 - 12, 12 - (y + 0.5)
                r = math.hypot(dx, dy)
                ang = (math.degrees(math.atan2(dy, dx)) - head) % 360
                if 4.5 <= r <= 7.5 and 40 <= ang <= 330:
                    put(a, x, y, C["carrot"] if r > 5.5 else hexc("ffb05a"))
        hx, hy = math.cos(math.radians(head + 40)), math.sin(math.radians(head + 40))
        tx, ty = -hy, hx  # along the ring at its leading end; the head points away from the ring, into the gap
        for k in range(5):
            for w in range(-(4 - k), 5 - k):
                px_ = 12 + 6 * hx + w * 0.9 * hx - (k - 1) * tx
                py_ = 12 - (6 * hy + w * 0.9 * hy - (k - 1) * ty)
                put(a, int(px_), int(py_), C["carrot"])
        frames.append(outline(a, OUT))
    ar = Sheet("loading_arrow", 24, 24)
    ar.tag("turn", frames, 80)
    ar.save("ui/menu")
    write_json("ui/menu/loading_screen.anim.json", {
        "default": "Loading_Screen_Idle", "unscaledTime": True, "params": {},
        "states": {
            "Loading_Screen_Idle": tracks_state(0.1, alpha=[[0, 0]], loop=True),
            "Loading_Screen_Show": tracks_state(0.35, alpha=[[0, 0], [0.35, 1]]),
            "Loading_Screen_Hide": tracks_state(0.45, alpha=[[0, 1], [0.45, 0]]),
            "Loading_Screen_HideInstant": tracks_state(0.01, alpha=[[0, 0]]),
        }, "transitions": []})
    write_json("ui/menu/loading_arrow.anim.json", {
        "sheet": "ui/menu/loading_arrow.json", "default": "Loading_Arrow_Idle", "unscaledTime": True, "params": {},
        "states": {
            "Loading_Arrow_Idle": tracks_state(0.64, alpha=[[0, 0]], loop=True, clip="turn"),
            "Loading_Arrow_Show": tracks_state(0.64, alpha=[[0, 0], [0.3, 1]], loop=True, clip="turn"),
            "Loading_Arrow_Hide": tracks_state(0.3, alpha=[[0, 1], [0.3, 0]], clip="turn"),
            "Loading_Arrow_HideInstant": tracks_state(0.01, alpha=[[0, 0]], clip="turn"),
        }, "transitions": []})


# ---- windows and the mosaic wipe -----------------------------------------------------------

def windows():
    write_json("ui/menu/menu_window.anim.json", {
        "default": "Idle", "unscaledTime": True, "params": {},
        "states": {
            "Idle": {"loop": True},
            "StoreShow": tracks_state(0.3, alpha=[[0, 0], [0.18, 1]], scale=[[0, 0.82, 0.82], [0.18, 1.04, 1.04], [0.3, 1, 1]]),
            "StoreHide": tracks_state(0.3, alpha=[[0, 1], [0.25, 0]], scale=[[0, 1, 1], [0.25, 0.85, 0.85]]),
        }, "transitions": []})
    # The wipe: squares that grow over the screen and shrink away again.
    frames = []
    for f in range(6):
        m = new(32, 18)
        s = f + 1
        for y in range(0, 18, 6):
            for x in range(0, 32, 6):
                rect(m, x + 3 - s // 2, y + 3 - s // 2, s, s, C["plum"])
        frames.append(m)
    sh = Sheet("mosaic", 32, 18)
    sh.tag("grow", frames, 80)
    sh.tag("full", [frames[-1]], 1000)
    sh.tag("shrink", list(reversed(frames)), 130)
    sh.tag("none", [new(32, 18)], 1000)
    sh.save("ui/menu")
    write_json("ui/menu/mosaic.anim.json", {
        "sheet": "ui/menu/mosaic.json", "default": "mosaic_none", "unscaledTime": False,
        "params": {"show": "trigger", "hide": "trigger"},
        "states": {"mosaic_none": {"clip": "none", "loop": True},
                   "mosaic_show": {"clip": "grow", "loop": False, "next": "mosaic_full"},
                   "mosaic_full": {"clip": "full", "loop": True},
                   "mosaic_hide": {"clip": "shrink", "loop": False, "next": "mosaic_none"}},
        "transitions": [{"from": "*", "to": "mosaic_show", "when": [{"param": "show"}]},
                        {"from": "*", "to": "mosaic_hide", "when": [{"param": "hide"}]}]})


# ---- icons of the map's HUD and windows ---------------------------------------------------------

def icon_img(name):
    img = new(16, 16)
    w = X
    if name == "settings":  # a cog
        for dy in range(-6, 7):
            for dx in range(-6, 7):
                d = dx * dx + dy * dy
                ang = math.atan2(dy, dx)
                tooth = (int(round(ang / (math.pi / 4))) % 2 == 0)
                if (d <= 20 or (tooth and d <= 36)) and d >= 5:
                    put(img, 8 + dx, 8 + dy, w)
    elif name == "gift":
        rect(img, 2, 6, 12, 8, w); rect(img, 1, 4, 14, 3, w)
        rect(img, 7, 4, 2, 10, C["red"]); rect(img, 5, 1, 2, 3, w); rect(img, 9, 1, 2, 3, w)
    elif name == "timers":  # a stopwatch
        disc(img, 8, 9, 6, w); disc(img, 8, 9, 4, C["sky"]); rect(img, 7, 1, 3, 2, w)
        rect(img, 8, 6, 1, 4, OUT); rect(img, 8, 9, 3, 1, OUT)
    elif name in ("home_n", "home_d"):
        for j in range(6):
            rect(img, 7 - j, 2 + j, 2 + 2 * j, 1, w)
        rect(img, 3, 8, 10, 6, w)
        rect(img, 7, 10, 2, 4, C["leaf"] if name == "home_n" else C["grey"])
    elif name == "lock":
        rect(img, 3, 7, 10, 7, C["gold"]); rect(img, 5, 2, 6, 6, C["gold"]); rect(img, 7, 4, 2, 4, (0, 0, 0, 0))
        rect(img, 7, 9, 2, 3, OUT)
    elif name == "language":
        disc(img, 8, 8, 6, w); rect(img, 2, 8, 13, 1, C["sky"]); rect(img, 8, 2, 1, 13, C["sky"])
    elif name == "mail":
        rect(img, 1, 4, 14, 9, w)
        for k in range(7):
            put(img, 1 + k, 4 + k // 1 if k < 5 else 8, C["grey"]); put(img, 14 - k, 4 + k if k < 5 else 8, C["grey"])
    elif name == "social":
        disc(img, 8, 7, 6, w); rect(img, 4, 12, 3, 3, w)
        rect(img, 5, 6, 2, 2, C["grey"]); rect(img, 9, 6, 2, 2, C["grey"])
    elif name == "exit":
        rect(img, 3, 2, 8, 12, w); rect(img, 5, 4, 4, 10, C["greyd"]); rect(img, 10, 7, 5, 2, w)
    elif name == "hand":
        rect(img, 6, 1, 3, 8, C["skin"]); rect(img, 4, 7, 9, 7, C["skin"]); rect(img, 9, 5, 2, 4, C["skin"])
        rect(img, 11, 6, 2, 3, C["skin"])
    elif name == "dot":
        disc(img, 8, 8, 4, C["red"])
    return outline(img, OUT)


ICONS = ["settings", "gift", "timers", "home_n", "home_d", "lock", "language", "mail", "social", "exit", "hand",
         "dot"]


def icons():
    sh = Sheet("menu_icons", 16, 16)
    for n in ICONS:
        sh.tag(n, [icon_img(n)], 1000)
    sh.save("ui/menu")


# ---- world map pieces ---------------------------------------------------------------------------

def flag_frame(boss, look, wave):
    img = new(16, 24)
    rect(img, 3, 3, 1, 20, C["poled"] if look == "disabled" else C["pole"])
    cloth, dark = (C["purple"], C["purpled"]) if boss else (C["red"], C["redd"])
    if look == "disabled":
        cloth, dark = C["grey"], C["greyd"]
    for j in range(7):
        w = 9 - abs(j - 3) // 2 + (1 if (j + wave) % 4 < 2 else 0)
        rect(img, 4, 3 + j, w, 1, cloth if j < 5 else dark)
    if boss:  # a little crown on the pole
        rect(img, 1, 0, 5, 2, C["gold"]); put(img, 1, 0, (0, 0, 0, 0)); put(img, 3, 0, (0, 0, 0, 0)); put(img, 5, 0, (0, 0, 0, 0))
    rect(img, 1, 22, 5, 2, C["poled"])
    return outline(img, OUT)


def flags():
    sh = Sheet("map_flag", 16, 24)
    clips = {}
    for boss in (False, True):
        p = "boss_" if boss else ""
        sh.tag(p + "idle", [flag_frame(boss, "open", w) for w in range(4)], 160)
        sh.tag(p + "disabled", [flag_frame(boss, "disabled", 0)], 1000)
        unl = []
        for w in range(4):
            f = flag_frame(boss, "disabled" if w % 2 else "open", w)
            unl.append(f)
        sh.tag(p + "unlock", unl, 250)
        sh.tag(p + "unlock_exit", [flag_frame(boss, "open", w) for w in range(4)], 90)
        gone = new(16, 24)
        sh.tag(p + "hidden", [gone], 1000)
        shrink = []
        for k in range(3):
            f = flag_frame(boss, "open", k)
            s = f.resize((16, 24 - 8 * (k + 1))) if False else f
            part = new(16, 24)
            part.paste(f.crop((0, 8 * (k + 1), 16, 24)), (0, 8 * (k + 1)))
            shrink.append(part)
        sh.tag(p + "hide", shrink, 60)
        sh.tag(p + "show", list(reversed(shrink)), 60)
    sh.save("sprites", pivot=(0.5, 1.0))
    st = {}
    for boss in (False, True):
        b = "boss_" if boss else ""
        p = "boss_" if boss else ""
        st["menu_flag_%sidle" % b] = state(p + "idle")
        st["menu_flag_%sdisabled" % b] = state(p + "disabled")
        st["menu_flag_%sunlock" % b] = state(p + "unlock")
        st["menu_flag_%sunlock_exit" % b] = state(p + "unlock_exit", loop=False, next="menu_flag_%sidle" % b)
        st["menu_flag_%shide" % b] = state(p + "hide", loop=False, next="menu_flag_%shidden" % b)
        st["menu_flag_%shidden" % b] = state(p + "hidden")
        st["menu_flag_%sshow" % b] = state(p + "show", loop=False, next="menu_flag_%sidle" % b)
    write_anim("map_flag", sh, "menu_flag_idle", st)
    write_json("anim/map_flag_boss.anim.json", dict(json.load(open(os.path.join(ASSETS, "anim/map_flag.anim.json"))),
                                                    default="menu_flag_boss_idle"))


DIGIT_ROWS = [["XXX", "X.X", "X.X", "X.X", "XXX"], [".X.", "XX.", ".X.", ".X.", "XXX"],
              ["XXX", "..X", "XXX", "X..", "XXX"], ["XXX", "..X", ".XX", "..X", "XXX"],
              ["X.X", "X.X", "XXX", "..X", "..X"], ["XXX", "X..", "XXX", "..X", "XXX"],
              ["XXX", "X..", "XXX", "X.X", "XXX"], ["XXX", "..X", ".X.", ".X.", ".X."],
              ["XXX", "X.X", "XXX", "X.X", "XXX"], ["XXX", "X.X", "XXX", "..X", "XXX"]]


def digits():
    """The flags' level numbers: 3 x 5 light digits that sit on the cloth."""
    sh = Sheet("map_digits", 3, 5)
    for d in range(10):
        img = new(3, 5)
        for j in range(5):
            for i in range(3):
                if DIGIT_ROWS[d][j][i] == "X":
                    put(img, i, j, C["skin"])
        sh.tag("d%d" % d, [img], 1000)
    sh.save("ui/menu")


def stars():
    def star(full):
        img = new(7, 7)
        rows = ["...X...", "..XXX..", "XXXXXXX", ".XXXXX.", "..XXX..", ".XX.XX.", "XX...XX"]
        for j, r in enumerate(rows):
            for i, ch in enumerate(r):
                if ch == "X":
                    put(img, i, j, C["gold"] if full else C["greyd"])
        return img
    sh = Sheet("map_star", 7, 7)
    sh.tag("empty", [star(False)], 1000)
    sh.tag("full", [star(True)], 1000)
    sh.save("ui/menu")


def lock():
    frames = []
    for k in range(6):
        img = new(20, 22)
        lift = min(k, 4)
        rect(img, 5, 2 - 0 + 0, 10, 2, C["pole"]) if False else None
        for j in range(8):  # the shackle, lifting as the lock opens
            put(img, 5, 3 + j - lift, C["pole"]); put(img, 14, 3 + j - lift if k < 3 else 3 + j, C["pole"] if k < 3 else (0, 0, 0, 0))
        rect(img, 5, 2 - lift, 10, 1, C["pole"])
        rect(img, 2, 10, 16, 11, C["gold"]); rect(img, 3, 11, 14, 1, hexc("fff4a8")); rect(img, 2, 19, 16, 2, C["goldd"])
        rect(img, 9, 13, 2, 4, OUT)
        if k == 5:
            img = new(20, 22)
        frames.append(outline(img, OUT))
    sh = Sheet("map_lock", 20, 22)
    sh.tag("idle", [frames[0]], 1000)
    sh.tag("open", frames, 360)
    sh.save("sprites", pivot=(0.5, 0.5))
    write_anim("map_lock", sh, "lock_idle", {"lock_idle": state("idle"), "lock_open": state("open", loop=False)})


def hand():
    frames = []
    for k in range(4):
        img = new(16, 20)
        y = [0, 1, 2, 1][k]
        paste(img, icon_img("hand"), 0, y)
        frames.append(img)
    sh = Sheet("map_hand", 16, 20)
    sh.tag("point", frames, 140)
    sh.save("sprites", pivot=(0.5, 0.0))
    write_anim("map_hand", sh, "hand_point", {"hand_point": state("point")})


def road_dot():
    img = new(3, 3)
    rect(img, 0, 0, 3, 3, hexc("7a4a2a")); put(img, 1, 1, hexc("e0a86a"))
    sh = Sheet("map_road", 3, 3)
    sh.tag("dot", [img], 1000)
    sh.save("sprites")


# ---- the title ----------------------------------------------------------------------------------

LOGO = ["XXX.XXX.XXX.XXX.XXX.XXX",
        "X...X.X.X.X.X.X.X.X..X.",
        "X...XXX.XX..XX..X.X..X.",
        "X...X.X.X.X.X.X.X.X..X.",
        "XXX.X.X.X.X.X.X.XXX..X.",
        ".......................",
        "XXX.XXX.XXX.X.X........",
        ".X..X.X.X.X.X.X........",
        ".X..XX..XXX.X.X........",
        ".X..X.X.X.X.X.X........",
        ".X..X.X.X.X.X.XXX......"]


def title():
    img = new(100, 28)
    for j, r in enumerate(LOGO):
        for i, ch in enumerate(r):
            if ch == "X":
                for dy in range(2):
                    for dx in range(2):
                        put(img, 4 + i * 2 + dx + (18 if j > 5 else 0), 2 + j * 2 + dy,
                            C["carrot"] if j <= 5 else C["leaf"])
    box = img.getbbox()  # the words, centred in the logo's frame
    words = img.crop(box)
    img = new(100, 28)
    paste(img, words, (100 - words.size[0]) // 2, (28 - words.size[1]) // 2)
    sh = Sheet("title_logo", 100, 28)
    sh.tag("idle", [outline(img, OUT)], 1000)
    sh.save("ui/menu")
    sun = new(64, 64)
    for y in range(64):
        for x in range(64):
            ang = math.atan2(y - 32, x - 32)
            if int((ang + math.pi) / (math.pi / 8)) % 2 == 0:
                put(sun, x, y, hexc("ffe9a8"))
            else:
                put(sun, x, y, hexc("ffd27a"))
    sh = Sheet("title_sunburst", 64, 64)
    sh.tag("idle", [sun], 1000)
    sh.save("ui/menu")
    sh = Sheet("title_background", 320, 180)
    sh.tag("idle", [title_meadow()], 1000)
    sh.save("ui/menu")
    shadow = new(120, 20)
    for k in range(3):  # where the three chicks land: soft ovals on the grass
        cx = 20 + k * 40
        for y in range(20):
            for x in range(120):
                d = ((x - cx) / 15.0) ** 2 + ((y - 10) / 5.0) ** 2
                if d <= 1.0:
                    put(shadow, x, y, (20, 60, 30, 70 if d > 0.55 else 110))
    sh = Sheet("title_chick_shadow", 120, 20)
    sh.tag("idle", [shadow], 1000)
    sh.save("ui/menu")


def title_meadow():
    """The title's backdrop at 320 x 180 (four screen pixels each on 1280 x 720):
    a morning sky with clouds, the village on the far hill, a meadow with a
    carrot patch and the trail winding through it."""
    W, H = 320, 180
    img = new(W, H)
    sky = [hexc("b8e4f4"), hexc("a6daef"), hexc("96d0ea"), hexc("8ecae6")]
    for y in range(H):
        band = min(3, y * 4 // 112)
        c = sky[band]
        if band < 3 and (y * 4) % 112 >= 100:  # a dithered seam between bands
            for x in range(W):
                put(img, x, y, sky[band + 1] if (x + y) % 2 else c)
        else:
            rect(img, 0, y, W, 1, c)
    for cx, cy, r in [(48, 26, 9), (62, 22, 11), (76, 27, 8), (210, 40, 7), (222, 35, 10), (236, 41, 7),
                      (286, 18, 6), (296, 15, 8), (306, 19, 6), (140, 58, 5), (150, 55, 7), (160, 59, 5)]:
        disc(img, cx, cy + 1, r, hexc("d8eef8"))
        disc(img, cx, cy, r, hexc("ffffff"))
    # The far hill with the village on it.
    far = [int(104 - 10 * math.sin((x + 20) / 38.0) - 4 * math.sin(x / 13.0)) for x in range(W)]
    for x in range(W):
        rect(img, x, far[x], 1, H - far[x], hexc("9fd97a"))
        put(img, x, far[x], hexc("c2ec9a"))
    for hx in (178, 196, 214, 236):  # little houses, far away
        base = far[hx + 4]
        rect(img, hx, base - 7, 9, 7, hexc("fff1d6"))
        for k in range(5):
            rect(img, hx - 1 + k, base - 8 - k, 11 - 2 * k, 1, hexc("e8404f"))
        rect(img, hx + 4, base - 4, 2, 4, hexc("7a4a2a"))
    for tx in (20, 34, 120, 268, 300):  # round trees
        base = far[tx]
        rect(img, tx, base - 6, 2, 6, hexc("7a4a2a"))
        disc(img, tx + 1, base - 10, 5, hexc("4ea83e"))
        disc(img, tx, base - 11, 3, hexc("6cc452"))
    near = [int(128 - 6 * math.sin((x + 90) / 30.0) - 3 * math.sin(x / 9.0)) for x in range(W)]
    for x in range(W):
        rect(img, x, near[x], 1, H - near[x], hexc("5cbf45"))
        put(img, x, near[x], hexc("8fe06a"))
        put(img, x, near[x] + 1, hexc("74d257"))
    ground = 150
    for y in range(ground, H):
        rect(img, 0, y, W, 1, hexc("3f9a3f") if y < ground + 3 else hexc("2f8a3a"))
    for x in range(0, W, 7):  # grass tufts along the edge of the darker ground
        put(img, x + 2, ground - 1, hexc("3f9a3f")); put(img, x + 3, ground - 2, hexc("3f9a3f"))
    # The trail: a band of earth that winds from the front to the hill.
    for y in range(near[0] + 2, H):
        t = (y - 128) / 52.0
        cx = int(160 + 70 * math.sin(t * 2.2 + 0.4))
        half = int(3 + 14 * t)
        rect(img, cx - half, y, 2 * half, 1, hexc("e0a86a"))
        put(img, cx - half, y, hexc("b9783f")); put(img, cx + half - 1, y, hexc("b9783f"))
    # A carrot patch on either side of the trail: leafy tops in rows.
    for row, y in enumerate((156, 164, 172)):
        for x in range(8 + row * 3, W - 8, 14):
            t = (y - 128) / 52.0
            cx = int(160 + 70 * math.sin(t * 2.2 + 0.4))
            if abs(x - cx) < int(3 + 14 * t) + 6:
                continue
            put(img, x, y, hexc("f08a24")); put(img, x + 1, y, hexc("f08a24"))
            put(img, x - 1, y - 1, hexc("a8e46c")); put(img, x, y - 2, hexc("5cbf45")); put(img, x + 1, y - 1, hexc("a8e46c"))
            put(img, x + 2, y - 2, hexc("5cbf45"))
    for k, x in enumerate(range(5, W, 23)):  # flowers in the near grass
        y = near[x] + 6 + (k * 7) % 12
        if y < ground - 1:
            put(img, x, y, hexc("ffffff") if k % 2 else hexc("ffd23f"))
            put(img, x, y + 1, hexc("3f9a3f"))
    return img


if __name__ == "__main__":
    loading()
    windows()
    icons()
    flags()
    digits()
    stars()
    lock()
    hand()
    road_dot()
    title()
