#!/usr/bin/env bash
# Sets up, builds the debug preset (sanitizers, warnings as errors) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
cmake --preset debug >/dev/null
cmake --build --preset debug -j"$(nproc)"
cd build/debug
ctest --output-on-failure -j"$(nproc)"
