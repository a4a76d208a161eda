#!/bin/sh
# Fails when a source file includes a header of a layer above its own or beside it, or when code
# outside the engine includes a library's header.
# Layers, lowest first: engine <- shared <- jeep, rewards, sword <- scenes <- app.
# Usage: tests/layers/check_layers.sh [SOURCE_ROOT]
set -eu
cd "${1:-$(dirname "$0")/../..}"

status=0
# refuse FOLDER PATTERN WHY: every include in FOLDER matching PATTERN is a fault.
refuse() {
    [ -d "$1" ] || return 0
    hits=$(grep -rnE --include='*.h' --include='*.cpp' "^[[:space:]]*#[[:space:]]*include[[:space:]]*$2" "$1" || true)
    [ -z "$hits" ] && return 0
    printf '%s\n' "$hits" | while IFS= read -r hit; do echo "$hit"; echo "    $3"; done
    status=1
}
# upward LAYER FOLDER...: LAYER may not include from any of FOLDER.
upward() {
    layer=$1
    shift
    for folder in "$@"; do
        # Both forms: "folder/..." and <folder/...> name the same header from the include root.
        refuse "src/$layer" "[\"<]$folder/" "src/$layer may not include src/$folder (engine <- shared <- jeep, rewards, sword <- scenes <- app)"
    done
}

upward engine shared jeep rewards sword scenes
upward shared jeep rewards sword scenes
upward jeep rewards sword scenes
upward rewards jeep sword scenes
upward sword jeep rewards scenes
for dir in src app; do
    refuse "$dir" '("[^"]*|<[^>]*)\.\./' "includes name a header from the include root, not by climbing folders"
done
libraries='<(SDL|box2d/|btBullet|Bullet|LinearMath/|sqlite3|GLES|EGL/|KHR/|tweeny|jni\.h|glm/|linebreak|emscripten)'
for dir in src/shared src/jeep src/rewards src/sword src/scenes app; do
    refuse "$dir" "$libraries" "only the engine includes the libraries' headers"
done

[ "$status" -eq 0 ] && echo "layers: every include points down"
exit "$status"
