# Shared by ./run and ./test: installs what is missing (Debian 12), then configures and builds.

ZENTIK_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Toolchain, Qt 6 Widgets and Test, fonts for the preview and the special symbols,
# and the virtual X server with the tools the end-to-end tests drive it with.
ZENTIK_PACKAGES=(
    g++ cmake make libgtest-dev libbenchmark-dev qt6-base-dev libxkbcommon-dev
    fonts-dejavu-core fonts-liberation fonts-noto-core fonts-noto-cjk
    xvfb xauth xdotool xclip desktop-file-utils appstream dpkg-dev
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
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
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
