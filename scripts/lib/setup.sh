# Sourced by the commands in scripts/: packages and builds.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
jobs=${TONEFUSE_JOBS:-$(nproc)}

readonly build_packages=(cmake ninja-build g++-mingw-w64-x86-64-posix libz-mingw-w64-dev)
# Without the preloader, Linux now and then puts the C heap where Windows' shared data must go, and Wine fails to start.
readonly wine_packages=(wine wine64 wine64-preloader fonts-wine xvfb xauth)

say() { printf '%s\n' "$*" >&2; }

# Installs those of the named Debian packages that are missing.
need_packages() {
    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq -y --no-install-recommends -o DPkg::Lock::Timeout=600 "${missing[@]}" >&2
}

# build PRESET [TARGET...]: brings build/PRESET up to date. Speaks on standard error only.
build() {
    local preset=$1
    shift
    (
        cd "$root"
        [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
        cmake --build "build/$preset" --parallel "$jobs" --target "${@:-all}"
    ) >&2
}
