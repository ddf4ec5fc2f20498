#!/usr/bin/env bash
# Sets up a Debian 12 machine for the game, builds it, and then plays it or
# runs every test.
#
#   tools/setup.sh play [game options]   build the release and start the game in a window
#   tools/setup.sh test                  check the format, build every preset and run every test
#                                        (debug, then with sanitizers), then fuzz every reader of
#                                        outside bytes for a minute each
#
# JOBS sets how many build jobs and tests run at once (default: every core).
set -euo pipefail

mode=${1:-play}
[ $# -gt 0 ] && shift
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libgles-dev libegl-dev libgl1-mesa-dri
  libfreetype-dev libpng-dev libjpeg62-turbo-dev libtinygltf-dev libglm-dev
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  fonts-horai-umefont
  clang-14 libfuzzer-14-dev libclang-rt-14-dev clang-format-14
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

jobs=${JOBS:-$(nproc)}
export JOBS=$jobs

build() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$jobs"
}

case "$mode" in
  play)
    build release
    exec build/release/game "$@"
    ;;
  test)
    bash tools/format.sh check
    build release
    build dev
    # Render tests draw with Mesa's software renderer without a display.
    export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
    ctest --preset dev -j "$jobs"
    build asan
    ctest --preset asan -j "$jobs"
    build fuzz
    bash tools/fuzz.sh "${GAME_FUZZ_SECONDS:-60}" build/fuzz
    ;;
  *)
    echo "usage: tools/setup.sh play [game options] | test" >&2
    exit 2
    ;;
esac
