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

jobs="${TRAILBLADE_WEB_JOBS:-6}"
cache="${TRAILBLADE_WEB_CACHE:-$root/build-web/deps}"
build="$root/build-web/game"
started_all=$(date +%s)
timed() {
    local what="$1" started
    shift
    started=$(date +%s)
    "$@"
    echo "web.sh: $what took $(($(date +%s) - started)) s"
}

# --- what the machine needs ----------------------------------------------------------------

# apt-get source needs a deb-src entry for the archive that apt already uses.
add_source_entry() {
    if grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then return 0; fi
    local uri suite
    uri="$(grep -rhsE '^URIs:' /etc/apt/sources.list.d/*.sources | head -1 | awk '{print $2}')"
    suite="$(grep -rhsE '^Suites:' /etc/apt/sources.list.d/*.sources | head -1 | awk '{print $2}')"
    if [ -z "$uri" ]; then
        read -r _ uri suite _ < <(grep -hsE '^deb ' /etc/apt/sources.list | head -1)
    fi
    [ -n "$uri" ] && [ -n "$suite" ] || { echo "web.sh: no Debian archive found in apt's sources" >&2; exit 1; }
    cat >/etc/apt/sources.list.d/trailblade-src.sources <<SOURCES
Types: deb-src
URIs: $uri
Suites: $suite
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    apt-get update -q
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
            echo "Some packages are missing. Install them with:"
            echo "  sudo apt-get update && sudo apt-get install -y$missing"
            exit 1
        fi
        grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/ ||
            { echo "web.sh: apt has no deb-src entry; run this once as root to add one" >&2; exit 1; }
        return 0
    fi
    add_source_entry
    if [ -n "$missing" ]; then
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -q
        # shellcheck disable=SC2086
        apt-get install -y -q --no-install-recommends $missing
    fi
}

timed "installing" install_packages
# Debian's emcc runs its JavaScript tools with Node, which finds Debian's acorn here.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# --- the libraries and the game ------------------------------------------------------------

timed "the libraries for WebAssembly" scripts/web/build-libraries.sh "$cache" "$jobs"
build_game() {
    emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DTRAILBLADE_WEB_PREFIX="$cache/prefix" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
    cmake --build "$build" -j "$jobs"
}
timed "the game for WebAssembly" build_game
site="$build/app"
echo "web.sh: the page is in $site ($(du -ch "$site"/trailblade.{js,wasm,data} | tail -1 | cut -f1) unpacked)"

case "$mode" in
    build) ;;
    test)
        timed "the scenarios under Node" scripts/web/run-scenarios.sh "$build"
        if [ ! -d web/tests/node_modules/puppeteer-core ]; then
            timed "the browser tests' driver" npm --prefix web/tests ci --no-audit --no-fund
        fi
        timed "the browser tests" env TRAILBLADE_SITE="$site" TRAILBLADE_NATIVE="${TRAILBLADE_NATIVE:-$root/build/app/trailblade}" \
            node --test --test-concurrency=1 web/tests/
        ;;
    serve)
        echo "web.sh: everything took $(($(date +%s) - started_all)) s"
        exec node web/serve.mjs "$site" "$port"
        ;;
esac
echo "web.sh: everything took $(($(date +%s) - started_all)) s"
