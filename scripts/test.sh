#!/bin/sh
# Installs what is missing, builds the game and its tests, and runs every test and scenario.
# Usage: scripts/test.sh [BUILD_DIR [extra cmake options...]]
# TRAILBLADE_CTEST_ARGS adds ctest options (for example -E PATTERN to leave tests out).
set -eu
cd "$(dirname "$0")/.."

./scripts/setup.sh
build="${1:-build}"
[ $# -gt 0 ] && shift
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build"

# Screen tests need a display; give them a virtual one when there is none.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
    # shellcheck disable=SC2086
    exec xvfb-run -a -s "-screen 0 1280x720x24" ctest --test-dir "$build" --output-on-failure -j2 ${TRAILBLADE_CTEST_ARGS:-}
fi
# shellcheck disable=SC2086
exec ctest --test-dir "$build" --output-on-failure -j2 ${TRAILBLADE_CTEST_ARGS:-}
