#!/bin/sh
# Starts the game on SDL's dummy drivers with its own data and cache directories, lets it run to
# the main menu, asks it to quit as a window manager does (SDL turns SIGTERM into a quit) and
# passes only when it exits with 0.
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
XDG_DATA_HOME="$dir/data" XDG_CACHE_HOME="$dir/cache" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$game" &
pid=$!
sleep 3
kill -TERM "$pid"
wait "$pid"
rc=$?
echo "the game exited with $rc"
exit "$rc"
