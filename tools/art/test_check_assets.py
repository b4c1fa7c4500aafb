"""The asset checker must pass the committed assets and catch each kind of
broken file. Every case copies assets/ to a scratch folder, breaks one thing
and expects a fault naming that file.

Run: /usr/bin/python3 -m unittest discover -s tools/art -p 'test_*.py'
"""
import contextlib
import io
import json
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_assets  # noqa: E402
from PIL import Image  # noqa: E402

ASSETS = os.path.join(check_assets.ROOT, "assets")


def edit_json(path, change):
    with open(path, encoding="utf-8") as fp:
        d = json.load(fp)
    change(d)
    with open(path, "w", encoding="utf-8") as fp:
        json.dump(d, fp, ensure_ascii=False)


def first_tag(name):
    def change(d):
        t = d["meta"]["frameTags"][0]
        t["to"] = len(d["frames"]) + 3
    return change


def drop_frame(d):
    d["frames"].pop()


def move_frame_out(d):
    d["frames"][0]["frame"]["x"] = d["meta"]["size"]["w"]


def unknown_clip(d):
    d["states"]["Chicken_Run"]["clip"] = "sprint"


def lava_tile(d):
    d["tiles"][0]["properties"][0]["value"] = "lava"


def lose_frame_key(d):
    del d["frames"][2]["frame"]


def bad_slice(d):
    d["meta"]["slices"][0]["keys"][0]["center"]["w"] = 999


def swap_glyphs(d):
    tags = d["meta"]["frameTags"]
    tags[0]["name"], tags[2]["name"] = tags[2]["name"], tags[0]["name"]


def break_wrap(root):
    path = os.path.join(root, "backgrounds", "world0_mid.png")
    img = Image.open(path).convert("RGBA")
    for y in range(img.size[1]):
        img.putpixel((0, y), (255, 0, 255, 255))
    img.save(path)


def remove(rel):
    return lambda root: os.remove(os.path.join(root, rel))


# (what breaks, file it is in, json change or file action, text the fault must hold)
CASES = [
    ("tag past the frames", "sprites/coin.json", first_tag("idle"), "spans"),
    ("frame outside the image", "sprites/spring.json", move_frame_out, "outside the image"),
    ("skin short of a frame", "sprites/bunny_skin3.json", drop_frame, "bunny_skin3.json: frame names differ"),
    ("controller plays a missing clip", "anim/bunny.anim.json", unknown_clip, "missing clip 'sprint'"),
    ("unknown collision kind", "tilesets/world2.tsj", lava_tile, "collision 'lava'"),
    ("frame without its rectangle", "sprites/portal.json", lose_frame_key, "portal.json: malformed"),
    ("9-slice centre past its piece", "ui/ui_panel.json", bad_slice, "centre not inside"),
    ("glyphs out of order", "ui/ui_glyphs.json", swap_glyphs, "glyphs must be one frame each"),
    ("background that does not wrap", None, break_wrap, "world0_mid.png: does not wrap"),
    ("jump sound missing", None, remove("Audio/跳跃.wav"), "clip 跳跃 missing"),
    ("skin missing", None, remove("sprites/bunny_skin5.json"), "skin 5 missing"),
    ("world without a near layer", None, remove("backgrounds/world6_near.png"), "world 6 has no near"),
]


class CheckAssetsTest(unittest.TestCase):
    def run_checker(self, root):
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            code = check_assets.main(["--assets", root])
        return code, out.getvalue()

    def test_committed_assets_pass(self):
        code, out = self.run_checker(ASSETS)
        self.assertEqual(code, 0, out)

    def test_each_broken_file_is_named(self):
        for what, rel, action, expected in CASES:
            with self.subTest(what), tempfile.TemporaryDirectory() as tmp:
                root = os.path.join(tmp, "assets")
                shutil.copytree(ASSETS, root)
                if rel:
                    edit_json(os.path.join(root, rel), action)
                else:
                    action(root)
                code, out = self.run_checker(root)
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)


if __name__ == "__main__":
    unittest.main()
