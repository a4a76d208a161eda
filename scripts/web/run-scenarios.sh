#!/usr/bin/env bash
# Runs the project's scenarios on the WebAssembly build under Node, as ctest runs them on the
# native program: every scenario, the device ones a second time with the scripted JavaScript
# host (natively: the Java host), the dev ones with --dev, and each pair of runs that shares a
# store file. Prints each failure with its output's last lines and a summary; exits 1 when any
# run failed.
# Usage: scripts/web/run-scenarios.sh WEB_BUILD_DIR [RUNS_AT_ONCE]
set -uo pipefail
cd "$(dirname "$0")/../.."
program="$1/app/trailblade-node.js"
at_once="${2:-4}"
[ -f "$program" ] || { echo "run-scenarios.sh: no $program (build with scripts/web.sh --build)" >&2; exit 1; }
export TRAILBLADE_ASSETS="$PWD/assets"
results="$(mktemp -d)"
trap 'rm -rf "$results"' EXIT

# Each run's output and exit status land in RESULTS/N.out and RESULTS/N.status.
runs=0
game() {
    local n="$1"
    shift
    echo "trailblade-node.js --headless $*" >"$results/$n.out"
    node "$program" --headless "$@" >>"$results/$n.out" 2>&1
    echo $? >"$results/$n.status"
}
# Starts CASE in the background once fewer than RUNS_AT_ONCE cases are running.
start() {
    while [ "$(jobs -rp | wc -l)" -ge "$at_once" ]; do wait -n; done
    "$@" &
}
one() {
    runs=$((runs + 1))
    start game "$runs" "$@"
}
# Two runs on one store file, the second after the first: one case.
pair() {
    local folder="$1" first="$2" second="$3"
    runs=$((runs + 2))
    start two_runs "$((runs - 1))" "$runs" "$folder" "$first" "$second"
}
two_runs() {
    local store
    store="$(mktemp -d)"
    game "$1" --prefs "$store/prefs.db" --scenario "tests/scenarios/$3/$4.scn"
    game "$2" --prefs "$store/prefs.db" --scenario "tests/scenarios/$3/$5.scn"
    rm -rf "$store"
}

for scn in tests/scenarios/*.scn; do
    one --scenario "$scn"
    if grep -q '^config platform android' "$scn"; then one --js-host --scenario "$scn"; fi
done
for scn in tests/scenarios/dev/*.scn; do one --dev --scenario "$scn"; done
pairs="two-runs:write:read bonus-unlocks:unlock:after-restart trial-unlock:unlock:after-restart"
for p in $pairs; do
    IFS=: read -r folder first second <<<"$p"
    pair "$folder" "$first" "$second"
done
wait

failed=0
passed=0
# A folder of scenarios that this script does not know would otherwise go untested here.
for dir in tests/scenarios/*/; do
    folder="$(basename "$dir")"
    if [ "$folder" != dev ] && [[ " $pairs " != *" $folder:"* ]]; then
        echo "FAILED: tests/scenarios/$folder is not run here (add its order of runs to the pairs in $0)"
        failed=$((failed + 1))
    fi
done
for n in $(seq 1 "$runs"); do
    status="$(cat "$results/$n.status" 2>/dev/null || echo "none")"
    if [ "$status" = 0 ]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAILED (exit $status): $(head -1 "$results/$n.out")"
        tail -n +2 "$results/$n.out" | tail -8 | sed 's/^/    /'
    fi
done
echo "The scenarios on the WebAssembly build under Node:"
echo "scenarios: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
