#!/usr/bin/env bash
# Sets up, builds the release preset and starts the game in a window; its arguments go to the
# game (./run.sh --modes, ./run.sh --help).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target stalvorn
# Help needs no window.
for arg in "$@"; do
  case "$arg" in -h | --help) exec ./build/release/app/stalvorn "$@" ;; esac
done
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "stalvorn: no display found (set DISPLAY or WAYLAND_DISPLAY to play in a window)" >&2
  exit 1
fi
exec ./build/release/app/stalvorn "$@"
