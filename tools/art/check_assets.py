"""Checks the generated content against the formats the engine loads.

Exits 1 and names the file and the problem for every fault found:
sheets whose frames leave the image or whose tags point past the frames,
controllers that name missing clips, states or params, skins whose frame
names differ from the default bunny, tilesets with unknown collision kinds,
backgrounds of the wrong height, sounds that are not 16-bit PCM.
"""
import glob
import re
import json
import os
import sys
import wave
from PIL import Image

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
A = os.path.join(ROOT, "assets")
faults = []


def fault(path, msg):
    faults.append("%s: %s" % (os.path.relpath(path, os.path.dirname(A)), msg))


def image_size(path):
    with Image.open(path) as im:
        return im.size


def load(path):
    try:
        with open(path, encoding="utf-8") as fp:
            return json.load(fp)
    except (OSError, ValueError) as e:
        fault(path, "unreadable: %s" % e)
        return None


def check_sheet(path):
    d = load(path)
    if d is None:
        return None
    name = os.path.basename(path)[:-5]
    meta = d.get("meta", {})
    img_path = os.path.join(os.path.dirname(path), meta.get("image", ""))
    if not os.path.isfile(img_path):
        fault(path, "image %r missing" % meta.get("image"))
        return d
    W, H = image_size(img_path)
    if meta.get("size") != {"w": W, "h": H}:
        fault(path, "meta size %s but image is %dx%d" % (meta.get("size"), W, H))
    frames = d.get("frames", [])
    if not frames:
        fault(path, "no frames")
    for i, f in enumerate(frames):
        if f.get("filename") != "%s %d" % (name, i):
            fault(path, "frame %d named %r" % (i, f.get("filename")))
        r = f["frame"]
        if r["x"] < 0 or r["y"] < 0 or r["x"] + r["w"] > W or r["y"] + r["h"] > H:
            fault(path, "frame %d outside the image" % i)
        if f.get("duration", 0) <= 0:
            fault(path, "frame %d has no duration" % i)
    for t in meta.get("frameTags", []):
        if not (0 <= t["from"] <= t["to"] < len(frames)):
            fault(path, "tag %r spans %d..%d of %d frames" % (t["name"], t["from"], t["to"], len(frames)))
    for s in meta.get("slices", []):
        for key in s.get("keys", []):
            b, ctr = key.get("bounds"), key.get("center")
            if not b or b["x"] < 0 or b["y"] < 0 or b["x"] + b["w"] > W or b["y"] + b["h"] > H:
                fault(path, "slice %r bounds outside the image" % s.get("name"))
                continue
            if ctr is not None and not (0 <= ctr["x"] and 0 <= ctr["y"] and ctr["w"] > 0 and ctr["h"] > 0
                                        and ctr["x"] + ctr["w"] <= b["w"] and ctr["y"] + ctr["h"] <= b["h"]):
                fault(path, "slice %r centre not inside its bounds" % s.get("name"))
    p = meta.get("pivot", {"x": 0.5, "y": 0.5})
    if not (0 <= p["x"] <= 1 and 0 <= p["y"] <= 1):
        fault(path, "pivot out of the frame")
    return d


def check_anim(path, sheets):
    d = load(path)
    if d is None:
        return
    sheet = os.path.join(A, d.get("sheet", ""))
    sd = sheets.get(os.path.normpath(sheet))
    if sd is None:
        fault(path, "sheet %r missing" % d.get("sheet"))
        return
    tags = {t["name"] for t in sd["meta"].get("frameTags", [])}
    states = d.get("states", {})
    if d.get("default") not in states:
        fault(path, "default state %r missing" % d.get("default"))
    for n, s in states.items():
        if s.get("clip") not in tags:
            fault(path, "state %r plays missing clip %r" % (n, s.get("clip")))
        if "next" in s and s["next"] not in states:
            fault(path, "state %r goes on to missing %r" % (n, s["next"]))
    params = d.get("params", {})
    for t in d.get("transitions", []):
        for end in ("from", "to"):
            if t[end] != "*" and t[end] not in states:
                fault(path, "transition %s %r is no state" % (end, t[end]))
        for c in t.get("when", []):
            if c.get("param") not in params:
                fault(path, "transition uses undeclared param %r" % c.get("param"))


SKIN_COUNT = 6  # skin 0 is the default bunny sheet itself


def check_skins(sheets):
    """Every skin must be a full sheet: same frame count, sizes and clip tags as
    the default bunny, so the game can swap sheets and keep the controller."""
    base = sheets.get(os.path.join(A, "sprites", "bunny.json"))
    if base is None:
        fault(os.path.join(A, "sprites", "bunny.json"), "default bunny sheet missing")
        return
    names = [f["filename"].split(" ")[-1] for f in base["frames"]]
    sizes = [f["frame"]["w"] * 1000 + f["frame"]["h"] for f in base["frames"]]
    tags = base["meta"]["frameTags"]
    for i in range(1, SKIN_COUNT):
        path = os.path.join(A, "sprites", "bunny_skin%d.json" % i)
        d = sheets.get(os.path.normpath(path))
        if d is None:
            fault(path, "skin %d missing" % i)
            continue
        if [f["filename"].split(" ")[-1] for f in d["frames"]] != names:
            fault(path, "frame names differ from the default bunny")
        elif [f["frame"]["w"] * 1000 + f["frame"]["h"] for f in d["frames"]] != sizes:
            fault(path, "frame sizes differ from the default bunny")
        if d["meta"]["frameTags"] != tags:
            fault(path, "clip tags differ from the default bunny")
        if d["meta"].get("pivot") != base["meta"].get("pivot"):
            fault(path, "pivot differs from the default bunny")


def check_tileset(path):
    d = load(path)
    if d is None:
        return
    img = os.path.join(os.path.dirname(path), d.get("image", ""))
    if not os.path.isfile(img):
        fault(path, "image missing")
        return
    W, H = image_size(img)
    if (W, H) != (d.get("imagewidth"), d.get("imageheight")):
        fault(path, "image size differs from the tileset")
    tw, th = d.get("tilewidth"), d.get("tileheight")
    if (tw, th) != (16, 16):
        fault(path, "tiles are not 16x16")
        return
    count = (W // tw) * (H // th)
    if d.get("tilecount") != count or d.get("columns") != W // tw:
        fault(path, "tilecount/columns do not match the image")
    for t in d.get("tiles", []):
        if not 0 <= t["id"] < count:
            fault(path, "tile id %d outside the image" % t["id"])
        for p in t.get("properties", []):
            if p["name"] == "collision" and p["value"] not in ("solid", "oneway", "ladder"):
                fault(path, "tile %d collision %r" % (t["id"], p["value"]))
            if p.get("type") != "string":
                fault(path, "tile %d property %s is not a string" % (t["id"], p["name"]))


WORLD_COUNT = 7


GLYPHS = ["coin", "chick", "carrot", "crown", "heart", "star"]  # <sprite=N> is frame N


def check_glyphs(sheets):
    path = os.path.join(A, "ui", "ui_glyphs.json")
    d = sheets.get(os.path.normpath(path))
    if d is None:
        fault(path, "glyph atlas missing")
        return
    tags = [(t["name"], t["from"], t["to"]) for t in d["meta"].get("frameTags", [])]
    if tags != [(n, i, i) for i, n in enumerate(GLYPHS)]:
        fault(path, "glyphs must be one frame each in the order %s" % ", ".join(GLYPHS))


def check_worlds():
    """Every world needs its tileset with all three collision kinds and a
    far/mid/near background; a level of any theme can then be drawn."""
    for i in range(WORLD_COUNT):
        ts = os.path.join(A, "tilesets", "world%d.tsj" % i)
        d = load(ts) if os.path.isfile(ts) else None
        if d is None:
            fault(ts, "world %d has no tileset" % i)
        else:
            kinds = {p["value"] for t in d.get("tiles", []) for p in t.get("properties", [])
                     if p.get("name") == "collision"}
            for k in ("solid", "oneway", "ladder"):
                if k not in kinds:
                    fault(ts, "no %s tile" % k)
        for layer in ("far", "mid", "near"):
            bg = os.path.join(A, "backgrounds", "world%d_%s.png" % (i, layer))
            if not os.path.isfile(bg):
                fault(bg, "world %d has no %s background" % (i, layer))


def check_background(path):
    with Image.open(path) as im:
        img = im.convert("RGBA")
    W, H = img.size
    if not 150 <= H <= 200:
        fault(path, "height %d not in 150..200" % H)
    if W < 480:
        fault(path, "width %d below 480" % W)
    if path.endswith("_far.png") and img.getextrema()[3][0] < 255:
        fault(path, "the far layer must be opaque")
    # the layers repeat sideways: the last column must run on into the first
    px = img.load()
    jumps = sum(1 for y in range(H) if _far_apart(px[0, y], px[W - 1, y]))
    if jumps > H // 8:
        fault(path, "does not wrap left to right (%d rows jump)" % jumps)


def _far_apart(a, b):
    return abs(a[3] - b[3]) > 128 or (a[3] and b[3] and sum(abs(a[i] - b[i]) for i in range(3)) > 120)


def check_wav(path):
    try:
        with wave.open(path) as w:
            if w.getsampwidth() != 2 or w.getframerate() not in (44100, 22050) or w.getcomptype() != "NONE":
                fault(path, "not 16-bit PCM at 44100/22050 Hz")
            if w.getnframes() == 0:
                fault(path, "empty")
    except (wave.Error, EOFError) as e:
        fault(path, "unreadable: %s" % e)


# every clip the game asks the audio manager for, by name
REQUIRED_CLIPS = {"跳跃": 0.05, "获得金币2": 0.1, "休闲战斗": 60.0, "boss_chase": 20.0, "boss_lava": 20.0}  # shortest length in seconds
# the music of config/audio.json: a minute or more for each world's loop and the places' themes
REQUIRED_CLIPS.update({"music_world%d" % w: 60.0 for w in range(7)})
REQUIRED_CLIPS.update({"music_map": 60.0, "music_intro": 40.0, "music_ending": 60.0, "boss_worm": 20.0,
                       "boss_keep": 20.0, "jingle_victory": 2.0, "jingle_gameover": 2.0})
# every effect the code plays with AudioHooks::sfx("name")
for _src in glob.glob(os.path.join(os.path.dirname(__file__), "..", "..", "src", "**", "*.cpp"), recursive=True):
    with open(_src, encoding="utf-8") as _fp:
        for _call in re.findall(r'AudioHooks::sfx\(([^;]*)\);', _fp.read()):
            for _name in re.findall(r'"([a-z_0-9]+)"', _call):
                REQUIRED_CLIPS.setdefault(_name, 0.02)


def ogg_seconds(path):
    """Length of an Ogg Vorbis file from its header and last page, or None."""
    with open(path, "rb") as fp:
        data = fp.read()
    if not data.startswith(b"OggS"):
        return None
    i = data.find(b"\x01vorbis")
    last = data.rfind(b"OggS")
    if i < 0 or last < 0:
        return None
    rate = int.from_bytes(data[i + 12:i + 16], "little")
    granule = int.from_bytes(data[last + 6:last + 14], "little")
    return granule / rate if rate else None


def wav_seconds(path):
    try:
        with wave.open(path) as w:
            return w.getnframes() / float(w.getframerate())
    except (wave.Error, EOFError):
        return None


def check_clips():
    audio = os.path.join(A, "Audio")
    for name, shortest in REQUIRED_CLIPS.items():
        wav, ogg = os.path.join(audio, name + ".wav"), os.path.join(audio, name + ".ogg")
        if os.path.isfile(wav) and os.path.isfile(ogg):
            fault(ogg, "clip %s exists as both .wav and .ogg" % name)
        if os.path.isfile(wav):
            secs = wav_seconds(wav)
            path = wav
        elif os.path.isfile(ogg):
            secs = ogg_seconds(ogg)
            path = ogg
        else:
            fault(wav, "clip %s missing (.wav or .ogg)" % name)
            continue
        if secs is None:
            fault(path, "unreadable sound")
        elif secs < shortest:
            fault(path, "%.2f s long, at least %.2f s wanted" % (secs, shortest))
    for path in sorted(glob.glob(os.path.join(audio, "*.ogg"))):
        if ogg_seconds(path) is None:
            fault(path, "not an Ogg Vorbis file")


def guarded(check, path, *args):
    """Run one file's check; a file whose layout is broken (missing keys,
    wrong types) is a fault of that file, not a crash of the checker."""
    try:
        return check(path, *args)
    except (KeyError, TypeError, AttributeError, IndexError, ValueError, OSError) as e:
        fault(path, "malformed: %s %s" % (type(e).__name__, e))
        return None


def main(argv=None):
    global A
    argv = sys.argv[1:] if argv is None else argv
    if argv[:1] == ["--assets"] and len(argv) == 2:
        A = os.path.abspath(argv[1])
    elif argv:
        print("usage: check_assets.py [--assets DIR]")
        return 2
    del faults[:]
    sheets = {}
    for path in sorted(glob.glob(os.path.join(A, "sprites", "*.json")) + glob.glob(os.path.join(A, "ui", "*.json"))):
        d = guarded(check_sheet, path)
        if d is not None:
            sheets[os.path.normpath(path)] = d
    for path in sorted(glob.glob(os.path.join(A, "anim", "*.anim.json"))):
        guarded(check_anim, path, sheets)
    check_skins(sheets)
    check_glyphs(sheets)
    for path in sorted(glob.glob(os.path.join(A, "tilesets", "*.tsj"))):
        guarded(check_tileset, path)
    check_worlds()
    for path in sorted(glob.glob(os.path.join(A, "backgrounds", "*.png"))):
        guarded(check_background, path)
    for path in sorted(glob.glob(os.path.join(A, "Audio", "*.wav"))):
        check_wav(path)
    check_clips()
    for f in faults:
        print(f)
    print("%d sheets checked, %d faults" % (len(sheets), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
