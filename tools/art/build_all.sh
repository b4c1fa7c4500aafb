#!/bin/sh
# Regenerates every generated sprite, tileset, background, UI sheet and sound.
set -e
cd "$(dirname "$0")"
PY=${PYTHON:-/usr/bin/python3}
for g in bunny.py effects.py; do
  [ -f "$g" ] && "$PY" "$g"
done
for g in skins.py pickups.py devices.py tilesets.py ui.py; do
  [ -f "$g" ] && "$PY" "$g"
done
"$PY" check_assets.py
