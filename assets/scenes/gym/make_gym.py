#!/usr/bin/env python3
"""Writes ../gym.tmj, the movement gym: every move of the bunny in one room.

Run it after changing the layout below; the map stays editable in Tiled too.
World coordinates in this file are pixels with y up from the map's bottom.
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "levels"))
from levelkit import tile_gids

W, H, T = 96, 20, 16          # tiles
MAP_H = H * T
FILL, TOP, ONEWAY, LADDER = (tile_gids("world0")[tag] for tag in ("fill", "ground_t", "oneway_m", "ladder"))

grid = [[0] * W for _ in range(H)]

def tiles(col0, col1, row0, row1, gid):
    for r in range(row0, row1 + 1):
        for c in range(col0, col1 + 1):
            grid[r][c] = gid

# Floor (rows 17-19, top at y 48) with a pit at columns 70-72, and walls at both ends.
tiles(0, W - 1, 17, 19, FILL)
tiles(0, W - 1, 17, 17, TOP)
tiles(70, 72, 17, 19, 0)
tiles(0, 0, 0, 16, FILL)
tiles(W - 1, W - 1, 0, 16, FILL)
# A one-way ledge a full jump up (top at y 80), and another reached by the ladder.
tiles(8, 11, 15, 15, ONEWAY)
tiles(15, 18, 12, 12, ONEWAY)
tiles(14, 14, 12, 16, LADDER)
# A pillar to slide down and jump off (top at y 96): jump plus double jump clears it.
tiles(24, 24, 14, 16, FILL)

objects = []
def obj(cls, left, bottom, w, h, name="", props=None, point=False):
    oid = len(objects) + 1
    o = {"id": oid, "name": name, "type": cls, "x": left, "y": MAP_H - bottom - h,
         "width": w, "height": h, "rotation": 0, "visible": True}
    if point:
        o.update({"point": True, "x": left, "y": MAP_H - bottom, "width": 0, "height": 0})
    if props:
        o["properties"] = [{"name": k, "type": t, "value": v} for k, (t, v) in props.items()]
    objects.append(o)
    return oid

def s(v): return ("string", v)
def f(v): return ("float", v)
def i(v): return ("int", v)
def b(v): return ("bool", v)
def ref(v): return ("object", v)

GROUND = 48
FALL_A, FALL_B, SPRING, BUMPER_X, BUMPER_Y, PUSH, FLAG = 830, 884, 930, 997, 87, 1260, 1420
obj("GameManager", 0, 200, 16, 16, "GameManager", {"TileSize": s("16,16")})
obj("LevelManager", 0, 200, 16, 16, "LevelManager", {"levelNumber": i(0), "reviveTime": i(5)})
obj("FirstTapStarter", 0, 200, 16, 16, "FirstTapStarter")
obj("SpawnPoint", 40, GROUND + 7, 0, 0, "spawnPoint_start", {"tag": s("spawnPoint_start")}, point=True)
player = obj("Player", 35, GROUND, 10, 14, "Player")
obj("PixelCameraController", 40, 120, 16, 16, "Camera",
    {"m_Target": ref(player), "m_XOffset": i(32), "m_EnableBounds": b(True),
     "m_MinX": i(133), "m_MaxX": i(W * T - 133), "m_MinY": i(75), "m_MaxY": i(MAP_H - 75)})

# One-pixel bumps up and down, then a two-pixel step that turns the bunny round.
for k, h in enumerate([1, 2, 3, 2, 1]):
    obj("Box", 440 + 16 * k, GROUND, 16, h, "step", {"layer": s("Solid")})
# Moving block between bumpers, over the bunny's head, going to and fro.
obj("Box", 556, GROUND + 26, 4, 36, "bumper", {"layer": s("Bumper")})
obj("Box", 680, GROUND + 26, 4, 36, "bumper", {"layer": s("Bumper")})
obj("MovingBlock", 564, GROUND + 28, 32, 32, "moving block", {"layer": s("Solid"), "Speed": s("30,0")})
# A moving platform going up and down next to it (one-way: the bunny runs through).
obj("Box", 700, GROUND + 2, 48, 4, "bumper", {"layer": s("Bumper")})
obj("Box", 700, GROUND + 96, 48, 4, "bumper", {"layer": s("Bumper")})
obj("MovingPlatform", 700, GROUND + 40, 48, 8, "moving platform", {"layer": s("OneWay"), "Speed": s("0,30")})
# Checkpoint half way, facing right.
cp_spawn = obj("SpawnPoint", 788, GROUND + 7, 0, 0, "checkpoint spawn", point=True)
obj("Checkpoint", 780, GROUND, 16, 32, "checkpoint", {"layer": s("Trigger"), "spawnDirection": i(1),
                                                     "checkpoint_idx": i(1), "SpawnPoint": ref(cp_spawn)})
# Two falling platforms, a step up each: they drop once the bunny has stood on them.
obj("FallingPlatform", FALL_A, GROUND + 12, 32, 10, "falling platform", {"layer": s("Solid")})
obj("FallingPlatform", FALL_B, GROUND + 30, 32, 10, "falling platform", {"layer": s("Solid")})
# Off the second platform onto the spring, past the bumper and over the pit.
obj("Spring", SPRING, GROUND, 16, 6, "spring", {"layer": s("Trigger"), "multiplier": f(1.2)})
obj("BumperController", BUMPER_X, BUMPER_Y, 16, 16, "bumper", {"layer": s("Trigger")})
obj("KillBox", 70 * T, 0, 3 * T, 40, "kill zone", {"layer": s("Trigger")})
# A push block to shove along, then the finish flag with its fireworks.
obj("PushBlock", PUSH, GROUND, 16, 16, "push block", {"layer": s("Solid")})
fw = [obj("Firework", FLAG - 24 + 24 * k, GROUND + 60 + 12 * (k % 2), 16, 16, "firework",
          {"variant": i(k), "active": b(False)}) for k in range(3)]
obj("FinishFlag", FLAG, GROUND, 16, 48, "finish flag",
    {"layer": s("Trigger"), "firework_0": ref(fw[0]), "firework_1": ref(fw[1]), "firework_2": ref(fw[2])})
# The meadow behind it all: sky, hills and bushes, each following the camera a little more.
for k, (name, par) in enumerate([("far", 0.1), ("mid", 0.3), ("near", 0.6)]):
    obj("ParallaxBackground", 0, 240 + 16 * k, 16, 16, "background " + name,
        {"image": s("backgrounds/world0_%s.png" % name), "parallax": f(par), "sortingOrder": i(k)})

gym = {
    "compressionlevel": -1, "height": H, "width": W, "infinite": False, "orientation": "orthogonal",
    "renderorder": "right-down", "tiledversion": "1.8.2", "tileheight": T, "tilewidth": T,
    "type": "map", "version": "1.8", "nextlayerid": 3, "nextobjectid": len(objects) + 1,
    "properties": [
        {"name": "VariableJumpTime", "type": "float", "value": 0.2},
        {"name": "VariableDoubleJumpTime", "type": "float", "value": 0.2},
        {"name": "SpringJumpVariableTime", "type": "float", "value": 0.1},
        {"name": "RespawnTime", "type": "float", "value": 0.8},
    ],
    "tilesets": [{"firstgid": 1, "source": "../tilesets/world0.tsj"}],
    "layers": [
        {"id": 1, "name": "ground", "type": "tilelayer", "width": W, "height": H, "x": 0, "y": 0,
         "opacity": 1, "visible": True, "encoding": "csv", "data": [g for row in grid for g in row]},
        {"id": 2, "name": "objects", "type": "objectgroup", "draworder": "topdown", "x": 0, "y": 0,
         "opacity": 1, "visible": True, "objects": objects},
    ],
}
out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "gym.tmj")
with open(out, "w") as fh:
    json.dump(gym, fh, indent=1, ensure_ascii=False)
    fh.write("\n")
