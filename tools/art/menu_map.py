"""The world map (assets/scenes/map/): one wide picture through the seven
worlds, drawn as tile layers of its own tileset (sky, hills, clouds in each
world's palette) with the worlds' decoration tiles on top, and the object
layer the game reads: the road's Bezier control points, the 52 flags in road
order (boss flags at the castle levels), the seven locks, the bunny, the
camera and the map settings. Also the small start scene
(assets/scenes/start.tmj); the village and the furnishing room have their own
maps (tools/art/village_maps.py).
Run: /usr/bin/python3 tools/art/menu_map.py
"""
import json
import math
import os
from PIL import Image
from pix import ASSETS, hexc, new, put, rect

T = 16
H_TILES = 20
WORLD_LEVELS = [3, 7, 7, 8, 8, 9, 10]   # levels 0-2, 3-9, 10-16, 17-24, 25-32, 33-41, 42-51
BOSS_LEVELS = {9, 24, 41, 50}
FLAG_STEP = 40                          # road pixels between flags, in x
LOCK_GAP = 40                           # extra room at a world border for its lock
PAL = [  # sky, sky low, ground top, ground, ground deep, cloud
    ("8ecae6", "bfe3f0", "a8e46c", "5cbf45", "2f8a3a", "ffffff"),   # meadow
    ("9fd3c7", "c6e8df", "6cc25a", "3f8f3a", "245c2a", "eef8f4"),   # forest
    ("f6d89a", "fbe9c4", "f4d27a", "e8b65a", "b9823a", "fff6e0"),   # desert
    ("c9e4f5", "e6f2fb", "ffffff", "dfe9f5", "b8cde0", "ffffff"),   # snow
    ("3b3350", "4f4668", "8d82a3", "6e6480", "4a4060", "6a6088"),   # caves
    ("5a2630", "7a3640", "8a5a4a", "5b3b3b", "2f1e22", "8a4a4a"),   # volcano
    ("4a4a78", "62629a", "b0b0c8", "8a8aa0", "5a5a70", "7a7aa8"),   # castle
]
TILES_PER_WORLD = 13  # sky, sky low, top, fill, deep, cloud l, cloud r, lava/special, the two skies
                      # and the three grounds dithered into the world before (the column at a border)


def world_of(level):
    n = 0
    for w, c in enumerate(WORLD_LEVELS):
        n += c
        if level < n:
            return w
    raise ValueError(level)


def tile_image():
    img = new(TILES_PER_WORLD * T, 7 * T)
    for w, pal in enumerate(PAL):
        sky, skylow, top, ground, deep, cloud = (hexc(c) for c in pal)
        y0 = w * T
        def tile(i):
            return i * T, y0
        x, y = tile(0); rect(img, x, y, T, T, sky)
        x, y = tile(1); rect(img, x, y, T, T, skylow)
        for k in range(0, T, 4):
            put(img, x + k, y + (k * 7) % T, sky)
        x, y = tile(2)  # the road's ground: grass (sand, snow...) on top of soil
        rect(img, x, y, T, T, ground); rect(img, x, y, T, 4, top)
        for k in range(0, T, 3):
            put(img, x + k, y + 4, top); put(img, x + (k * 5) % T, y + 9 + k % 5, deep)
        x, y = tile(3); rect(img, x, y, T, T, ground)
        for k in range(0, T, 3):
            put(img, x + (k * 7) % T, y + (k * 3) % T, deep)
        x, y = tile(4); rect(img, x, y, T, T, deep)
        for k in range(0, T, 4):
            put(img, x + (k * 5) % T, y + (k * 11) % T, ground)
        for i, side in ((5, 0), (6, 1)):
            x, y = tile(i); rect(img, x, y, T, T, sky)
            for j in range(6):
                w_ = 12 - abs(j - 3) * 3
                cx = x + (10 if side == 0 else 6)
                rect(img, cx - w_ // 2 + (3 if side == 0 else -3), y + 5 + j, w_, 1, cloud)
        prev = PAL[max(w - 1, 0)]
        for i, (mine, before) in ((8, (sky, hexc(prev[0]))), (9, (skylow, hexc(prev[1])))):
            x, y = tile(i)  # a checker that thins out towards this world's side
            for j in range(T):
                for k in range(T):
                    put(img, x + k, y + j, before if (k + j) % 2 == 0 and k < T // 2 + (j % 4) * 2 else mine)
            if i == 9:
                for k in range(0, T, 4):
                    put(img, x + k, y + (k * 7) % T, mine)
        for i, src in ((10, 2), (11, 3), (12, 4)):
            # The ground of the column at a border: the same checker over the world before's ground.
            x, y = tile(i)
            mx, my = tile(src)
            px, py = src * T, max(w - 1, 0) * T
            for j in range(T):
                for k in range(T):
                    before = (k + j) % 2 == 0 and k < T // 2 + (j % 4) * 2
                    put(img, x + k, y + j, img.getpixel((px + k, py + j) if before else (mx + k, my + j)))
        x, y = tile(7)  # lava for the volcano, water elsewhere
        rect(img, x, y, T, T, hexc("f0641e") if w == 5 else hexc("4aa3df"))
        rect(img, x, y, T, 2, hexc("ffd23f") if w == 5 else hexc("bfe3f0"))
    return img


LM_W, LM_H = 3, 4  # a landmark is 3 x 4 tiles, one kind per world


def tri(img, cx, top, bottom, half, c):
    """A filled triangle with its tip at (cx, top) widening to `half` at `bottom`."""
    for y in range(top, bottom + 1):
        w = int(half * (y - top) / max(bottom - top, 1))
        rect(img, cx - w, y, 2 * w + 1, 1, c)


def landmark(w):
    """The far-off sight of each world, drawn behind the hills: an oak by a barn,
    pines, a pyramid, a snowy peak, crystals, a smoking volcano, a castle tower."""
    img = new(LM_W * T, LM_H * T)
    W, H = img.size
    if w == 0:
        rect(img, 26, 36, 16, 28, hexc("e8404f")); tri(img, 34, 28, 36, 10, hexc("a61e3a"))
        rect(img, 31, 46, 6, 18, hexc("fff1d6")); rect(img, 33, 46, 2, 18, hexc("a61e3a"))
        rect(img, 11, 40, 3, 24, hexc("7a4a2a"))
        for cx, cy, r in ((12, 30, 10), (6, 36, 6), (18, 36, 6)):
            for dy in range(-r, r + 1):
                for dx in range(-r, r + 1):
                    if dx * dx + dy * dy <= r * r + r:
                        put(img, cx + dx, cy + dy, hexc("3f9a3f") if dy > r // 3 else hexc("5cbf45"))
    elif w == 1:
        for cx, top, half in ((14, 6, 11), (34, 18, 9)):
            rect(img, cx - 1, 54, 3, 10, hexc("5a3a22"))
            for k in range(3):
                tri(img, cx, top + k * 12, top + k * 12 + 18, half - 2 + k * 2, hexc("245c2a") if k % 2 else hexc("2f7034"))
    elif w == 2:
        tri(img, 24, 10, 63, 28, hexc("e8b65a"))
        for y in range(10, 64):  # its shaded side
            wd = int(28 * (y - 10) / 53)
            rect(img, 24, y, wd + 1, 1, hexc("c9913f"))
        for y in range(18, 64, 6):
            rect(img, 24 - int(28 * (y - 10) / 53), y, 2 * int(28 * (y - 10) / 53) + 1, 1, hexc("b9823a"))
        rect(img, 21, 54, 6, 10, hexc("5b3b1b"))
    elif w == 3:
        tri(img, 22, 4, 63, 26, hexc("8aa6c4"))
        for y in range(4, 64):
            wd = int(26 * (y - 4) / 59)
            rect(img, 22, y, wd + 1, 1, hexc("7290b0"))
        tri(img, 22, 4, 22, 8, hexc("ffffff"))
        for x in range(14, 31, 4):
            rect(img, x, 22 + (x % 3), 3, 2, hexc("ffffff"))
    elif w == 4:
        for cx, top, half, c, lit in ((10, 22, 6, hexc("7a3bb0"), hexc("b07ae0")), (24, 8, 8, hexc("4a8ad0"), hexc("9fd0f0")),
                                      (38, 28, 5, hexc("7a3bb0"), hexc("b07ae0"))):
            tri(img, cx, top, 63, half, c)
            for y in range(top + 3, 63):
                put(img, cx - 1, y, lit)
    elif w == 5:
        tri(img, 24, 14, 63, 30, hexc("3f2424"))
        rect(img, 16, 14, 17, 3, hexc("3f2424"))
        rect(img, 18, 13, 13, 2, hexc("f0641e")); rect(img, 20, 12, 9, 1, hexc("ffd23f"))
        for k, (x, y) in enumerate(((23, 17), (22, 22), (24, 28), (25, 34), (24, 40))):
            rect(img, x, y, 3, 5, hexc("f0641e") if k % 2 else hexc("ffd23f"))
        for cx, cy, r in ((22, 7, 3), (27, 3, 3), (20, 1, 2)):
            for dy in range(-r, r + 1):
                for dx in range(-r, r + 1):
                    if dx * dx + dy * dy <= r * r:
                        put(img, cx + dx, cy + dy, hexc("8a7a7a"))
    else:
        rect(img, 12, 14, 24, 50, hexc("6e6e8a"))
        for x in range(10, 38, 6):
            rect(img, x, 8, 4, 6, hexc("6e6e8a"))
        rect(img, 10, 14, 28, 2, hexc("5a5a70"))
        for y in range(20, 64, 8):
            rect(img, 12, y, 24, 1, hexc("5a5a70"))
        rect(img, 21, 26, 6, 8, hexc("ffd23f")); rect(img, 23, 26, 2, 8, hexc("f0a41c"))
        rect(img, 20, 50, 8, 14, hexc("2f2a40"))
        rect(img, 23, 0, 1, 8, hexc("c8ccd8")); rect(img, 24, 0, 6, 4, hexc("7a3bb0"))
    # A darker rim on the sky side reads as distance against the flat sky.
    px = img.load()
    out = img.copy()
    for y in range(H):
        for x in range(W):
            if px[x, y][3] == 0:
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    X, Y = x + dx, y + dy
                    if 0 <= X < W and 0 <= Y < H and px[X, Y][3]:
                        r, g, b, _ = px[X, Y]
                        out.load()[x, y] = (r * 3 // 4, g * 3 // 4, b * 3 // 4, 255)
                        break
    return out


def landmark_image():
    img = new(7 * LM_W * T, LM_H * T)
    for w in range(7):
        img.alpha_composite(landmark(w), (w * LM_W * T, 0))
    return img


def catmull_rom(anchors):
    pts = [anchors[0]]
    for i in range(len(anchors) - 1):
        p0 = anchors[max(i - 1, 0)]; p1 = anchors[i]; p2 = anchors[i + 1]; p3 = anchors[min(i + 2, len(anchors) - 1)]
        pts.append((p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6))
        pts.append((p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6))
        pts.append(p2)
    return pts


def bezier_y_at(ctrl, x):
    """The road's height under column x (sampled; the road only moves right)."""
    best = None
    for s in range(0, len(ctrl) - 1, 3):
        a, b, c, d = ctrl[s:s + 4]
        if not (min(a[0], d[0]) - 1 <= x <= max(a[0], d[0]) + 1):
            continue
        for k in range(41):
            u = k / 40
            px = (1 - u) ** 3 * a[0] + 3 * (1 - u) ** 2 * u * b[0] + 3 * (1 - u) * u * u * c[0] + u ** 3 * d[0]
            py = (1 - u) ** 3 * a[1] + 3 * (1 - u) ** 2 * u * b[1] + 3 * (1 - u) * u * u * c[1] + u ** 3 * d[1]
            if best is None or abs(px - x) < best[0]:
                best = (abs(px - x), py)
    return best[1] if best else ctrl[-1][1]


def layout():
    """Anchors of the road (start, flags and locks, end) in world pixels, y up."""
    anchors, flags, locks = [], [], []
    x = 40
    anchors.append((x - 24, 120.0))
    locks.append((0, (x - 24, 120.0)))
    level = 0
    for w, count in enumerate(WORLD_LEVELS):
        if w > 0:
            lx = x - FLAG_STEP + (FLAG_STEP + LOCK_GAP) / 2
            y = 150 + 40 * math.sin(lx / 90.0)
            anchors.append((lx, y))
            locks.append((w, (lx, y)))
            x += LOCK_GAP
        for _ in range(count):
            y = 150 + 40 * math.sin(x / 90.0) + (20 if level in BOSS_LEVELS else 0)
            anchors.append((float(x), y))
            flags.append((level, w, (float(x), y)))
            level += 1
            x += FLAG_STEP
    anchors.append((x - FLAG_STEP + 40, 140.0))
    return anchors, flags, locks, x + 40


def prop(name, typ, value):
    return {"name": name, "type": typ, "value": value}


def world_map():
    anchors, flags, locks, width_px = layout()
    width = (width_px + T - 1) // T
    ctrl = catmull_rom(anchors)
    H = H_TILES * T
    tiles = tile_image()
    out = os.path.join(ASSETS, "scenes", "map")
    os.makedirs(out, exist_ok=True)
    tiles.save(os.path.join(out, "map_tiles.png"), optimize=True)
    tsj = {"type": "tileset", "version": "1.8", "tiledversion": "1.8.2", "name": "map_tiles", "tilewidth": T,
           "tileheight": T, "tilecount": TILES_PER_WORLD * 7, "columns": TILES_PER_WORLD, "margin": 0, "spacing": 0,
           "image": "map_tiles.png", "imagewidth": tiles.size[0], "imageheight": tiles.size[1],
           "tiles": [{"id": w * TILES_PER_WORLD + i, "properties": [prop("tag", "string", "%s_%d" % (n, w))]}
                     for w in range(7) for i, n in enumerate(["sky", "sky_low", "top", "fill", "deep", "cloud_l",
                                                               "cloud_r", "water", "sky_blend", "sky_low_blend",
                                                               "top_blend", "fill_blend", "deep_blend"])]}
    with open(os.path.join(out, "map_tiles.tsj"), "w") as fp:
        json.dump(tsj, fp, indent=1)
    marks = landmark_image()
    marks.save(os.path.join(out, "map_landmarks.png"), optimize=True)
    lm_cols = 7 * LM_W
    with open(os.path.join(out, "map_landmarks.tsj"), "w") as fp:
        json.dump({"type": "tileset", "version": "1.8", "tiledversion": "1.8.2", "name": "map_landmarks",
                   "tilewidth": T, "tileheight": T, "tilecount": lm_cols * LM_H, "columns": lm_cols, "margin": 0,
                   "spacing": 0, "image": "map_landmarks.png", "imagewidth": marks.size[0],
                   "imageheight": marks.size[1]}, fp, indent=1)
    # World of each column: from the x of the locks.
    borders = [lx for w, (lx, _) in locks[1:]]
    def world_at(px):
        return sum(1 for b in borders if px >= b)
    sky, land, deco = [], [], []
    deco_first = 1 + TILES_PER_WORLD * 7
    # Each world's small decorations, by their names in that world's tileset.
    deco_ids = []
    for w in range(7):
        with open(os.path.join(ASSETS, "tilesets", "world%d.tsj" % w)) as fp:
            names = {p["value"]: t["id"] for t in json.load(fp).get("tiles", []) for p in t.get("properties", [])
                     if p["name"] == "tag" and str(p["value"]).startswith("deco_")}
        deco_ids.append(names)
    deco_sets = [["deco_bush", "deco_tuft_tall", "deco_flower", "deco_rock", "deco_shroom"],
                 ["deco_bush", "deco_tuft_tall", "deco_shroom", "deco_rock", "deco_shroom"],
                 ["deco_cactus", "deco_tuft", "deco_tumbleweed", "deco_rock", "deco_skull"],
                 ["deco_bush", "deco_tuft_tall", "deco_rock", "deco_rock", "deco_flower"],
                 ["deco_rock", "deco_shroom", "deco_tuft", "deco_rock", "deco_shroom"],
                 ["deco_rock", "deco_tuft", "deco_rock", "deco_shard", "deco_rock"],
                 ["deco_lamp", "deco_rock", "deco_bush", "deco_lamp", "deco_tuft"]]
    lm_first = deco_first + 48 * 7
    # A landmark every few columns, wholly inside one world and clear of the flags' poles.
    lm_at = {}
    col = 3
    while col + LM_W < width:
        w = world_at(col * T + 2)
        tops = [H_TILES - 1 - int((bezier_y_at(ctrl, (col + k) * T + T / 2) - 4) // T) for k in range(LM_W)]
        # Only on level ground: on a slope its foot would hang over the lower side.
        if all(world_at((col + k) * T + T / 2) == w for k in range(LM_W)) and world_at((col + LM_W) * T + 8) == w \
                and max(tops) - min(tops) <= 1:
            base_row = min(tops)
            for k in range(LM_W):
                for j in range(LM_H):
                    lm_at[(col + k, base_row - (LM_H - 1) + j)] = lm_first + j * lm_cols + w * LM_W + k
            col += 9
        else:
            col += 1
    far = []
    flag_cols = {int(f[2][0] // T) for f in flags} | {int(l[1][0] // T) for l in locks}
    for row in range(H_TILES):
        for col in range(width):
            w = world_at(col * T + T / 2)
            base = 1 + w * TILES_PER_WORLD
            ytop = bezier_y_at(ctrl, col * T + T / 2) - 4   # ground top, in world pixels
            top_row = H_TILES - 1 - int(ytop // T)           # Tiled rows count from the top
            s = base + (1 if row > H_TILES // 2 else 0)
            if row in (2, 4) and (col * 7 + row) % 11 in (0, 1):
                s = base + (5 if (col * 7 + row) % 11 == 0 else 6)
            border = w > 0 and world_at((col - 1) * T + T / 2) == w - 1  # the first column of a world
            if border:
                s = base + (9 if row > H_TILES // 2 else 8)
            sky.append(s)
            far.append(lm_at.get((col, row), 0))
            if row < top_row:
                land.append(0)
            elif row == top_row:
                land.append(base + (10 if border else 2))
            elif row < top_row + 3:
                land.append(base + (11 if border else 3))
            else:
                land.append(base + (12 if border else 4))
            d = 0
            if row == top_row - 1 and col not in flag_cols and (col + 1) not in flag_cols and (col * 13) % 5 in (0, 2):
                name = deco_sets[w][(col * 7) % 5]
                d = deco_first + w * 48 + deco_ids[w][name]
            deco.append(d)
    objects = []
    oid = [1]
    def obj(name, cls, x, y, props, **extra):
        o = {"id": oid[0], "name": name, "type": cls, "x": round(x, 2), "y": round(H - y, 2), "width": 0, "height": 0,
             "rotation": 0, "visible": True, "properties": props}
        o.update(extra)
        oid[0] += 1
        objects.append(o)
    obj("WorldMap", "WorldMap", 8, H - 8, [prop("duration", "float", 48.0)], point=True)
    x0, y0 = ctrl[0]
    obj("Road", "MapPath", x0, y0, [prop("dotSpacing", "float", 7.0)],
        polyline=[{"x": round(px - x0, 3), "y": round(-(py - y0), 3)} for px, py in ctrl])
    for level, w, (x, y) in flags:
        obj("Flag_%02d" % level, "MapFlag", x, y, [prop("lvlNumber", "int", level), prop("worldNumber", "int", w),
                                                  prop("flagType", "int", 1 if level in BOSS_LEVELS else 0)], point=True)
    for idx, (x, y) in locks:
        obj("Lock_%d" % idx, "MapLock", x, y + 10, [prop("idx", "int", idx)], point=True)
    obj("Bunny", "MapBunny", x0, y0 + 8, [prop("bunnyYPosOnCurve", "float", -8.0),
                                           prop("bunnyYPosOnWaypoint", "float", -8.0)], point=True)
    f0 = flags[0][2]
    obj("Hand", "MapHand", f0[0] + 2, f0[1] + 26, [prop("hint", "string", "first_level")], point=True)
    l1 = locks[1][1]
    obj("Hand2", "MapHand", l1[0] + 2, l1[1] + 34, [prop("hint", "string", "lock")], point=True)
    obj("Main Camera", "MenuCamera", 224, H / 2, [prop("moveSmoothly", "bool", True),
                                                  prop("cameraOffsetLEFT", "float", 224.0),
                                                  prop("cameraOffsetRIGHT", "float", float(width * T - 224)),
                                                  prop("camYPos", "float", float(H / 2)),
                                                  prop("SmoothTime", "float", 0.5),
                                                  prop("instantSpeed", "float", 500.0),
                                                  prop("followBunny", "bool", True),
                                                  prop("backgroundColor", "color", "#ff3b2131")], point=True)
    def layer(i, name, data):
        return {"id": i, "name": name, "type": "tilelayer", "x": 0, "y": 0, "width": width, "height": H_TILES,
                "opacity": 1, "visible": True, "data": data}
    tm = {"type": "map", "version": "1.8", "tiledversion": "1.8.2", "orientation": "orthogonal",
          "renderorder": "right-down", "width": width, "height": H_TILES, "tilewidth": T, "tileheight": T,
          "infinite": False, "nextlayerid": 6, "nextobjectid": oid[0],
          "properties": [prop("title", "string", "World map")],
          "tilesets": [{"firstgid": 1, "source": "map_tiles.tsj"}] +
                      [{"firstgid": deco_first + 48 * w, "source": "../../tilesets/world%d.tsj" % w} for w in range(7)] +
                      [{"firstgid": lm_first, "source": "map_landmarks.tsj"}],
          "layers": [layer(1, "sky", sky), layer(5, "far", far), layer(2, "land", land), layer(3, "decoration", deco),
                     {"id": 4, "name": "map", "type": "objectgroup", "x": 0, "y": 0, "opacity": 1, "visible": True,
                      "draworder": "index", "objects": objects}]}
    with open(os.path.join(out, "world_map.tmj"), "w") as fp:
        json.dump(tm, fp, indent=1)


def small_scene(name, title, objects, width=28):
    """A menu scene of the meadow: sky, a ground line and its objects."""
    H = 12
    data_sky, data_land = [], []
    for row in range(H):
        for col in range(width):
            cloud = {3: 5, 4: 6}.get(col % 9, 0) if row == 2 else 0  # the two halves of a cloud
            data_sky.append(1 + (1 if row > 5 else 0) + cloud)
            data_land.append(0 if row < 9 else 3 if row == 9 else 4 if row < 11 else 5)
    objs = []
    for i, (oname, cls, x, y, props) in enumerate(objects):
        objs.append({"id": i + 1, "name": oname, "type": cls, "x": x, "y": H * T - y, "width": 0, "height": 0,
                     "rotation": 0, "visible": True, "point": True, "properties": props})
    tm = {"type": "map", "version": "1.8", "tiledversion": "1.8.2", "orientation": "orthogonal",
          "renderorder": "right-down", "width": width, "height": H, "tilewidth": T, "tileheight": T,
          "infinite": False, "nextlayerid": 4, "nextobjectid": len(objs) + 1,
          "properties": [prop("title", "string", title)],
          "tilesets": [{"firstgid": 1, "source": "map/map_tiles.tsj"}],
          "layers": [{"id": 1, "name": "sky", "type": "tilelayer", "x": 0, "y": 0, "width": width, "height": H,
                      "opacity": 1, "visible": True, "data": data_sky},
                     {"id": 2, "name": "land", "type": "tilelayer", "x": 0, "y": 0, "width": width, "height": H,
                      "opacity": 1, "visible": True, "data": data_land},
                     {"id": 3, "name": "objects", "type": "objectgroup", "x": 0, "y": 0, "opacity": 1,
                      "visible": True, "draworder": "index", "objects": objs}]}
    with open(os.path.join(ASSETS, "scenes", name + ".tmj"), "w") as fp:
        json.dump(tm, fp, indent=1)


def scenes():
    W = 28 * T
    cam = lambda step: ("Main Camera", "MenuCamera", W / 2, 6 * T, [
        prop("moveSmoothly", "bool", not step), prop("cameraOffsetLEFT", "float", float(W / 2)),
        prop("cameraOffsetRIGHT", "float", float(W / 2)), prop("camYPos", "float", float(6 * T)),
        prop("cameraStep", "float", 150.0), prop("swipeSpeed", "float", 6.0),
        prop("backgroundColor", "color", "#ff8ecae6")])
    small_scene("start", "Start", [("Preloader", "Preloader", 8, 8, []), cam(False)])


if __name__ == "__main__":
    world_map()
    scenes()
