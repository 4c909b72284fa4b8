# Shared by ./run and ./test: installs what is missing (Debian 12), then configures and builds.

ZENTIK_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# What building and running need: the toolchain, Qt 6 Widgets with its translation tools and Qt's own
# translations, and the fonts the windows and the special symbols are drawn in.
ZENTIK_BUILD_PACKAGES=(
    g++ cmake make qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libxkbcommon-dev
    fonts-dejavu-core fonts-liberation fonts-noto-core fonts-noto-cjk
)
# What the tests need besides: GoogleTest and Google Benchmark, the virtual X server with the tools the
# end-to-end tests drive it with, and what makes and checks the Debian package.
ZENTIK_TEST_PACKAGES=(
    "${ZENTIK_BUILD_PACKAGES[@]}"
    libgtest-dev libbenchmark-dev clang-format
    xvfb xauth xdotool xclip x11-utils
    desktop-file-utils appstream dpkg-dev file lintian man-db
)

zentik_install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if ! command -v apt-get >/dev/null; then
        echo "Missing packages (${missing[*]}) and no apt-get to install them with." >&2
        return 1
    fi
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "These packages are missing: ${missing[*]}" >&2
            echo "Install them as root (su -c 'apt-get install ${missing[*]}'), or install sudo and" >&2
            echo "give your user the right to use it, or run this script as root." >&2
            return 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

# zentik_build DIR [cmake options...]: configures once, then builds only what changed.
zentik_build() {
    local dir="$1"
    shift
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S "$ZENTIK_ROOT" -B "$dir" "$@"
    fi
    cmake --build "$dir" --parallel "$(nproc 2>/dev/null || echo 2)"
}
