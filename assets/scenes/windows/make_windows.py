# Builds assets/scenes/windows.tmj: a short meadow counted as level 1 (level 0
# respawns for free) where a bunny that does not jump runs into a pit. The test
# scene shows the run, the revive window with its countdown, and game over.
import json
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "..", "tools", "levels"))
from levelkit import tile_gids

level0 = json.load(open(os.path.join(here, "..", "..", "levels", "level_00.tmj")))
gid = tile_gids("world0")

W, H, PIT = 40, 16, range(18, 22)
ground = [0] * (W * H)
for x in range(W):
    if x in PIT:
        continue
    ground[13 * W + x] = gid["ground_t"]
    for y in (14, 15):
        ground[y * W + x] = gid["fill"]
for y in range(0, 13):  # walls at both ends
    ground[y * W + 0] = ground[y * W + W - 1] = gid["block"]

# The level's own rig, taken from level 0: spawn, bunny, managers, camera, backgrounds.
rig = {"SpawnPoint", "Player", "GameManager", "LevelManager", "PixelCameraController", "ParallaxBackground"}
objects = []
for layer in level0["layers"]:
    if layer["type"] == "objectgroup":
        for o in layer["objects"]:
            if o.get("type") in rig and o.get("name") in ("spawnPoint_start", "Player", "GameManager", "LevelManager",
                                                        "Camera", "background far", "background mid", "background near"):
                objects.append(o)
for o in objects:
    for p in o.get("properties") or []:
        if o["type"] == "LevelManager" and p["name"] == "levelNumber":
            p["value"] = 1
        if o["type"] == "PixelCameraController" and p["name"] == "m_MaxX":
            p["value"] = W * 16 - 134
next_id = 200
def add(cls, x, y, w, h, props=()):
    global next_id
    next_id += 1
    objects.append({"id": next_id, "name": cls, "type": cls, "x": x, "y": y, "width": w, "height": h,
                    "rotation": 0, "visible": True, "properties": list(props)})
for i in range(6):
    add("Carrot", 120 + 24 * i, 190, 12, 12)
add("Coin", 264, 190, 12, 12)
add("KillZone", PIT[0] * 16, 244, len(PIT) * 16, 12)

doc = {"type": "map", "version": "1.8", "tiledversion": "1.8.2", "orientation": "orthogonal",
       "renderorder": "right-down", "width": W, "height": H, "tilewidth": 16, "tileheight": 16, "infinite": False,
       "nextlayerid": 3, "nextobjectid": next_id + 1, "properties": level0.get("properties", []),
       "tilesets": [{"firstgid": 1, "source": "../tilesets/world0.tsj"}],
       "layers": [{"id": 1, "name": "ground", "type": "tilelayer", "x": 0, "y": 0, "width": W, "height": H,
                   "opacity": 1, "visible": True, "data": ground},
                  {"id": 2, "name": "objects", "type": "objectgroup", "x": 0, "y": 0, "opacity": 1, "visible": True,
                   "draworder": "topdown", "objects": objects}]}
json.dump(doc, open(os.path.join(here, "..", "windows.tmj"), "w"), indent=1)
