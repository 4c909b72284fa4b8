# Shared by ./run and ./test: installs what is missing (Debian 12), then configures and builds.

ZENTIK_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# The fonts the windows and the special symbols are drawn in, which the web pages carry cut down too.
ZENTIK_FONT_PACKAGES=(fonts-dejavu-core fonts-liberation fonts-noto-core fonts-noto-cjk)
# What building and running need: the toolchain, Qt 6 Widgets with its translation tools and Qt's own
# translations, and the fonts.
ZENTIK_BUILD_PACKAGES=(
    g++ cmake make qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libxkbcommon-dev
    "${ZENTIK_FONT_PACKAGES[@]}"
)
# What the web pages need: emscripten, which compiles the model to WebAssembly, fonttools, which cuts the
# fonts they carry (from these packages, with DejaVu's oblique faces), and Debian's Chromium for their
# tests. Node.js and npm come with zentik_install_node.
ZENTIK_PAGE_PACKAGES=(emscripten cmake make fonttools python3-brotli fonts-dejavu-extra "${ZENTIK_FONT_PACKAGES[@]}")
ZENTIK_PAGE_TEST_PACKAGES=("${ZENTIK_PAGE_PACKAGES[@]}" chromium)
# What the tests need besides: GoogleTest and Google Benchmark, the virtual X server with the tools the
# end-to-end tests drive it with, what makes and checks the Debian package, and the web pages' tools.
ZENTIK_TEST_PACKAGES=(
    "${ZENTIK_BUILD_PACKAGES[@]}"
    libgtest-dev libbenchmark-dev clang-format
    xvfb xauth xdotool xclip x11-utils
    desktop-file-utils appstream dpkg-dev file lintian man-db
    "${ZENTIK_PAGE_TEST_PACKAGES[@]}"
)

# zentik_install_missing PACKAGE...: installs the Debian packages that are missing. ZENTIK_NO_INSTALL=1
# skips this (what is needed is then the caller's business); without dpkg or apt-get, it says what is
# needed and goes on, so that a system that has the same things under other names can still build.
zentik_install_missing() {
    if [ "${ZENTIK_NO_INSTALL:-}" = 1 ]; then
        return 0
    fi
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "No apt-get here, so nothing is installed. What this needs, as Debian 12 names it:" >&2
        echo "  $*" >&2
        echo "(set ZENTIK_NO_INSTALL=1 to skip this message)" >&2
        return 0
    fi
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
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

# zentik_install_node: Node.js and npm, from Debian unless the machine has them already (a Node.js of
# another origin brings its own npm, which Debian's npm package would clash with).
zentik_install_node() {
    local missing=()
    command -v node >/dev/null || missing+=(nodejs)
    command -v npm >/dev/null || missing+=(npm)
    [ ${#missing[@]} -eq 0 ] || zentik_install_missing "${missing[@]}"
}

# zentik_jobs: how many build jobs to run at once, one a processor.
zentik_jobs() {
    nproc 2>/dev/null || echo 2
}

# zentik_build DIR [cmake options...]: configures (again, so that options given later take effect too),
# then builds only what changed.
zentik_build() {
    local dir="$1"
    shift
    cmake -S "$ZENTIK_ROOT" -B "$dir" "$@" >/dev/null
    cmake --build "$dir" --parallel "$(zentik_jobs)"
}

# zentik_debian_mirror: the Debian mirror this machine's own apt uses (the first "deb" entry that is not
# the security archive), so that no mirror's address is written into the project. Fails, saying so,
# when apt names none.
zentik_debian_mirror() {
    local mirror
    mirror=$( (cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources \
        2>/dev/null || true) | grep -E '^[[:space:]]*(URIs:|deb )' | grep -o -E '(https?|file)://[^ ]+' |
        grep -v -- '-security' | head -n 1 || true)
    if [ -z "$mirror" ]; then
        echo "No Debian mirror found in /etc/apt/sources.list or /etc/apt/sources.list.d/: add the one" >&2
        echo "this machine should use to apt's sources first." >&2
        return 1
    fi
    echo "${mirror%/}"
}
