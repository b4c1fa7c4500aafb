"""Builds Carrot Trail level maps (Tiled 1.8 JSON) from a few drawing calls.

A level script draws its ground, platforms and ladders on a grid of 16 px
tiles, places pick-ups, hazards and devices by tile, and calls `save()`.
Coordinates are tiles with x to the right and y up from the map's bottom:
`ground(10, 20, 4)` makes columns 10..20 solid up to a surface at y = 4
(64 px). Ground tiles are picked by their neighbours (edges, corners,
pillars, strips), so a script only says where the ground is.

The map stays editable in Tiled afterwards, but the script is the source:
change the script and run it again (tools/levels/make_levels.py).
"""
import json
import math
import os

T = 16
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def tile_gids(name):
    """The gid of each tile tag of tileset `name` (assets/tilesets/NAME.tsj) in a map
    that uses it as its first tileset: the lookup every map script shares."""
    return _tileset(name)[0]


def _tileset(name):
    path = os.path.join(ROOT, "assets", "tilesets", name + ".tsj")
    with open(path) as fh:
        ts = json.load(fh)
    gids = {}
    kinds = {}
    for tile in ts["tiles"]:
        props = {p["name"]: p["value"] for p in tile.get("properties", [])}
        gids[props["tag"]] = tile["id"] + 1
        kinds[tile["id"] + 1] = props.get("collision", "")
    theme = {p["name"]: p["value"] for p in ts.get("properties", [])}.get("theme", "")
    return gids, kinds, theme


# Decoration on open ground, by the tileset's theme, in a fixed rhythm. A tag
# whose tileset has "<tag>_b" and "<tag>_t" is two tiles tall (foot and top).
DECO_RHYTHM = {
    "": ["deco_tuft", None, None, "deco_flower", None, "deco_tuft_tall", None, None, "deco_rock", None,
         "deco_tuft", None, "deco_bush", None, None, "deco_tuft", "deco_shroom", None, None],
    "desert": ["deco_tuft", None, None, "deco_cactus", None, None, "deco_saguaro", None, None, "deco_rock",
               None, "deco_tuft", None, "deco_skull", None, None, "deco_tumbleweed", None, "deco_bones", None,
               None, "deco_urn", None],
    "snow": ["deco_tuft", None, None, "deco_pine", None, None, "deco_rock", None, "deco_drift", None, None,
             "deco_pine", None, "deco_shard", None, None, "deco_holly", None, None, "deco_drift", None],
    "caves": ["deco_tuft", None, None, "deco_shroom", None, None, "deco_crystal", None, "deco_tuft", None,
              "deco_lantern", None, None, "deco_shroom", None, "deco_prop", None, None, "deco_tuft", None,
              "deco_crystal", None, None, "deco_cart", None, None],
    "volcano": ["deco_tuft", None, None, "deco_vent", None, None, "deco_rock", None, "deco_crack", None, None,
                "deco_stump", None, None, "deco_shard", None, "deco_tuft", None, None, "deco_crack", None,
                "deco_rock", None],
    "castle": ["deco_tuft", None, None, "deco_lamp", None, None, "deco_banner", None, "deco_rock", None, None,
               "deco_portcullis", None, "deco_tuft", None, None, "deco_balls", None, "deco_bush", None, None,
               "deco_lamp", None],
    "castle_keep": ["deco_rubble", None, None, None, "deco_banner", None, None, "deco_brazier", None, None,
                    "deco_skull", None, None, "deco_armor", None, None, "deco_barrel", None, "deco_bones", None,
                    None, "deco_brazier", None, None],
}
# Every how many cells an icicle (snow), a stalactite (caves), a basalt drip
# (volcano) or a chain (castle world) hangs under a ceiling, in a world that has them.
ICICLE_EVERY = 3
HANGING = ("deco_icicle", "deco_stalactite", "deco_drip", "deco_chain")
# A lava pit: the molten tiles in the pit's bottom row (their crust line on the
# top of the kill zone) and a red haze in the row over them. Every pit of a
# LAVA_THEMES level is one; elsewhere `pit(..., lava=True)` asks for one where
# the tileset has the tiles (the castle world's fire moat). Decoration only: the
# pit's kill zone and colliders stay as they are.
LAVA = ("deco_lava", "deco_lava_b", "deco_lava_glow")
LAVA_THEMES = ("volcano",)
# The look of the falling and moving platforms by the tileset's theme (the art in
# tools/art/device_looks.py); the meadow's and forest's plank everywhere else.
PLATFORM_LOOK = {"desert": "sandstone", "snow": "ice", "caves": "mine", "volcano": "crust",
                 "castle": "stone", "castle_keep": "oak"}
# Height (px) of a pit's kill zone, from the map's bottom.
PIT_ZONE_H = 12


class Color(str):
    """A Tiled colour property, "#AARRGGBB"."""


def _prop(name, value):
    if isinstance(value, Color):
        return {"name": name, "type": "color", "value": str(value)}
    if isinstance(value, bool):
        kind = "bool"
    elif isinstance(value, int):
        kind = "int"
    elif isinstance(value, float):
        kind = "float"
    elif isinstance(value, Ref):
        return {"name": name, "type": "object", "value": value.id}
    else:
        kind = "string"
    return {"name": name, "type": kind, "value": value}


class Ref:
    def __init__(self, oid):
        self.id = oid


class Level:
    # Player tuning shared by every level (the bunny's feel stays the same).
    TUNING = {"VariableJumpTime": 0.2, "VariableDoubleJumpTime": 0.2, "SpringJumpVariableTime": 0.1,
              "RespawnTime": 0.8}
    BACKGROUND = [("far", 0.0, -1), ("mid", 0.25, 0), ("near", 0.5, 1)]

    def __init__(self, number, world, width, height, title, tileset=None, backdrop=None):
        """`tileset` (a name in assets/tilesets) and `backdrop` (the world whose
        backgrounds are drawn) default to the level's world."""
        self.number, self.world, self.W, self.H, self.title = number, world, width, height, title
        self.tileset = tileset or "world%d" % world
        self.backdrop = world if backdrop is None else backdrop
        self.gids, self.kinds, self.theme = _tileset(self.tileset)
        self.platform_look = PLATFORM_LOOK.get(self.theme, "plank")
        self.solid = [[False] * width for _ in range(height)]   # [y][x], y up
        self.special = {}                                        # (x, y) -> tag of a one-way / ladder tile
        self.deco = {}                                           # (x, y) -> deco tag
        self.nodeco = set()                                      # cells kept free of decoration
        self.objects = []
        self.checkpoints = 0
        self.pits = []
        self.lava_pits = []                                      # pits drawn with molten tiles
        # Tag the ground's colliders "Floor", the walls and floors fireballs burst
        # on. Without it a fireball flies on through everything until the pool runs dry.
        self.floor_tag = False
        self.sky = None  # "#AARRGGBB": the colour beyond the backgrounds, for views that reach past them
        # How far ahead of the running bunny the camera aims (m_XOffset, pixels). It trails its
        # aim by about 48 px running right (24 px running left), so 80 keeps the bunny about 96 px
        # from the trailing edge of a 256 px wide view (77 px running left) and shows about 160 px
        # ahead of it; 32 had the bunny ahead of the view's middle, 113 px from the leading edge.
        self.look_ahead = 80

    # ---- ground ----------------------------------------------------------
    def fill(self, x0, x1, y0, y1, solid=True):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if 0 <= x < self.W and 0 <= y < self.H:
                    self.solid[y][x] = solid
                    if solid:
                        self.special.pop((x, y), None)

    def ground(self, x0, x1, top):
        """Columns x0..x1 solid from the map's bottom up to a surface at `top`."""
        self.fill(x0, x1, 0, self.H - 1, False)
        self.fill(x0, x1, 0, top - 1)

    def block(self, x0, x1, y0, y1):
        self.fill(x0, x1, y0, y1)

    def clear(self, x0, x1, y0, y1):
        self.fill(x0, x1, y0, y1, False)

    def pit(self, x0, x1, lava=None, floor=0):
        """A gap in the ground down to the map's bottom, with a kill zone in it.
        `lava` draws molten tiles in its bottom (by default in the volcano only).
        `floor` raises the pit's bottom to that row (solid below it, the kill zone
        and the molten tiles on it), so a bunny running high over the pit sees
        what burns it instead of a drop into the dark."""
        self.fill(x0, x1, floor, self.H - 1, False)
        if floor > 0:
            self.fill(x0, x1, 0, floor - 1, True)
        self.pits.append((x0, x1, floor))
        if (self.theme in LAVA_THEMES) if lava is None else lava:
            self.lava_pits.append((x0, x1, floor))

    def oneway(self, x0, x1, y):
        for x in range(x0, x1 + 1):
            if x0 == x1:
                tag = "oneway"
            else:
                tag = "oneway_l" if x == x0 else "oneway_r" if x == x1 else "oneway_m"
            self.special[(x, y)] = tag

    def ladder(self, x, y0, y1):
        """A ladder from y0 (its foot) to y1 (its top rung)."""
        for y in range(y0, y1 + 1):
            self.special[(x, y)] = "ladder_top" if y == y1 else "ladder"

    def wall_ladder(self, x, y0, y1):
        """A ladder at column x against the wall at column x + 1.

        A running bunny keeps its speed on a ladder; a 2 px solid strip on the
        wall's face stops it while it is still on the ladder's middle, so the
        climb holds (jump at the wall, then hold up)."""
        self.ladder(x, y0, y1)
        self.obj("Box", (x + 1) * T - 2, y0 * T, 2, (y1 - y0 + 1) * T, "ladder stop", layer="Solid")

    def decorate(self, x, y, tag):
        self.deco[(x, y)] = tag

    # ---- objects ---------------------------------------------------------
    def obj(self, cls, left, bottom, w, h, name="", point=False, **props):
        """A Tiled object by its world-pixel box (left, bottom, width, height)."""
        oid = len(self.objects) + 1
        o = {"id": oid, "name": name or cls, "type": cls, "x": left, "y": self.H * T - bottom - h,
             "width": w, "height": h, "rotation": 0, "visible": True}
        if point:
            o.update({"point": True, "y": self.H * T - bottom, "width": 0, "height": 0})
        if props:
            o["properties"] = [_prop(k, v) for k, v in props.items()]
        self.objects.append(o)
        return Ref(oid)

    def _mark(self, x, y):
        self.nodeco.add((x, y))

    def _pickup(self, cls, x, y, size=12):
        cx, cy = x * T + T / 2, y * T + T / 2
        return self.obj(cls, cx - size / 2, cy - size / 2, size, size)

    def carrot(self, x, y):
        return self._pickup("Carrot", x, y)

    def coin(self, x, y):
        return self._pickup("Coin", x, y)

    def star(self, x, y):
        return self._pickup("Star", x, y)

    def crown(self, x, y, idx):
        cx, cy = x * T + T / 2, y * T + T / 2
        return self.obj("Crown", cx - 6, cy - 6, 12, 12, idx=idx)

    def carrots(self, x0, x1, y, step=1):
        for x in range(x0, x1 + 1, step):
            self.carrot(x, y)

    def coins(self, x0, x1, y, step=1):
        for x in range(x0, x1 + 1, step):
            self.coin(x, y)

    def arc(self, kind, x0, y0, heights):
        """Pick-ups along a jump: one per column from x0 at y0 + heights[i]."""
        for i, h in enumerate(heights):
            getattr(self, kind)(x0 + i, y0 + h)

    def start(self, x, y):
        self._mark(x, y)
        self.obj("SpawnPoint", x * T + 8, y * T + 7, 0, 0, "spawnPoint_start", point=True, tag="spawnPoint_start")
        self.player = self.obj("Player", x * T + 3, y * T, 10, 14, "Player")
        return self.player

    def checkpoint(self, x, y, direction=1):
        self._mark(x, y)
        self.checkpoints += 1
        spawn = self.obj("SpawnPoint", x * T + 8, y * T + 7, 0, 0, "checkpoint spawn %d" % self.checkpoints,
                         point=True)
        return self.obj("Checkpoint", x * T, y * T, 16, 32, "checkpoint %d" % self.checkpoints, layer="Trigger",
                        spawnDirection=direction, checkpoint_idx=self.checkpoints, SpawnPoint=spawn)

    def finish(self, x, y):
        for dx in (-1, 0, 1):
            self._mark(x + dx, y)
        works = [self.obj("Firework", x * T - 16 + 24 * i, y * T + 40 + 12 * (i % 2), 48, 48, "firework %d" % i,
                          variant=i, active=False) for i in range(3)]
        return self.obj("FinishFlag", x * T, y * T, 16, 48, "finish flag", layer="Trigger",
                        firework_0=works[0], firework_1=works[1], firework_2=works[2])

    def spikes(self, x0, x1, y, direction=0):
        for x in range(x0, x1 + 1):
            self._mark(x, y)
            if direction == 1:   # hanging from a ceiling at y + 1
                self.obj("Spike", x * T, y * T + 8, 16, 8, "spike", direction=1)
            else:
                self.obj("Spike", x * T, y * T, 16, 8, "spike")

    def trench(self, x0, x1, floor):
        """A trench lined with spikes, its floor `floor` tiles below the surface."""
        self.ground(x0, x1, floor)
        self.spikes(x0, x1, floor)

    def crow_chase(self, door, y, path, castle, max_distance_delta):
        """The Iron Crow's boss room from its door at tile `door` on floor `y`: the
        dialogue at the door, the crow on its path and the flower just past the door
        that a death in the chase starts again from (the crow 120 px or more behind).
        `path` is the crow's waypoints in tiles, from behind the door to its climb
        out; `castle` names the dialogue's lines. The room itself is the level's."""
        wps = []
        for x, wy in path:
            # The crow's body (28 px tall) covers a bunny standing on row wy from its feet up.
            wps.append(self.obj("SpawnPoint", x * T + 8, wy * T + 14, 0, 0, "chase waypoint %d" % len(wps),
                                point=True))
        boss = self.obj("ChaserBoss", (door - 12) * T - 12, y * T, 40, 28, "Iron Crow", active=False,
                        maxDistanceDelta=max_distance_delta, **{"waypoint_%d" % i: w for i, w in enumerate(wps)})
        dialogue = self.obj("ChaseCastleDialogue", 0, 0, 16, 16, "castle %d dialogue" % castle, speaker="crow",
                            linePrefix="cutscene_boss_%d_" % castle)
        self.obj("ChaseCastleEntrance", door * T, y * T, 16, 64, "boss room door", layer="Trigger", boss=boss,
                 dialogueController=dialogue)
        self.decorate(door - 1, y, "deco_brazier")
        self.decorate(door + 1, y, "deco_brazier")
        self.checkpoint(door + 12, y)
        return boss

    def brambles(self, x0, x1, y):
        """A kill zone one tile per cell, drawn, lying on the floor at y."""
        for x in range(x0, x1 + 1):
            self._mark(x, y)
            self.obj("KillZone", x * T, y * T, 16, 8, "brambles", visible=True)

    def spring(self, x, y, multiplier=1.0):
        self._mark(x, y)
        return self.obj("Spring", x * T, y * T, 16, 6, "spring", layer="Trigger", multiplier=float(multiplier))

    @staticmethod
    def _health(props, health, damage):
        if health is not None:
            props["maxHealth"] = int(health)
        if damage is not None:
            props["damageFromPlayer"] = int(damage)
        return props

    def worm(self, x, y, facing="Left", speed=None, health=None, damage=None, look=None):
        """A worm that turns at ledges; a speed (px/s) slows it to a pace the player can read.
        With health (and the damage a stomp deals) it takes several stomps, and wears
        armour ("armoured") so the player can tell; `look` ("plain", "armoured") overrides."""
        self._mark(x, y)
        props = self._health({"Facing": facing}, health, damage)
        if look is None and health is not None and health > 1:
            look = "armoured"
        if look is not None:
            props["look"] = look
        if speed is not None:
            props["MaxRun"] = float(speed)
        return self.obj("WormEnemy", x * T + 1, y * T, 14, 8, "worm", **props)

    def crawler(self, x, y, direction=1, speed=35, health=None, damage=None):
        """A wall crawler starting on the surface at row y, going round its block. Without a
        damage a stomp ends it whatever its health; with health and damage it takes several."""
        self._mark(x, y)
        props = self._health({"moveX": direction, "MaxRun": float(speed)}, health, damage)
        return self.obj("WallCrawlerEnemy", x * T + 1, y * T, 14, 8, "wall crawler", **props)

    def potion(self, x, y, heal=1):
        """A health potion standing on row y: it heals the bunny by heal when it runs through."""
        self._mark(x, y)
        return self.obj("HealthPotion", x * T + 3, y * T, 10, 12, "health potion", healAmount=int(heal))

    def cage(self, x, y):
        self._mark(x, y)
        self._mark(x + 1, y)
        return self.obj("Cage", x * T + 4, y * T, 24, 24, "cage")

    def cannon(self, x, y, direction=1, cool_down=2.0):
        self._mark(x, y)
        return self.obj("Cannon", x * T, y * T, 16, 16, "cannon", direction=direction, coolDown=float(cool_down))

    def falling(self, x, y, w=2, look=None):
        """A platform that shakes and drops once the bunny stands on it; drawn in the
        world's look (PLATFORM_LOOK) unless `look` names another."""
        return self.obj("FallingPlatform", x * T, y * T - 8, w * T, 8, "falling platform", layer="Solid",
                        look=look or self.platform_look)

    def moving(self, x, y, w, dx, dy, speed=30, pause_ends=True, look=None):
        """A one-way platform w tiles wide on row y, travelling dx / dy tiles between two bumpers,
        in the world's look unless `look` names another."""
        left, top = x * T, y * T + T
        self.obj("MovingPlatform", left, top - 6, w * T, 6, "moving platform", layer="OneWay",
                 Speed="%d,%d" % (speed if dx else 0, speed if dy else 0), look=look or self.platform_look)
        if dx:
            self.obj("Box", left - 4, top - 6, 4, 6, "bumper", layer="Bumper")
            self.obj("Box", left + (w + dx) * T, top - 6, 4, 6, "bumper", layer="Bumper")
        if dy:
            self.obj("Box", left, top - 6 - 4, w * T, 4, "bumper", layer="Bumper")
            self.obj("Box", left, top + dy * T, w * T, 4, "bumper", layer="Bumper")

    def portals(self, a, b, a_exit=1, b_exit=1):
        """A pair of portals standing on the cells a = (x, y) and b: the bunny that
        runs into one comes out of the other, running towards that one's exit
        side (1 right, -1 left), with a kick up and sideways."""
        def place(cell, exit_dir):
            x, y = cell
            self._mark(x, y)
            self._mark(x, y + 1)
            return self.obj("PortalController", x * T + 2, y * T, 12, 28, "portal", layer="Trigger",
                            direction=exit_dir)
        first = place(a, a_exit)
        second = place(b, b_exit)
        self.objects[second.id - 1]["properties"].append(_prop("secondPortal", first))
        self.objects[first.id - 1]["properties"].append(_prop("secondPortal", second))
        return first, second

    def door(self, x, y, h=2):
        """A door h tiles tall standing on row y; its lever opens and closes it."""
        for k in range(h):
            self._mark(x, y + k)
        return self.obj("LeverDoor", x * T, y * T, 16, h * 16, "door")

    def lever(self, x, y, door, points_left=True, open_at_start=False):
        """A lever on row y: a bunny running against the way it points turns it and toggles the door."""
        self._mark(x, y)
        return self.obj("LeverController", x * T, y * T, 16, 16, "lever", layer="Trigger", leverState=points_left,
                        doorsClosed=not open_at_start, doors=door)

    def breakable(self, x, y):
        """A crumbling block on cell (x, y): a bunny jumping into its underside smashes it."""
        self._mark(x, y)
        return self.obj("BreakableBlock", x * T, y * T, 16, 16, "breakable block")

    def pushblock(self, x, y):
        """A block on cell (x, y) that the running bunny shoves along; it falls into what is below."""
        self._mark(x, y)
        return self.obj("PushBlock", x * T, y * T, 16, 16, "push block", layer="Solid")

    def moving_block(self, x, y, w, h, dx, dy, speed=30):
        """A solid block w x h tiles with its foot on row y, travelling dx / dy tiles between bumpers."""
        left, bottom = x * T, y * T
        self.obj("MovingBlock", left, bottom, w * T, h * T, "moving block", layer="Solid",
                 Speed="%d,%d" % (speed if dx else 0, speed if dy else 0))
        if dx:
            self.obj("Box", left - 4, bottom, 4, h * T, "bumper", layer="Bumper")
            self.obj("Box", left + (w + dx) * T, bottom, 4, h * T, "bumper", layer="Bumper")
        if dy:
            self.obj("Box", left, bottom - 4, w * T, 4, "bumper", layer="Bumper")
            self.obj("Box", left, bottom + (h + dy) * T, w * T, 4, "bumper", layer="Bumper")

    def bumper(self, x, y):
        """A round bumper centred on cell (x, y): it knocks the bunny away from its centre."""
        self._mark(x, y)
        return self.obj("BumperController", x * T, y * T, 16, 16, "bumper", layer="Trigger")

    def fire_wheel(self, x, y, arms=1, length=3, speed=90.0, direction=1):
        """Fireballs on `arms` spokes of `length` balls turning round the centre of cell (x, y)."""
        cx, cy = x * T + 8, y * T + 8
        balls = {}
        for a in range(arms):
            ang = 2 * math.pi * a / arms
            for k in range(1, length + 1):
                r = 10 * k
                bx, by = cx + r * math.cos(ang), cy + r * math.sin(ang)
                ref = self.obj("Fireball", round(bx - 4), round(by - 4), 8, 8, "wheel fireball", layer="Trigger",
                               speed=0.0)
                balls["fireball_%d" % len(balls)] = ref
        return self.obj("FireWheel", cx - 8, cy - 8, 16, 16, "fire wheel", rotationDir=direction,
                        rotationSpeed=float(speed), **balls)

    def sign(self, x, y, title, text, width=1):
        """A tutorial sign: the window opens the first time the bunny runs into it."""
        self.decorate(x, y, "deco_sign")
        window = self.obj("TutorialWindow", 0, 0, 16, 16, "tutorial " + title, title=title, text=text)
        return self.obj("TutorialSign", x * T, y * T, 16 * width, 64, "tutorial sign", windowToShow=window)

    # ---- output ----------------------------------------------------------
    def _tile(self, x, y):
        def s(xx, yy):
            if xx < 0 or xx >= self.W or yy < 0:
                return True
            if yy >= self.H:
                return False
            return self.solid[yy][xx]
        if not self.solid[y][x]:
            tag = self.special.get((x, y))
            return self.gids[tag] if tag else 0
        up, dn, lf, rt = s(x, y + 1), s(x, y - 1), s(x - 1, y), s(x + 1, y)
        if not up:
            if not dn:
                tag = {(True, True): "strip_m", (False, True): "strip_l", (True, False): "strip_r",
                       (False, False): "block"}[(lf, rt)]
            else:
                tag = {(True, True): "ground_t", (False, True): "ground_tl", (True, False): "ground_tr",
                       (False, False): "pillar_t"}[(lf, rt)]
        elif not dn:
            tag = {(True, True): "ground_b", (False, True): "ground_bl", (True, False): "ground_br",
                   (False, False): "pillar_b"}[(lf, rt)]
        elif not lf and not rt:
            tag = "pillar_m"
        elif not lf:
            tag = "ground_l"
        elif not rt:
            tag = "ground_r"
        elif not s(x - 1, y + 1):
            tag = "inner_nw"
        elif not s(x + 1, y + 1):
            tag = "inner_ne"
        elif not s(x - 1, y - 1):
            tag = "inner_sw"
        elif not s(x + 1, y - 1):
            tag = "inner_se"
        else:
            h = (x * 7 + y * 13 + self.number * 5) % 23
            tag = "fill_c" if h == 3 else "fill_d" if h == 11 else "fill"
        return self.gids[tag]

    def _auto_deco(self):
        """Tufts, flowers, bushes and rocks on open ground, in a fixed rhythm per level."""
        pattern = DECO_RHYTHM.get(self.theme, DECO_RHYTHM[""])

        def free(x, y):
            return (0 <= y < self.H and not self.solid[y][x] and (x, y) not in self.special
                    and (x, y) not in self.deco and (x, y) not in self.nodeco)
        for x in range(self.W):
            for y in range(1, self.H):
                if self.solid[y][x] or not self.solid[y - 1][x] or (x, y) in self.special or (x, y) in self.deco:
                    continue
                if (x, y) in self.nodeco or (x, y - 1) in self.special:
                    continue
                tag = pattern[(x * 5 + y * 3 + self.number * 7) % len(pattern)]
                if tag and tag + "_b" in self.gids:
                    if free(x, y + 1):
                        self.deco[(x, y)] = tag + "_b"
                        self.deco[(x, y + 1)] = tag + "_t"
                elif tag:
                    self.deco[(x, y)] = tag
        hanging = next((tag for tag in HANGING if tag in self.gids), None)
        if hanging:
            # Icicles and stalactites hang from the underside of ledges and ceilings, over open air.
            for x in range(self.W):
                for y in range(0, self.H - 1):
                    if (self.solid[y][x] or not self.solid[y + 1][x] or (x, y) in self.special
                            or (x, y) in self.deco or (x, y) in self.nodeco):
                        continue
                    if (x * 7 + y * 5 + self.number) % ICICLE_EVERY == 0:
                        self.deco[(x, y)] = hanging

    def _lava_pits(self):
        """Molten tiles in the bottom of every pit, in a theme that has them."""
        if not all(tag in self.gids for tag in LAVA):
            return
        melt, melt_b, glow = LAVA
        for x0, x1, y in self.lava_pits:
            for x in range(x0, x1 + 1):
                if not 0 <= x < self.W or self.solid[y][x]:
                    continue
                self.deco[(x, y)] = melt_b if (x * 5 + self.number) % 7 == 3 else melt
                if self.H > y + 1 and not self.solid[y + 1][x] and (x, y + 1) not in self.special:
                    self.deco[(x, y + 1)] = glow

    def save(self, revive_time=5):
        self._lava_pits()
        self._auto_deco()
        H, W = self.H, self.W
        ground = [self._tile(x, H - 1 - r) for r in range(H) for x in range(W)]
        deco = [self.gids[self.deco[(x, H - 1 - r)]] if (x, H - 1 - r) in self.deco else 0
                for r in range(H) for x in range(W)]
        # Managers, camera and backgrounds.
        self.obj("GameManager", 0, H * T - 16, 16, 16, "GameManager", TileSize="16,16")
        has_cannon = any(o["type"] == "Cannon" for o in self.objects)
        if has_cannon:
            fireball = self.obj("Fireball", 0, H * T - 40, 8, 8, "fireball", speed=70.0, active=False)
            self.obj("LevelManager", 0, H * T - 32, 16, 16, "LevelManager", levelNumber=self.number,
                     reviveTime=revive_time, numberOfFireballsToSpawn=6, fireball=fireball)
        else:
            self.obj("LevelManager", 0, H * T - 32, 16, 16, "LevelManager", levelNumber=self.number,
                     reviveTime=revive_time)
        # A level whose view can widen past its backgrounds (a castle hall's wide view) names the
        # colour of the sky there; the others keep the camera's own.
        sky = {"backgroundColor": Color(self.sky)} if self.sky else {}
        self.obj("PixelCameraController", 40, 120, 16, 16, "Camera", m_Target=self.player, m_XOffset=self.look_ahead,
                 m_EnableBounds=True, m_MinX=134, m_MaxX=W * T - 134, m_MinY=75, m_MaxY=H * T - 75, **sky)
        for part, parallax, order in self.BACKGROUND:
            self.obj("ParallaxBackground", 0, 0, 16, 16, "background " + part,
                     image="backgrounds/world%d_%s.png" % (self.backdrop, part), parallax=parallax,
                     sortingOrder=order)
        for x0, x1, floor in self.pits:
            self.obj("KillZone", x0 * T, floor * T, (x1 - x0 + 1) * T, PIT_ZONE_H, "pit")
        m = {
            "compressionlevel": -1, "height": H, "width": W, "infinite": False, "orientation": "orthogonal",
            "renderorder": "right-down", "tiledversion": "1.8.2", "tileheight": T, "tilewidth": T,
            "type": "map", "version": "1.8", "nextlayerid": 4, "nextobjectid": len(self.objects) + 1,
            "properties": [_prop(k, v) for k, v in self.TUNING.items()],
            "tilesets": [{"firstgid": 1, "source": "../tilesets/%s.tsj" % self.tileset}],
            "layers": [
                {"id": 1, "name": "decoration", "type": "tilelayer", "width": W, "height": H, "x": 0, "y": 0,
                 "opacity": 1, "visible": True, "encoding": "csv", "data": deco},
                {"id": 2, "name": "ground", "type": "tilelayer", "width": W, "height": H, "x": 0, "y": 0,
                 "opacity": 1, "visible": True, "encoding": "csv", "data": ground,
                 **({"properties": [_prop("tag", "Floor")]} if self.floor_tag else {})},
                {"id": 3, "name": "objects", "type": "objectgroup", "draworder": "topdown", "x": 0, "y": 0,
                 "opacity": 1, "visible": True, "objects": self.objects},
            ],
        }
        out = os.path.join(ROOT, "assets", "levels", "level_%02d.tmj" % self.number)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, "w") as fh:
            json.dump(m, fh, indent=1, ensure_ascii=False)
            fh.write("\n")
        return out

    def preview(self):
        """The map as text (top row first), for a quick look in a terminal."""
        rows = []
        for y in range(self.H - 1, -1, -1):
            row = ""
            for x in range(self.W):
                tag = self.special.get((x, y), "")
                row += "#" if self.solid[y][x] else "=" if tag.startswith("oneway") else "H" if tag else "."
            rows.append(row)
        return "\n".join(rows)
