"""Writes the Tiled maps of the chick village and the furnishing room:
assets/scenes/village.tmj and assets/scenes/furnishing.tmj.

The village is laid out around x = 0, where the menu camera's seven stops sit
(-450 .. 450, 150 apart); map pixels are world pixels, y measured down from
the top of the 224-px-high map, so objects left of x = 0 or below the map's
foot lie outside its rectangle on purpose. The house sites carry their data
(index, camera stop, levels needed, price, names, art) as custom properties.
Run: /usr/bin/python3 tools/art/village_maps.py
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
H = 224

# idx, world x, camera stop, completed levels needed, build price, English name, Chinese name, art
HOUSES = [
    (0, 150, 1, 0, 10, "Sunny Hut", "阳光小屋", 0),
    (1, 300, 2, 3, 40, "Blue Cottage", "蓝色小舍", 1),
    (2, -60, 0, 6, 80, "Meadow House", "草地之家", 2),
    (3, 450, 3, 10, 120, "Hilltop Home", "山顶之家", 3),
    (4, -150, -1, 14, 160, "Pond Lodge", "池塘小屋", 4),
    (5, -300, -2, 20, 220, "Orchard House", "果园之家", 5),
    (6, -450, -3, 28, 300, "Old Mill", "老磨坊", 6),
    (7, 60, 0, 36, 400, "Hen Manor", "母鸡庄园", 7),
]

NEXT = [1]


def prop(name, value):
    kind = {bool: "bool", int: "int", float: "float", str: "string"}[type(value)]
    if kind == "string" and value.startswith("#"):
        kind = "color"
    return {"name": name, "type": kind, "value": value}


def obj(name, cls, x, y, props=None, w=0, h=0, point=True):
    o = {"id": NEXT[0], "name": name, "type": cls, "x": x, "y": y, "width": w, "height": h,
         "rotation": 0, "visible": True}
    if point:
        o["point"] = True
    if props:
        o["properties"] = [prop(k, v) for k, v in props.items()]
    NEXT[0] += 1
    return o


def write(name, title, objects, width=80, height=14):
    doc = {"type": "map", "version": "1.8", "tiledversion": "1.8.2", "orientation": "orthogonal",
           "renderorder": "right-down", "width": width, "height": height, "tilewidth": 16, "tileheight": 16,
           "infinite": False, "nextlayerid": 2, "nextobjectid": NEXT[0],
           "properties": [prop("title", title)], "tilesets": [],
           "layers": [{"id": 1, "name": "objects", "type": "objectgroup", "draworder": "topdown",
                       "opacity": 1, "visible": True, "x": 0, "y": 0, "objects": objects}]}
    with open(os.path.join(ROOT, "assets", "scenes", name), "w", encoding="utf-8") as fp:
        json.dump(doc, fp, indent=1, ensure_ascii=False)
        fp.write("\n")


def village():
    NEXT[0] = 1
    objs = [
        obj("Main Camera", "MenuCamera", 0, H + 40, {
            "moveSmoothly": False, "cameraOffsetLEFT": -450.0, "cameraOffsetRIGHT": 450.0, "camYPos": -40.0,
            "viewTop": 80.0, "cameraStep": 150.0, "swipeSpeed": 6.0, "backgroundColor": "#ff8ecae6"}),
        obj("Sky", "VillageSky", 0, H + 32),
        obj("Floor", "VillageFloor", -640, H + 120, w=1280, h=30, point=False),
        obj("Village", "VillageController", 0, H + 114.5, {
            "floorLine": -114.5, "spawnHeight": -60.0, "move_speed": 14.0, "fly_height": 70.0,
            "refillTimeStart": 300}),
    ]
    for idx, x, stop, need, price, en, zh, art in HOUSES:
        objs.append(obj("House%d" % idx, "HouseSite", x, H + 120, {
            "idx": idx, "cameraPosIDX": stop, "stagesToUnlock": need, "price": price,
            "name": en, "name_zh": zh, "art": art}))
    objs.append(obj("Title", "TitleOverlay", 8, 184))
    write("village.tmj", "The chick village", objs)


# idx, world x, world y of the piece's foot, carrot price
PIECES = [
    (0, -115, -84, 120), (1, -135, -44, 90), (2, 0, -84, 60), (3, 115, -84, 80), (4, -62, -44, 40),
    (5, 0, -44, 50), (6, 0, 12, 70), (7, 135, -44, 100), (8, 64, -44, 30),
]


def furnishing():
    NEXT[0] = 1
    objs = [obj("Room", "RoomPicture", 0, H, {"image": "ui/village/room.png"})]
    for idx, x, y, price in PIECES:
        objs.append(obj("Piece%d" % idx, "FurniturePiece", x, H - y, {
            "idx": idx, "price": price, "buttonY": -6.0}))
    write("furnishing.tmj", "The furnishing room", objs, width=24, height=14)


if __name__ == "__main__":
    village()
    furnishing()
