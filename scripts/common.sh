# Shared by the scripts beside it, which source it. Moves to the top of the project.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

say() { printf '== %s\n' "$*" >&2; }
die() { printf 'error: %s\n' "$*" >&2; exit 1; }

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        say "using sudo to run: $*"
        sudo "$@"
    fi
}

# Installs those of the named Debian packages that are missing.
install_packages() {
    local package missing=()
    for package; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    say "installing ${missing[*]}"
    # An unrelated source that cannot be reached must not stop the installation.
    as_root apt-get update -qq >&2 || true
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# All that it takes to configure a preset, and so also the libraries that the tests and the benchmark link.
install_build_dependencies() {
    install_packages g++ cmake ninja-build ccache pkg-config xz-utils lemon protobuf-compiler libprotobuf-dev \
        libcairo2-dev libpango1.0-dev libpng-dev libjpeg62-turbo-dev libogdf-tulip-5.4-0 fonts-noto-core \
        libgtest-dev libgmock-dev libbenchmark-dev libpq-dev libmariadb-dev libsqlite3-dev
    scripts/fetch-ogdf-headers
}

# The programs that the tests run.
install_test_dependencies() {
    install_packages postgresql mariadb-server poppler-utils librsvg2-bin
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >&2
    cmake --build --preset "$preset" --parallel "${JOBS:-$(nproc)}" ${1:+--target "$@"} >&2
}
