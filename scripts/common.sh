# Shared by the scripts of this folder; source it.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(g++ cmake ninja-build pkg-config libgl-dev qt6-base-dev qt6-qpa-plugins
                qt6-translations-l10n libqt6sql6-sqlite libqt6sql6-psql libcairo2-dev libcups2-dev
                fonts-liberation2)
test_packages=(libgtest-dev libgmock-dev poppler-utils qpdf postgresql binutils xvfb xauth xdotool x11-utils
               openbox cups-daemon)
lint_packages=(clang-format clang-tidy)

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs those of the Debian packages that are missing.
install_packages() {
    local package missing=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing ${missing[*]}" >&2
    as_root apt-get update -qq >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# configure PRESET: the tests are part of the build wherever their framework is installed.
configure() {
    local testing=OFF
    [ ! -e /usr/include/gmock/gmock.h ] || testing=ON
    mkdir -p "$root/build"
    quietly cmake -S "$root" --preset "$1" -DBUILD_TESTING=$testing
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -e "$root/build/$preset/build.ninja" ] || echo "Building; the first time takes a few minutes." >&2
    configure "$preset"
    quietly cmake --build "$root/build/$preset" --target "${@:-all}"
}

# Shows a command's output only if it fails.
quietly() {
    local output
    output=$("$@" 2>&1) || { echo "$output" >&2; return 1; }
}
