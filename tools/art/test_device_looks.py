"""The worlds' platform looks as the level kit writes them: each tileset's
levels get their own falling and moving platforms, armoured worms where a
worm takes several stomps, and every look written has its art in the
plank's cell with the plank's states.

    /usr/bin/python3 -m unittest discover -s tools/art -p 'test_*.py'
"""
import json
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "levels"))
import levelkit  # noqa: E402

ASSETS = os.path.join(ROOT, "assets")


def props(obj):
    return {p["name"]: p["value"] for p in obj.get("properties", [])}


def devices_level(world, tileset=None):
    L = levelkit.Level(91, world=world, width=40, height=10, title="looks", tileset=tileset)
    L.ground(0, 39, 2)
    L.start(1, 2)
    L.falling(6, 5)
    L.moving(12, 4, 3, 4, 0)
    L.worm(20, 2)
    L.worm(24, 2, health=2, damage=1)
    L.worm(28, 2, health=3, look="plain")
    return L


def by_type(L, cls):
    return [props(o) for o in L.objects if o["type"] == cls]


def sheet_of(controller):
    with open(os.path.join(ASSETS, "anim", controller + ".anim.json")) as fh:
        anim = json.load(fh)
    with open(os.path.join(ASSETS, anim["sheet"])) as fh:
        sheet = json.load(fh)
    clips = {t["name"] for t in sheet["meta"]["frameTags"]}
    cell = (sheet["frames"][0]["sourceSize"]["w"], sheet["frames"][0]["sourceSize"]["h"])
    return anim, clips, cell


class KitWritesTheWorldsLook(unittest.TestCase):
    CASES = [  # (world, tileset, look)
        (0, None, "plank"), (1, None, "plank"), (2, None, "sandstone"), (3, None, "ice"), (4, None, "mine"),
        (5, None, "crust"), (6, None, "stone"), (1, "castle_keep", "oak"), (5, "castle_keep", "oak"),
    ]

    def test_platforms_take_the_look_of_the_levels_tileset(self):
        for world, tileset, look in self.CASES:
            with self.subTest(world=world, tileset=tileset):
                L = devices_level(world, tileset)
                self.assertEqual([p["look"] for p in by_type(L, "FallingPlatform")], [look])
                self.assertEqual([p["look"] for p in by_type(L, "MovingPlatform")], [look])

    def test_a_script_may_name_another_look_and_the_boxes_stay_the_same(self):
        snow = levelkit.Level(92, world=3, width=20, height=10, title="x")
        meadow = levelkit.Level(92, world=0, width=20, height=10, title="x")
        for L in (snow, meadow):
            L.falling(4, 5, w=3)
            L.moving(8, 4, 2, 0, 3)
        snow.falling(10, 5, look="stone")
        self.assertEqual(props(snow.objects[-1])["look"], "stone")
        strip = [(o["type"], o["x"], o["y"], o["width"], o["height"],
                  {k: v for k, v in props(o).items() if k != "look"}) for o in snow.objects[:-1]]
        self.assertEqual(strip, [(o["type"], o["x"], o["y"], o["width"], o["height"],
                                  {k: v for k, v in props(o).items() if k != "look"}) for o in meadow.objects])

    def test_worms_with_several_lives_are_armoured(self):
        worms = by_type(devices_level(2), "WormEnemy")
        self.assertNotIn("look", worms[0])
        self.assertEqual(worms[1]["look"], "armoured")
        self.assertEqual(worms[1]["maxHealth"], 2)
        self.assertEqual(worms[2]["look"], "plain")


class EveryLookHasItsArt(unittest.TestCase):
    def test_looks_draw_in_the_planks_cell_with_its_states(self):
        looks = set(levelkit.PLATFORM_LOOK.values())
        for device, drawn in (("falling_platform", looks), ("spring", looks), ("bumper", {"mine", "crust"})):
            plain, plain_clips, plain_cell = sheet_of(device)
            for look in sorted(drawn):
                with self.subTest(device=device, look=look):
                    anim, clips, cell = sheet_of(device + "_" + look)
                    self.assertEqual(cell, plain_cell)
                    self.assertEqual(set(anim["states"]), set(plain["states"]))
                    self.assertEqual(clips, plain_clips)

    def test_moving_solids_have_a_picture_of_every_size_in_every_look(self):
        # the game wears the frame tagged with the box's size, so each tag must
        # be a frame of exactly that size
        looks = {"plank"} | set(levelkit.PLATFORM_LOOK.values())
        for look in sorted(looks):
            for name, heights in (("moving_block_" + look, (16, 24, 32, 40, 48, 64)),
                                  ("moving_platform" + ("" if look == "plank" else "_" + look), (16,))):
                with self.subTest(sheet=name):
                    with open(os.path.join(ASSETS, "sprites", name + ".json")) as fh:
                        sheet = json.load(fh)
                    sizes = {}
                    for t in sheet["meta"]["frameTags"]:
                        self.assertEqual(t["from"], t["to"])
                        f = sheet["frames"][t["from"]]["frame"]
                        sizes[t["name"]] = (f["w"], f["h"])
                    want = {"%dx%d" % (w, h): (w, h) for w in range(16, 129, 8) for h in heights}
                    self.assertEqual(sizes, want)

    def test_the_armoured_worm_plays_the_worms_states(self):
        plain, _, plain_cell = sheet_of("worm")
        anim, _, cell = sheet_of("worm_armoured")
        self.assertEqual(cell, plain_cell)
        self.assertEqual(set(anim["states"]), set(plain["states"]))


if __name__ == "__main__":
    unittest.main()
