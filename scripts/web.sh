#!/usr/bin/env bash
# Builds both programs for the browser and writes a static site to build-web/site/: Qt for WebAssembly
# (built once from Debian's source with Debian's emscripten, 30 to 40 minutes on two cores, into a cache
# folder outside the repository), the programs, the fonts the pages carry, and the pages; then tests the
# site in headless Chromium. Not part of ./test: Qt's build alone would take a third of CI's time.
#   scripts/web.sh            everything: Qt (once), the programs, the site, the tests in Chromium
#   scripts/web.sh --no-test  only build the site
#   scripts/web.sh --serve    serve the site built last on 127.0.0.1 and print its address
# ZENTIK_WEB_CACHE moves the cache (default: ~/.cache/zentik-web); ZENTIK_WEB_PORT the port (8480).
set -euo pipefail
shopt -s inherit_errexit
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/qt_source.sh"

mode=all
case "${1:-}" in
    "") ;;
    --no-test) mode=build ;;
    --serve) mode=serve ;;
    *)
        echo "usage: scripts/web.sh [--no-test | --serve]" >&2
        exit 2
        ;;
esac

WEB_PACKAGES=(
    emscripten cmake ninja-build qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools
    qt6-translations-l10n dpkg-dev gzip python3 fonttools
    fonts-dejavu-core fonts-dejavu-extra fonts-liberation fonts-noto-core fonts-noto-cjk
)
TEST_PACKAGES=(chromium python3-websockets)

CACHE="${ZENTIK_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zentik-web}"
BUILD="$ZENTIK_ROOT/build-web"
SITE="$BUILD/site"
JOBS="$(nproc 2>/dev/null || echo 2)"

# Qt for WebAssembly: static, without threads (a page then needs no cross-origin isolation), and only
# what the programs use. Widgets draw through the compositor's WebGL, so OpenGL stays. Nothing is loaded
# at run time: without the library feature, Thai text is laid out without asking for libthai, which a
# page cannot load (it aborts).
QT_OPTIONS=(
    -platform wasm-emscripten -static -no-feature-thread -release -nomake examples -nomake tests
    -no-feature-sql -no-feature-network -no-feature-dbus -no-feature-printsupport -no-feature-concurrent
    -no-feature-xml -no-feature-testlib -no-feature-pdf -no-feature-tabletevent -no-feature-library
)

install_packages() {
    stage "Packages"
    local packages=("${WEB_PACKAGES[@]}")
    [ "$mode" != all ] || packages+=("${TEST_PACKAGES[@]}")
    zentik_install_missing "${packages[@]}"
    stage_done
}

# Qt looks for emscripten in an emsdk's layout ($EMSDK/upstream/emscripten, named in $EMSDK/.emscripten);
# Debian's emscripten lives in /usr/share/emscripten and /usr/bin. A folder of links gives it that layout.
prepare_emsdk() {
    export EMSDK="$CACHE/emsdk"
    local root="$EMSDK/upstream/emscripten" entry tool
    if [ ! -f "$EMSDK/.complete" ]; then
        rm -rf "$EMSDK"
        mkdir -p "$root"
        for entry in /usr/share/emscripten/* /usr/share/emscripten/.emscripten; do
            ln -s "$entry" "$root/$(basename "$entry")"
        done
        for tool in emcc em++ emar emranlib em-config; do
            ln -sf "/usr/bin/$tool" "$root/$tool"
        done
        printf '%s\n' "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$EMSDK/.emscripten"
        touch "$EMSDK/.complete"
    fi
    # emscripten's optimiser needs Debian's node modules; its tools run on the system's Python.
    export NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3
}

# A short fingerprint of everything the Qt build depends on, so a change rebuilds it in a new folder.
qt_fingerprint() {
    { qt_source_version; emcc --version | head -n1; printf '%s\n' "${QT_OPTIONS[@]}"; } |
        sha256sum | cut -c1-12
}

build_qt() {
    local version build_dir
    version="$(qt_source_version)"
    QT_PREFIX="$CACHE/qt-${version%%+*}-wasm-$(qt_fingerprint)"
    if [ -f "$QT_PREFIX/.complete" ]; then
        echo "== Qt for WebAssembly: cached in $QT_PREFIX"
        return
    fi
    stage "Qt $version for WebAssembly (into $QT_PREFIX)"
    fetch_qt_source
    build_dir="$CACHE/qt-build"
    rm -rf "$build_dir" "$QT_PREFIX"
    mkdir -p "$build_dir"
    # Qt's own warnings fill screens: they go to logs, and their end is shown if a step fails.
    echo "   (configuring, then about 900 steps; the output goes to $CACHE/qt-*.log)"
    if ! (cd "$build_dir" && "$QT_SOURCE/configure" "${QT_OPTIONS[@]}" -prefix "$QT_PREFIX" \
        -qt-host-path /usr -- -G Ninja -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) \
        >"$CACHE/qt-configure.log" 2>&1; then
        tail -n 40 "$CACHE/qt-configure.log" >&2
        exit 1
    fi
    build_and_install_qt "$build_dir"
}

# The fonts the pages carry, since a page sees none of the system's: the faces the windows are drawn in,
# cut down to the characters the programs can show (their texts in every language, the special symbols,
# the start nicknames, and the alphabets players type their names in).
build_fonts() {
    local fingerprint
    fingerprint="$({ cat "$ZENTIK_ROOT/scripts/web/subset_fonts.sh" "$ZENTIK_ROOT"/translations/*.ts
        dpkg-query -W fonts-dejavu-core fonts-dejavu-extra fonts-liberation fonts-noto-core fonts-noto-cjk; } |
        sha256sum | cut -c1-12)"
    if [ "$(cat "$BUILD/fonts/.fingerprint" 2>/dev/null)" = "$fingerprint" ]; then
        echo "== Fonts: as they were"
        return
    fi
    stage "Fonts"
    rm -rf "$BUILD/fonts"
    "$ZENTIK_ROOT/scripts/web/subset_fonts.sh" "$ZENTIK_ROOT" "$BUILD/fonts"
    echo "$fingerprint" >"$BUILD/fonts/.fingerprint"
    stage_done
}

build_programs() {
    stage "Programs (in $BUILD/programs)"
    if [ ! -f "$BUILD/programs/CMakeCache.txt" ] || ! grep -q "$QT_PREFIX" "$BUILD/programs/CMakeCache.txt"; then
        rm -rf "$BUILD/programs"
        "$QT_PREFIX/bin/qt-cmake" -S "$ZENTIK_ROOT" -B "$BUILD/programs" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DZENTIK_WERROR=ON -DZENTIK_BUILD_TESTS=OFF -DZENTIK_WEB_FONTS="$BUILD/fonts" >/dev/null
    fi
    cmake --build "$BUILD/programs" --parallel "$JOBS"
    stage_done
}

# The site: the index page, each program's page with its script and module, and nothing that needs a
# server beyond static files.
build_site() {
    stage "Site (in $SITE)"
    rm -rf "$SITE"
    mkdir -p "$SITE"
    local program
    for program in zentik2 zentik; do
        local built="$BUILD/programs/$([ "$program" = zentik2 ] && echo designer || echo picker)"
        cp "$built/$program.js" "$built/$program.wasm" "$SITE/"
    done
    cp "$QT_PREFIX/plugins/platforms/qtloader.js" "$SITE/"
    cp "$ZENTIK_ROOT"/scripts/web/site/{index.html,page.js,page.css} "$SITE/"
    # Each program's page from the one template: its title, its module, and for the designer the line
    # on loading a code.
    local template="$ZENTIK_ROOT/scripts/web/site/program.html"
    sed -e 's/@TITLE@/Zentik2/' -e 's/@MODULE@/zentik2/' \
        -e 's|@HINT@|<span data-text="loadHint"></span> |' "$template" >"$SITE/designer.html"
    sed -e 's/@TITLE@/Zentik/' -e 's/@MODULE@/zentik/' -e 's/@HINT@//' "$template" >"$SITE/picker.html"
    cp "$ZENTIK_ROOT/assets/icons/hicolor/32x32/apps/zentik.png" "$SITE/zentik.png"
    local transfer
    transfer="$(transfer_size designer.html)"
    echo "$SITE: $(du -sh "$SITE" | cut -f1); the designer's page transfers $transfer KB gzip"
    if [ "$transfer" -gt 8192 ]; then
        echo "The designer's page is over its budget of 8 MB gzip." >&2
        exit 1
    fi
    stage_done
}

# transfer_size PAGE: what a browser fetches for the page, gzip-compressed, in kilobytes.
transfer_size() {
    local page="$1" total=0 file module
    module="$(sed -n "s/.*zentikStart('\([^']*\)').*/\1/p" "$SITE/$page")"
    [ -n "$module" ] || { echo "$page starts no program" >&2; exit 1; }
    for file in "$page" page.js page.css qtloader.js zentik.png "$module.js" "$module.wasm"; do
        total=$((total + $(gzip -9c "$SITE/$file" | wc -c)))
    done
    echo $((total / 1024))
}

serve() {
    if [ ! -f "$SITE/index.html" ]; then
        echo "No site in $SITE yet: run scripts/web.sh first." >&2
        exit 1
    fi
    exec /usr/bin/python3 "$ZENTIK_ROOT/scripts/web/serve.py" "$SITE" "${ZENTIK_WEB_PORT:-8480}"
}

test_in_chromium() {
    stage "Tests in headless Chromium"
    /usr/bin/python3 "$ZENTIK_ROOT/tests/web/site_test.py" "$SITE" "$BUILD/screenshots"
    stage_done
}

if [ "$mode" = serve ]; then
    serve
fi
mkdir -p "$CACHE"
install_packages
prepare_emsdk
build_qt
build_fonts
build_programs
build_site
[ "$mode" != all ] || test_in_chromium
echo "Made $SITE in $SECONDS s."
