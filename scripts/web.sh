#!/usr/bin/env bash
# The game in a web page: installs what the web build needs, builds the libraries for
# WebAssembly once (from Debian's source packages), builds the game for the page and for Node,
# and serves the page on localhost.
# Usage: scripts/web.sh [--build] [--test] [--port PORT]
#   --build  only build (the site is build-web/game/app)
#   --test   build, then run the scenarios on the WebAssembly build under Node and the browser
#            tests in headless Chromium
# TRAILBLADE_WEB_CACHE: where the libraries are built and kept (default build-web/deps).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"

mode=serve
port=8080
while [ $# -gt 0 ]; do
    case "$1" in
        --build) mode=build ;;
        --test) mode=test ;;
        --port) port="$2"; shift ;;
        *) echo "usage: scripts/web.sh [--build] [--test] [--port PORT]" >&2; exit 2 ;;
    esac
    shift
done

# Up to six compilers at once (fewer on a smaller machine); the libraries build side by side.
cores="$(nproc)"
jobs="${TRAILBLADE_WEB_JOBS:-$((cores < 6 ? cores : 6))}"
cache="${TRAILBLADE_WEB_CACHE:-$root/build-web/deps}"
build="$root/build-web/game"
. scripts/retry.sh

# Each stage says when it starts and how long it took; when one fails, the last line names it
# (its own output, above, says why).
started_all=$(date +%s)
current_stage=""
name_failed_stage() {
    local status=$?
    if [ "$status" -ne 0 ] && [ -n "$current_stage" ]; then
        echo "web.sh: FAILED in stage \"$current_stage\" (exit $status); its output above says why" >&2
    fi
}
trap name_failed_stage EXIT
stage() {
    local started
    current_stage="$1"
    shift
    started=$(date +%s)
    echo "web.sh: -- $current_stage"
    "$@"
    echo "web.sh: $current_stage took $(($(date +%s) - started)) s"
    current_stage=""
}

# --- what the machine needs ----------------------------------------------------------------

# apt-get source needs a deb-src entry for the archive that apt already uses.
has_source_entry() { grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; }
add_source_entry() {
    local uri suite
    uri="$(grep -rhsE '^URIs:' /etc/apt/sources.list.d/*.sources | head -1 | awk '{print $2}')"
    suite="$(grep -rhsE '^Suites:' /etc/apt/sources.list.d/*.sources | head -1 | awk '{print $2}')"
    if [ -z "$uri" ]; then
        read -r _ uri suite _ < <(grep -hsE '^deb ' /etc/apt/sources.list | head -1)
    fi
    [ -n "$uri" ] && [ -n "$suite" ] || { echo "web.sh: no Debian archive found in apt's sources" >&2; return 1; }
    echo "web.sh: adding a deb-src entry for $uri $suite (/etc/apt/sources.list.d/trailblade-src.sources)"
    cat >/etc/apt/sources.list.d/trailblade-src.sources <<SOURCES
Types: deb-src
URIs: $uri
Suites: $suite
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
}

install_packages() {
    ./scripts/setup.sh
    local packages="emscripten node-acorn nodejs npm dpkg-dev tcl chromium fonts-wqy-microhei" missing=""
    for p in $packages; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
    done
    # Node from another source than Debian's brings its own npm.
    if command -v npm >/dev/null 2>&1; then missing="${missing/ npm/}"; fi
    if command -v node >/dev/null 2>&1; then missing="${missing/ nodejs/}"; fi
    if [ "$(id -u)" -ne 0 ]; then
        if [ -n "$missing" ]; then
            echo "web.sh: some packages are missing. Install them with:" >&2
            echo "  sudo apt-get update && sudo apt-get install -y$missing" >&2
            return 1
        fi
        has_source_entry || [ -n "$(apt-cache showsrc libsdl2 2>/dev/null)" ] ||
            { echo "web.sh: apt has no deb-src entry, so Debian's source packages cannot be fetched; run scripts/web.sh once as root to add one" >&2; return 1; }
        return 0
    fi
    export DEBIAN_FRONTEND=noninteractive
    local update=false
    if ! has_source_entry; then add_source_entry; update=true; fi
    # A source entry whose lists were never fetched knows no source package yet.
    [ -n "$(apt-cache showsrc libsdl2 2>/dev/null)" ] || update=true
    [ -n "$missing" ] && update=true
    if $update; then retry "apt-get update (Debian's package and source lists)" apt-get update -q; fi
    if [ -n "$missing" ]; then
        # shellcheck disable=SC2086
        retry "apt-get install of$missing" apt-get install -y -q --no-install-recommends $missing
    fi
    [ -n "$(apt-cache showsrc libsdl2 2>/dev/null)" ] ||
        { echo "web.sh: apt still knows no source package libsdl2 after adding the deb-src entry" >&2; return 1; }
}

stage "installing what the web build needs" install_packages
# Debian's emcc runs its JavaScript tools with Node, which finds Debian's acorn here.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# --- the libraries and the game ------------------------------------------------------------

stage "the libraries for WebAssembly" scripts/web/build-libraries.sh "$cache" "$jobs"
build_game() {
    emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DTRAILBLADE_WEB_PREFIX="$cache/prefix" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
    cmake --build "$build" -j "$jobs"
}
stage "the game for WebAssembly" build_game
site="$build/app"
echo "web.sh: the page is in $site ($(du -ch "$site"/trailblade.{js,wasm,data} | tail -1 | cut -f1) unpacked)"

# The browser tests hold the page against the native program's shots and frame times; it is
# built here when no other is named (TRAILBLADE_NATIVE) or built yet.
native="${TRAILBLADE_NATIVE:-$root/build/app/trailblade}"
native_program() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build -j "$jobs" --target trailblade
}
# The driver exactly as package-lock.json pins it, installed again only when the lock changes.
browser_driver() {
    local lock=web/tests/package-lock.json stamp=web/tests/node_modules/.installed-lock.json
    if [ -f "$stamp" ] && cmp -s "$lock" "$stamp"; then return 0; fi
    command -v npm >/dev/null || { echo "web.sh: no npm on PATH" >&2; return 1; }
    retry "npm ci of web/tests (the browser tests' driver, from the npm registry)" \
        npm --prefix web/tests ci --no-audit --no-fund
    cp "$lock" "$stamp"
}
browser_tests() {
    command -v chromium >/dev/null || [ -n "${CHROMIUM:-}" ] ||
        { echo "web.sh: no chromium on PATH (Debian's package chromium, or set CHROMIUM)" >&2; return 1; }
    # One test file at a time (each starts a browser); Debian's Node 18 runs them so anyway and
    # lacks the option.
    local one_at_a_time=()
    if node --test-concurrency=1 -e 0 >/dev/null 2>&1; then one_at_a_time=(--test-concurrency=1); fi
    TRAILBLADE_SITE="$site" TRAILBLADE_NATIVE="$native" node --test "${one_at_a_time[@]}" web/tests/
}

case "$mode" in
    build) ;;
    test)
        stage "the scenarios under Node" scripts/web/run-scenarios.sh "$build" "$jobs"
        if [ -z "${TRAILBLADE_NATIVE:-}" ] && [ ! -x "$native" ]; then
            stage "the native program (for the browser tests' comparisons)" native_program
        fi
        stage "the browser tests' driver" browser_driver
        stage "the browser tests in headless Chromium" browser_tests
        ;;
    serve)
        echo "web.sh: everything took $(($(date +%s) - started_all)) s"
        exec node web/serve.mjs "$site" "$port"
        ;;
esac
echo "web.sh: everything took $(($(date +%s) - started_all)) s"
