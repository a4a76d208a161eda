#!/bin/sh
# Installs what is missing, builds the game and runs it; arguments go to the game.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
exec ./build/app/trailblade "$@"
