# Shared by scripts/test and scripts/run: install what is missing, configure and build.
# shellcheck shell=bash
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=${BUILD_DIR:-$ROOT/build}
# How many compile and test jobs run at once (all cores unless JOBS says otherwise).
JOBS=${JOBS:-$(nproc)}

# tessaro_phase <name>: prints how long the phase since the last call (or phase_start) took, so
# that a CI log shows where its time goes.
tessaro_phase() {
    echo "== $1: $((SECONDS - ${phase_start:-0})) s"
    phase_start=$SECONDS
}

tessaro_packages() { grep -v -e '^#' -e '^$' "$ROOT/scripts/packages.txt"; }

tessaro_install() {
    local missing=()
    local p
    for p in $(tessaro_packages); do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
    else
        echo "Missing packages. Please run:" >&2
        echo "  sudo apt-get install ${missing[*]}" >&2
        exit 1
    fi
}

# tessaro_build <build dir> [extra cmake arguments…]
tessaro_build() {
    local dir=$1
    shift
    local launcher=()
    # ccache, where installed, keeps rebuilds of unchanged sources cheap, also for a fresh clone
    # in another folder: paths below the checkout are hashed relative to it (CCACHE_BASEDIR)
    # and the build folder's own path is left out of the debug information's hash
    # (CCACHE_NOHASHDIR). Settings given by the caller stay.
    if command -v ccache >/dev/null 2>&1; then
        launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
        export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$ROOT}
        export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
        # Room for both builds (plain and sanitizer) of a code base twice today's size, unless
        # the cache has a size of its own set (ccache's default of 5 GB would evict).
        if [ -z "${CCACHE_MAXSIZE:-}" ] && ccache -p 2>/dev/null | grep -q '^(default) max_size'; then
            export CCACHE_MAXSIZE=20G
        fi
        # This build's own hits and misses (the cache's totals mix in every other build).
        mkdir -p "$dir"
        export CCACHE_STATSLOG="$dir/ccache-statistik.log"
        : >"$CCACHE_STATSLOG"
    fi
    cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} -DTESSARO_WERROR=ON \
        "${launcher[@]}" "$@"
    cmake --build "$dir" --parallel "$JOBS"
    if [ -n "${CCACHE_STATSLOG:-}" ]; then
        echo "ccache in $dir: $(ccache --show-log-stats 2>/dev/null | grep -m1 'Hits:' | tr -s ' ')"
    fi
}
