#!/usr/bin/env bash
# Sets up, builds the debug preset (sanitizers, warnings as errors) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
cmake --preset debug >/dev/null
cmake --build --preset debug -j"$(nproc)"
cd build/debug
log=Testing/whole_run.log
mkdir -p Testing
if ctest --output-on-failure -j"$(nproc)" 2>&1 | tee "$log"; then exit 0; fi
# LeakSanitizer's own stop-the-world tracer now and then crashes at a process's exit, after its
# test has passed ("Tracer caught signal 11"), a fault of the sanitizer and not of the game. Only
# when every failed test can be that crash are the failed ones run once more; any other failure
# stands.
failed=$(grep -c . Testing/Temporary/LastTestsFailed.log || true)
crashes=$(grep -c "LeakSanitizer has encountered a fatal error" "$log" || true)
if [ "$failed" -eq 0 ] || [ "$crashes" -lt "$failed" ]; then exit 1; fi
echo "== $failed failed test(s) ended in the leak checker's own crash; running them once more"
ctest --rerun-failed --output-on-failure
