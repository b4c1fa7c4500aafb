#!/bin/sh
# Regenerates every generated sprite, tileset, background, UI sheet and sound,
# then checks the result against the formats the game loads.
set -e
cd "$(dirname "$0")"
PY=${PYTHON:-/usr/bin/python3}
for g in icon.py bunny.py effects.py skins.py pickups.py devices.py device_looks.py tilesets.py ui.py story.py castle_props.py walking_boss.py boss_lifebar.py lava.py menu.py menu_map.py store.py; do
  if [ -f "$g" ]; then "$PY" "$g"; fi
done
"$PY" village.py
"$PY" village_maps.py
"$PY" ../sfx/sfx.py
(cd ../sfx && "$PY" boss_lava.py)
(cd ../sfx && "$PY" village_sfx.py)
"$PY" check_assets.py
