#!/usr/bin/env bash
# Sets up, builds the release preset and starts the game in a window.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target stalvorn
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "stalvorn: no display found (set DISPLAY or WAYLAND_DISPLAY to play in a window)" >&2
  exit 1
fi
exec ./build/release/app/stalvorn
