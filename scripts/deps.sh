# Sourced by the other scripts and by .ci/run: the Debian packages the project
# needs, in one place, and the function that installs the missing ones.
# Works as root, or through sudo for an ordinary user.

# Building the program, its tests and its Debian package, and running them.
# libqt6opengl6-dev is only a recommendation of qt6-base-dev, but Qt Charts'
# CMake files need it. locales gives the definitions a test makes its
# decimal-comma locale from; desktop-file-utils and appstream check the
# desktop entry and the metainfo, librsvg2-bin renders the icon's PNG sizes,
# and CPack's DEB generator needs file to find the program's dependencies.
earthing_packages=(
    build-essential cmake git
    googletest libgtest-dev libbenchmark-dev
    qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-svg-dev libgl-dev poppler-utils
    fonts-liberation fonts-dejavu-core
    locales desktop-file-utils appstream librsvg2-bin file qt6-translations-l10n
)

# The fuzz targets (fuzz/run): clang and its libFuzzer runtime.
earthing_fuzz_packages=(clang libclang-rt-14-dev)

# scripts/fresh-machine-check, on the machine that runs it.
earthing_fresh_machine_packages=(debootstrap git)

ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "These packages are missing and there is no sudo to install them: ${missing[*]}" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        -o DPkg::Lock::Timeout=300 "${missing[@]}"
}
