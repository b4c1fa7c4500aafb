"""The worlds' tilesets as the level kit uses them: every decoration a theme
scatters or hangs is in its tileset, and the volcano's pits are drawn as lava
without changing what collides.

    /usr/bin/python3 -m unittest discover -s tools/art -p 'test_*.py'
"""
import json
import os
import sys
import tempfile
import unittest

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "levels"))
import levelkit  # noqa: E402

TILESETS = os.path.join(ROOT, "assets", "tilesets")


def tags_of(name):
    with open(os.path.join(TILESETS, name + ".tsj")) as fh:
        ts = json.load(fh)
    tags = {}
    for tile in ts["tiles"]:
        props = {p["name"]: p["value"] for p in tile.get("properties", [])}
        tags[props["tag"]] = (tile["id"], props.get("collision"))
    theme = {p["name"]: p["value"] for p in ts.get("properties", [])}.get("theme", "")
    return ts, tags, theme


def pit_level(world):
    """A small map with two pits, one of them with a pillar standing in it and a board over it."""
    L = levelkit.Level(90, world=world, width=40, height=10, title="pits")
    L.ground(0, 39, 3)
    L.start(2, 3)
    L.pit(8, 12)
    L.pit(20, 27)
    L.ground(23, 23, 2)          # a pillar in the second pit
    L.oneway(24, 26, 1)          # a board low in it
    L.finish(35, 3)
    return L


class WorldTilesTest(unittest.TestCase):
    def test_every_scattered_or_hung_decoration_is_in_its_tileset(self):
        for name in ["world%d" % i for i in range(7)] + ["castle_keep"]:
            _, tags, theme = tags_of(name)
            with self.subTest(tileset=name, theme=theme):
                rhythm = levelkit.DECO_RHYTHM.get(theme, levelkit.DECO_RHYTHM[""])
                for tag in filter(None, rhythm):
                    self.assertTrue(tag in tags or (tag + "_b" in tags and tag + "_t" in tags), tag)
                for tag in tags:
                    if tag.startswith("deco_"):
                        self.assertIsNone(tags[tag][1], "%s collides" % tag)

    def test_volcano_and_castle_world_draw_their_own_decoration(self):
        for world, theme in ((5, "volcano"), (6, "castle")):
            with self.subTest(world=world):
                self.assertEqual(tags_of("world%d" % world)[2], theme)
                self.assertIn(theme, levelkit.DECO_RHYTHM)

    def test_volcano_pits_are_lava_and_nothing_else_changes(self):
        hot, cold = pit_level(5), pit_level(4)
        for L in (hot, cold):
            L._lava_pits()
            L._auto_deco()
        # The ground layer is the same tile for tile: lava is decoration only.
        for y in range(hot.H):
            for x in range(hot.W):
                self.assertEqual(hot._tile(x, y), cold._tile(x, y), (x, y))
        self.assertEqual(hot.objects, cold.objects)
        lava = {(x, y): t for (x, y), t in hot.deco.items() if t.startswith("deco_lava")}
        melt = {x for (x, y), t in lava.items() if y == 0}
        glow = {x for (x, y), t in lava.items() if y == 1}
        pits = set(range(8, 13)) | set(range(20, 28))
        self.assertEqual(melt, pits - {23})                  # not under the pillar
        self.assertEqual(glow, pits - {23, 24, 25, 26})      # nor behind the board
        self.assertTrue(all(t != "deco_lava_glow" for (x, y), t in lava.items() if y == 0))
        self.assertFalse(any(t.startswith("deco_lava") for t in cold.deco.values()))

    def test_a_castle_world_pit_is_lava_only_when_asked(self):
        L = levelkit.Level(90, world=6, width=30, height=8, title="moat")
        L.ground(0, 29, 3)
        L.pit(5, 8)
        L.pit(14, 17, lava=True)
        L._lava_pits()
        melt = sorted(x for (x, y), t in L.deco.items() if y == 0 and t.startswith("deco_lava"))
        self.assertEqual(melt, [14, 15, 16, 17])
        cold = levelkit.Level(90, world=4, width=30, height=8, title="no lava tiles")
        cold.ground(0, 29, 3)
        cold.pit(14, 17, lava=True)          # a tileset without molten tiles draws none
        cold._lava_pits()
        self.assertEqual(cold.deco, {})

    def test_a_raised_pit_floor_carries_its_kill_zone_and_lava(self):
        L = levelkit.Level(90, world=5, width=30, height=10, title="shallow lava")
        L.ground(0, 29, 4)
        L.pit(5, 8)
        L.pit(14, 17, floor=2)
        L.start(2, 4)
        root = levelkit.ROOT
        with tempfile.TemporaryDirectory() as work:
            levelkit.ROOT = work
            try:
                with open(L.save()) as fh:
                    objects = json.load(fh)["layers"][2]["objects"]
            finally:
                levelkit.ROOT = root
        zones = {(o["x"], o["y"]) for o in objects if o["type"] == "KillZone"}
        T = levelkit.T
        # Tiled's y runs down: a zone whose bottom is at row r stands at (H - r) * T - its height.
        self.assertEqual(zones, {(5 * T, L.H * T - levelkit.PIT_ZONE_H), (14 * T, L.H * T - 2 * T - levelkit.PIT_ZONE_H)})
        for x in range(14, 18):
            self.assertTrue(L.solid[0][x] and L.solid[1][x], x)          # rock under the raised floor
            self.assertFalse(any(L.solid[y][x] for y in range(2, L.H)), x)
            self.assertTrue(L.deco[(x, 2)].startswith("deco_lava"), x)  # the melt on the floor's row
            self.assertNotIn((x, 0), L.deco)
        self.assertFalse(any(L.solid[y][6] for y in range(L.H)))           # a plain pit still goes to the bottom
        self.assertTrue(L.deco[(6, 0)].startswith("deco_lava"))

    def test_lava_surface_sits_on_the_pit_kill_zone(self):
        # The pit's kill zone is 12 px tall from the map's bottom: the melt's
        # bright crust line is the tile's row 16 - 12, molten all the way down.
        zone = levelkit.PIT_ZONE_H
        ts, tags, _ = tags_of("world5")
        sheet = Image.open(os.path.join(TILESETS, ts["image"])).convert("RGBA")
        for tag in ("deco_lava", "deco_lava_b"):
            tid = tags[tag][0]
            tile = sheet.crop(((tid % 8) * 16, (tid // 8) * 16, (tid % 8) * 16 + 16, (tid // 8) * 16 + 16))
            surface = 16 - zone
            for y in range(surface, 16):
                self.assertTrue(all(tile.getpixel((x, y))[3] == 255 for x in range(16)), (tag, y))
            lit = [sum(tile.getpixel((x, surface))[:3]) for x in range(16)]
            below = [sum(tile.getpixel((x, 12))[:3]) for x in range(16)]
            self.assertGreater(sorted(lit)[8], sorted(below)[8], tag)   # the crust line is the brightest
            above = sum(1 for y in range(surface) for x in range(16) if tile.getpixel((x, y))[3])
            self.assertLess(above, 8, tag)                              # only a few sparks over it


if __name__ == "__main__":
    unittest.main()
