# Shared by scripts/test and scripts/run: install what is missing, configure and build.
# shellcheck shell=bash
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=${BUILD_DIR:-$ROOT/build}
# How many compile and test jobs run at once (all cores unless JOBS says otherwise).
JOBS=${JOBS:-$(nproc)}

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
    # ccache, where installed, keeps rebuilds of unchanged sources cheap.
    command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} -DTESSARO_WERROR=ON \
        "${launcher[@]}" "$@"
    cmake --build "$dir" --parallel "$JOBS"
}
