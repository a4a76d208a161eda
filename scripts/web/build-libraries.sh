#!/usr/bin/env bash
# Builds the libraries the game links, for WebAssembly, from Debian's source packages, into
# CACHE/prefix. Each library is built once: a stamp file per library and version marks it done,
# so a second run costs nothing. Header-only libraries are copied as installed on this machine.
# Usage: scripts/web/build-libraries.sh CACHE JOBS [NAME...]   (NAME...: only these libraries)
set -euo pipefail
cache="$1"
jobs="${2:-6}"
prefix="$cache/prefix"
sources="$cache/sources"
work="$cache/work"
mkdir -p "$prefix/include" "$prefix/lib" "$sources" "$work"

say() { echo "web.sh: $*"; }
. "$(dirname "$0")/../retry.sh"

# The version of a Debian source package as apt would fetch it.
source_version() {
    local version
    version="$(apt-cache showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p' | head -1)"
    [ -n "$version" ] || { say "apt knows no source package $1 (no deb-src entry? scripts/web.sh as root adds one)" >&2; return 1; }
    echo "$version"
}

# apt-get's words go to the log LOG, and are shown only when the download failed.
download_source() {
    apt-get source -qq --download-only "$1" >"$2" 2>&1 ||
        { grep -v "^W: Download is performed unsandboxed" "$2" >&2; return 1; }
}

# Fetches the Debian source package $1 at version $2, unpacks it with Debian's patches applied,
# and prints its folder.
fetch() {
    local package="$1" version="$2" folder tmp
    folder="$sources/$package-$version"
    [ -d "$folder" ] && { echo "$folder"; return 0; }
    tmp="$sources/.fetch-$package"
    rm -rf "$tmp" && mkdir -p "$tmp"
    (cd "$tmp" && retry "downloading Debian's source package $package $version" \
        download_source "$package=$version" "$tmp/apt.log") || return 1
    dpkg-source --no-check -x "$tmp"/*.dsc "$tmp/unpacked" >/dev/null ||
        { say "unpacking the source package $package $version failed" >&2; return 1; }
    mv "$tmp/unpacked" "$folder"
    rm -rf "$tmp"
    echo "$folder"
}

# Runs "build_$name SOURCE BUILD" once per source version, timed.
library() {
    local name="$1" package="$2" src version stamp started
    version="$(source_version "$package")" || exit 1
    stamp="$prefix/.built-$name-$version"
    [ -f "$stamp" ] && return 0
    started=$(date +%s)
    src="$(fetch "$package" "$version")" || { say "no source for $name: fetching $package failed"; exit 1; }
    rm -rf "$work/$name" && mkdir -p "$work/$name"
    "build_$name" "$src" "$work/$name" >"$work/$name.log" 2>&1 || {
        tail -40 "$work/$name.log"
        say "building $name for WebAssembly failed (whole log: $work/$name.log)"
        exit 1
    }
    touch "$stamp"
    say "$name $version built in $(($(date +%s) - started)) s"
}

cmake_wasm() {
    local src="$1" build="$2"
    shift 2
    emcmake cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
        -DBUILD_SHARED_LIBS=OFF "$@"
    cmake --build "$build" -j "$jobs"
    cmake --install "$build"
}

build_sdl2() {
    cmake_wasm "$1" "$2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
}
build_freetype() {
    cmake_wasm "$1" "$2" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}
build_sdl2_image() {
    # Pictures are SVG (nanosvg) and PNG (stb); nothing else is read.
    cmake_wasm "$1" "$2" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_VENDORED=OFF \
        -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
        -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON
}
build_sdl2_ttf() {
    cmake_wasm "$1" "$2" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
}
build_sdl2_mixer() {
    # Sounds are WAV and Ogg Vorbis (stb_vorbis); the other decoders stay out.
    cmake_wasm "$1" "$2" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
        -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
        -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF
}
build_bullet() {
    cmake_wasm "$1" "$2" -DBUILD_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF \
        -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF \
        -DBUILD_BULLET3=OFF -DINSTALL_LIBS=ON -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF
}
build_box2d() {
    cmake_wasm "$1" "$2" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}
build_sqlite() {
    # The amalgamation is generated from the source tree by its own native tools first.
    (cd "$2" && "$1/configure" --disable-tcl >/dev/null && make sqlite3.c)
    # One thread, no extension loading: the page has neither.
    emcc -O2 -c "$2/sqlite3.c" -o "$2/sqlite3.o" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION
    emar rcs "$prefix/lib/libsqlite3.a" "$2/sqlite3.o"
    cp "$2/sqlite3.h" "$prefix/include/"
}

# The libraries that need none of the others build beside SDL2; its add-ons follow it.
# Each step's own output is in CACHE/work/NAME.log.
declare -A packages=([sdl2]=libsdl2 [freetype]=freetype [sdl2_image]=libsdl2-image [sdl2_ttf]=libsdl2-ttf
                     [sdl2_mixer]=libsdl2-mixer [bullet]=bullet [box2d]=box2d [sqlite]=sqlite3)
wanted=("${@:3}")
want() { [ ${#wanted[@]} -eq 0 ] || [[ " ${wanted[*]} " == *" $1 "* ]]; }
step() { if want "$1"; then library "$1" "${packages[$1]}"; fi; }
pids=()
for name in freetype bullet box2d sqlite; do
    step "$name" &
    pids+=($!)
done
step sdl2
step sdl2_image &
pids+=($!)
step sdl2_mixer &
pids+=($!)
wait "${pids[0]}" || exit 1
step sdl2_ttf
for pid in "${pids[@]}"; do wait "$pid" || exit 1; done

# Header-only libraries, as this machine has them installed.
headers="$prefix/include"
for h in nlohmann glm tweeny CLI tiny_obj_loader.h; do
    [ -e "/usr/include/$h" ] || { say "missing /usr/include/$h (run scripts/setup.sh)"; exit 1; }
    # Copied again only when changed: a new copy's times would rebuild the whole game.
    diff -rq "/usr/include/$h" "$headers/$h" >/dev/null 2>&1 && continue
    rm -rf "${headers:?}/$h" && cp -r "/usr/include/$h" "$headers/"
done
