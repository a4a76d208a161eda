#!/bin/sh
# Runs every generator of committed assets again.
#
#   scripts/regenerate.sh            write their output into assets/ (then commit it)
#   scripts/regenerate.sh --check    run them on a copy of the tree and fail, naming each file,
#                                    when their output differs from what assets/ holds
#
# The scene generators check what they write against the game's type registry, which the game
# itself dumps: TRAILBLADE names the game's executable (default build/app/trailblade).
#
# A new generator: one line in generators() below, run from the tree's root, writing under
# assets/ only. Its output must be the same on every run (sox is made repeatable here).
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
game="${TRAILBLADE:-$root/build/app/trailblade}"
check=false
[ "${1:-}" = "--check" ] && check=true

generators() {
    sh scripts/make-sounds.sh
    bash scripts/make-jeep-sounds.sh
    bash scripts/make-sword-sounds.sh
    python3 scripts/make-sword-art.py
    python3 scripts/make-sword-blades.py
    python3 scripts/make-guide-art.py
    python3 scripts/models/make_vehicle_models.py
    python3 scripts/models/make_scenery_models.py
    python3 scripts/levels/make_jeep_levels.py
    python3 scripts/levels/make_level_pictures.py
    (cd scripts/scenes && python3 make_menu_scenes.py && python3 make_level_scenes.py && python3 make_stage_scene.py)
}

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
[ -x "$game" ] || { echo "regenerate: no game at $game (build it, or set TRAILBLADE)" >&2; exit 2; }
"$game" --dump-types > "$work/types.json"
export TRAILBLADE_TYPES="$work/types.json"
# sox dithers with fresh noise on every run unless told to repeat itself.
export SOX_OPTS="-R -V1"

if ! $check; then
    cd "$root"
    generators > /dev/null
    exit 0
fi

mkdir "$work/tree"
cp -R "$root/scripts" "$root/assets" "$work/tree/"
(cd "$work/tree" && generators > /dev/null)
if ! diff -rq "$root/assets" "$work/tree/assets" > "$work/diff"; then
    echo "regenerate: generated assets differ from what the tree holds; run scripts/regenerate.sh and commit:" >&2
    sed "s|$work/tree/||; s|$root/||" "$work/diff" >&2
    exit 1
fi
