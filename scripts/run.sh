#!/usr/bin/env bash
# Builds Courtmark (out of tree, incrementally, in build/) and launches the app.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
courtmark_ensure_packages
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target courtmark
exec build/src/app/courtmark "$@"
