#!/bin/sh
# Installs the Debian 12 packages that building, running and testing the game need.
set -eu
. "$(dirname "$0")/retry.sh"

PACKAGES="cmake ninja-build g++ pkg-config git
  libbullet-dev libbox2d-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libunibreak-dev
  libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0
  libsqlite3-dev nlohmann-json3-dev libtweeny-dev libcli11-dev libtinyobjloader-dev libglm-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-wqy-microhei sox xvfb xauth sqlite3 python3
  default-jdk-headless"

missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "Some packages are missing. Install them with:"
    echo "  sudo apt-get update && sudo apt-get install -y$missing"
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
retry "apt-get update (Debian's package lists)" apt-get update -q
# shellcheck disable=SC2086
retry "apt-get install of$missing" apt-get install -y -q --no-install-recommends $missing
