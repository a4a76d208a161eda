#!/bin/sh
# The include check itself: each way of writing an include that points up, sideways or out of
# the include root is refused, and an include that points down passes.
# Usage: tests/layers/check_layers_test.sh [SOURCE_ROOT]
set -u
root=$(cd "${1:-$(dirname "$0")/../..}" && pwd)
check="$root/tests/layers/check_layers.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

failures=0
# expect WANTED FILE LINE: a tree holding FILE with LINE passes (0) or is refused (1).
expect() {
    rm -rf "$tree/src" "$tree/app"
    mkdir -p "$tree/$(dirname "$2")"
    printf '%s\n' "$3" > "$tree/$2"
    sh "$check" "$tree" > /dev/null 2>&1
    got=$?
    [ "$got" -ne 0 ] && got=1
    if [ "$got" -ne "$1" ]; then
        echo "FAIL: $2: '$3' gave $got, wanted $1"
        failures=$((failures + 1))
    fi
}

expect 0 src/shared/A.cpp '#include "engine/core/Engine.h"'
expect 0 src/shared/A.cpp '#include <engine/core/Engine.h>'
expect 0 src/jeep/A.cpp '#include "shared/Constant.h"'
expect 1 src/shared/A.cpp '#include "jeep/KVRT_GUIManager.h"'
expect 1 src/shared/A.cpp '#include <jeep/KVRT_GUIManager.h>'
expect 1 src/shared/A.cpp '  #  include   <jeep/KVRT_GUIManager.h>'
expect 1 src/engine/A.h '#include <shared/Constant.h>'
expect 1 src/jeep/A.cpp '#include <sword/Sword.h>'
expect 1 src/sword/A.cpp '#include "rewards/RewardLock.h"'
expect 1 src/shared/A.cpp '#include "../jeep/KVRT_GUIManager.h"'
expect 1 src/shared/A.cpp '#include <../jeep/KVRT_GUIManager.h>'
expect 1 app/A.cpp '#include <../src/jeep/KVRT_GUIManager.h>'
expect 1 src/rewards/A.cpp '#include <SDL2/SDL.h>'

[ "$failures" -eq 0 ] && echo "the include check refuses every form it should"
[ "$failures" -eq 0 ]
