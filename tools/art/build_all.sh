#!/bin/sh
# Regenerates every generated sprite, tileset, background, UI sheet and sound,
# then checks the result against the formats the game loads.
set -e
cd "$(dirname "$0")"
PY=${PYTHON:-/usr/bin/python3}
for g in bunny.py effects.py skins.py pickups.py devices.py tilesets.py ui.py story.py castle_props.py menu.py menu_map.py; do
  if [ -f "$g" ]; then "$PY" "$g"; fi
done
"$PY" ../sfx/sfx.py
"$PY" check_assets.py
