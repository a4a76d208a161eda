#!/usr/bin/env bash
# Runs every scenario of the project on the WebAssembly build under Node, the device ones a
# second time with the scripted JavaScript host; prints one line per failure and a summary.
# Usage: scripts/web/run-scenarios.sh WEB_BUILD_DIR
set -uo pipefail
cd "$(dirname "$0")/../.."
program="$1/app/trailblade-node.js"
export TRAILBLADE_ASSETS="$PWD/assets"
passed=0
failed=0
run() {
    local out
    if out="$(node "$program" --headless "$@" 2>&1)"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAILED: trailblade-node.js --headless $*"
        echo "$out" | tail -5
    fi
}
for scn in tests/scenarios/*.scn; do
    run --scenario "$scn"
    if grep -q '^config platform android' "$scn"; then run --js-host --scenario "$scn"; fi
done
for scn in tests/scenarios/dev/*.scn; do run --dev --scenario "$scn"; done
# A store written by one run and read by the next.
for pair in two-runs:write:read bonus-unlocks:unlock:after-restart trial-unlock:unlock:after-restart; do
    IFS=: read -r folder first second <<<"$pair"
    store="$(mktemp -d)/prefs.db"
    run --prefs "$store" --scenario "tests/scenarios/$folder/$first.scn"
    run --prefs "$store" --scenario "tests/scenarios/$folder/$second.scn"
    rm -rf "$(dirname "$store")"
done
echo "web scenarios: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
