# Sourced by the other scripts and by .ci/run: the Debian packages the project
# needs, in one place, and the function that installs the missing ones.
# Works as root, or through sudo for an ordinary user.

# Building the program, its tests and its Debian package, and running them.
# emscripten builds the model for WebAssembly (scripts/build-wasm).
# libqt6opengl6-dev is only a recommendation of qt6-base-dev, but Qt Charts'
# CMake files need it. locales gives the definitions a test makes its
# decimal-comma locale from; desktop-file-utils and appstream check the
# desktop entry and the metainfo, librsvg2-bin renders the icon's PNG sizes,
# and CPack's DEB generator needs file to find the program's dependencies.
# qt6-l10n-tools has lupdate and lrelease, for the window's translations.
# libqrencode-dev draws the QR codes of the students' sheets, and zbar-tools
# reads them back in the tests (zbarimg, from pages pdftoppm renders).
earthing_packages=(
    build-essential cmake git pkg-config libqrencode-dev zbar-tools
    googletest libgtest-dev libbenchmark-dev
    qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-svg-dev libgl-dev poppler-utils
    fonts-liberation fonts-dejavu-core
    locales desktop-file-utils appstream librsvg2-bin file qt6-translations-l10n
    qt6-l10n-tools
    emscripten
)

# scripts/screenshot and scripts/check-stacking: a virtual X display, and the
# window driven through its accessibility tree (AT-SPI) with Debian's python3
# and pyatspi, under a session bus of its own; xdotool moves the pointer and
# types.
earthing_window_driver_packages=(
    xvfb xdotool x11-utils python3 python3-pyatspi at-spi2-core dbus-daemon dbus-bin
)

# The browser page's tests (web/tests): the browsers they drive. The page's
# own tools come from npm through web/package-lock.json; node and npm are
# checked as commands (require_commands), not as packages, since a machine
# may carry another node than Debian's.
earthing_web_packages=(chromium firefox-esr poppler-utils)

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

# Stops with a message when a command is missing.
require_commands() {
    local cmd
    for cmd in "$@"; do
        if ! command -v "$cmd" >/dev/null 2>&1; then
            echo "The command $cmd is missing; on Debian: apt-get install nodejs npm" >&2
            return 1
        fi
    done
}

# node runs the WebAssembly builds and npm installs the page's build and test
# tools. Any node will do: Debian's nodejs (and npm) is installed only when
# there is none, as another one (from another package of that name, say) may
# be there and conflict with it.
ensure_node() {
    command -v node >/dev/null 2>&1 || ensure_packages nodejs
    command -v npm >/dev/null 2>&1 || ensure_packages npm
}
