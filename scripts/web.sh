#!/usr/bin/env bash
# Builds both programs for the browser and writes a static site to build-web/site/: Qt 6.8 for WebAssembly
# (built once, with the small mends in scripts/web/qt-patches/, about 20 minutes on two cores), the
# programs, the fonts the pages carry, and the pages with compressed copies of their large files; then
# tests the site in headless Chromium. Qt 6.8 and the emscripten it wants come from Debian 13, so they
# are built in a Debian 13 root that debootstrap makes in the cache (outside the repository; /etc stays
# as it is), which needs root: the script asks sudo for it. Not part of ./test: Qt's build alone would
# take most of CI's time.
#   scripts/web.sh            everything: Qt (once), the programs, the site, the tests in Chromium
#   scripts/web.sh --no-test  only build the site
#   scripts/web.sh --serve    serve the site built last on 127.0.0.1 and print its address
# ZENTIK_WEB_CACHE moves the cache (default: ~/.cache/zentik-web); ZENTIK_WEB_PORT the port (8480).
set -euo pipefail
shopt -s inherit_errexit
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/cross_build.sh"

mode="$(cross_build_mode "scripts/web.sh [--no-test | --serve]" all --no-test build --serve serve -- "$@")"

# On this machine: what makes the root, the fonts the pages' are cut from, and what cuts them and
# compresses the site.
FONT_PACKAGES=("${ZENTIK_FONT_PACKAGES[@]}" fonts-dejavu-extra)
WEB_PACKAGES=(debootstrap python3 fonttools gzip brotli "${FONT_PACKAGES[@]}")
TEST_PACKAGES=(chromium python3-websockets)
# In the root: emscripten, and the Qt whose tools (moc, rcc, uic, lrelease) build the other side.
ROOT_SUITE=trixie
ROOT_PACKAGES=(
    emscripten cmake ninja-build qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools
    qt6-translations-l10n dpkg-dev patch python3
)

cross_build_begin web "${ZENTIK_WEB_CACHE:-}"
ROOT="$CACHE/debian-$ROOT_SUITE"
SITE="$BUILD/site"
PATCHES="$ZENTIK_ROOT/scripts/web/qt-patches"

# Qt for WebAssembly: static, without threads (a page then needs no cross-origin isolation), optimised
# for size, and without what the programs never use. Widgets draw through OpenGL ES, so it stays.
QT_OPTIONS=(
    -platform wasm-emscripten -static -no-feature-thread -release -optimize-size
    -nomake examples -nomake tests
    -no-feature-sql -no-feature-network -no-feature-dbus -no-feature-printsupport -no-feature-concurrent
    -no-feature-xml -no-feature-testlib -no-feature-pdf -no-feature-tabletevent
    -no-feature-textodfwriter -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
    -no-feature-gif -no-feature-ico
    -no-feature-mdiarea -no-feature-calendarwidget -no-feature-datetimeedit -no-feature-fontdialog
    -no-feature-wizard -no-feature-graphicsview
)
# The size budgets of the designer's page, in kilobytes: all it fetches, compressed each way.
GZIP_BUDGET=6144
BROTLI_BUDGET=4608

# as_root COMMAND...: runs a command as root, through sudo when this script is not.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "Making and entering the Debian $ROOT_SUITE root needs root: install sudo, or run this as root." >&2
        exit 1
    fi
}

# in_root COMMAND...: runs a command as this user inside the root, with the repository at /work/source;
# the repository is bound there in a mount namespace of the command's own, gone when it ends.
in_root() {
    as_root unshare --mount -- /bin/sh -c \
        'mount --bind "$1" "$2/work/source" && root="$2" user="$3" && shift 3 && exec chroot --userspec="$user" "$root" "$@"' \
        in_root "$ZENTIK_ROOT" "$ROOT" "$(id -u):$(id -g)" \
        /usr/bin/env -i HOME=/work PATH=/usr/bin:/bin LANG=C.UTF-8 EMSDK=/opt/emsdk \
        NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3 "$@"
}

# The Debian root, made from this machine's own mirror, with emscripten and the host Qt installed. Qt looks
# for emscripten in an emsdk's layout (/opt/emsdk/upstream/emscripten, named in /opt/emsdk/.emscripten);
# Debian's lives in /usr/share/emscripten and /usr/bin, and a folder of links gives it that layout.
make_root() {
    local fingerprint mirror
    fingerprint="$(printf '%s\n' "$ROOT_SUITE" "${ROOT_PACKAGES[@]}" | fingerprint)"
    if [ "$(cat "$ROOT/.zentik-root" 2>/dev/null)" = "$fingerprint" ]; then
        echo "== Debian $ROOT_SUITE root: cached in $ROOT"
        return
    fi
    stage "Debian $ROOT_SUITE root (into $ROOT)"
    mirror="$(zentik_debian_mirror)"
    as_root rm -rf "$ROOT"
    if ! (as_root debootstrap --variant=minbase "$ROOT_SUITE" "$ROOT" "$mirror" &&
        printf 'deb %s %s main\ndeb-src %s %s main\n' "$mirror" "$ROOT_SUITE" "$mirror" "$ROOT_SUITE" |
        as_root tee "$ROOT/etc/apt/sources.list" &&
            as_root cp -L /etc/resolv.conf "$ROOT/etc/resolv.conf" &&
            as_root chroot "$ROOT" apt-get update -qq &&
            as_root chroot "$ROOT" env DEBIAN_FRONTEND=noninteractive \
                apt-get install -y -qq --no-install-recommends "${ROOT_PACKAGES[@]}") >"$CACHE/root.log" 2>&1; then
        tail -n 30 "$CACHE/root.log" >&2
        exit 1
    fi
    as_root chroot "$ROOT" /bin/sh -c '
        root=/opt/emsdk/upstream/emscripten
        mkdir -p "$root"
        for entry in /usr/share/emscripten/* /usr/share/emscripten/.emscripten; do
            ln -s "$entry" "$root/$(basename "$entry")"
        done
        for tool in emcc em++ emar emranlib em-config; do ln -sf "/usr/bin/$tool" "$root/$tool"; done
        echo "EMSCRIPTEN_ROOT = emsdk_path + '"'"'/upstream/emscripten'"'"'" >/opt/emsdk/.emscripten'
    as_root mkdir -p "$ROOT/work/source"
    as_root chown "$(id -u):$(id -g)" "$ROOT/work"
    echo "$fingerprint" | as_root tee "$ROOT/.zentik-root" >/dev/null
    stage_done
}

# Debian's Qt source in the root, unpacked with Debian's patches and then ours (QT_SOURCE, the root's path).
fetch_qt_source_in_root() {
    local version="$1" sources="/work/sources/qt6-base-$1"
    if [ ! -f "$ROOT$sources/.complete" ]; then
        rm -rf "$ROOT$sources"
        mkdir -p "$ROOT$sources"
        if ! in_root /bin/sh -c "cd '$sources' && apt-get source -qq --download-only 'qt6-base=$version' &&
            dpkg-source -x --no-check ./*.dsc" >"$CACHE/qt-source.log" 2>&1; then
            cat "$CACHE/qt-source.log" >&2
            exit 1
        fi
        touch "$ROOT$sources/.complete"
    fi
    QT_SOURCE="$(cd "$ROOT" && find "./${sources#/}" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)"
    QT_SOURCE="${QT_SOURCE#.}"
}

# A fresh copy of the source with our mends, so that a change of them never meets an old one.
mend_qt_source() {
    local patched="$ROOT/work/sources/qt6-base-patched" patch
    rm -rf "$patched"
    cp -a "$ROOT$QT_SOURCE" "$patched"
    for patch in "$PATCHES"/*.patch; do
        patch -d "$patched" -p1 --quiet --forward <"$patch"
    done
    QT_SOURCE=/work/sources/qt6-base-patched
}

qt_version() {
    in_root dpkg-query -W -f='${source:Version}' qt6-base-dev
}

# Qt goes into a folder named by a fingerprint of what its build depends on (its version, emcc's, the
# options, and what the patches change, not their descriptions), so that a change builds it anew.
build_qt() {
    local version patch build_dir=/work/qt-build
    version="$(qt_version)"
    QT_PREFIX_IN_ROOT="/work/qt-${version%%+*}-wasm-$({ echo "$version"; in_root emcc --version | head -n1
        printf '%s\n' "${QT_OPTIONS[@]}"
        for patch in "$PATCHES"/*.patch; do sed -n '/^--- /,$p' "$patch"; done; } | fingerprint)"
    QT_PREFIX="$ROOT$QT_PREFIX_IN_ROOT"
    qt_build_needed WebAssembly "$version" || return 0
    fetch_qt_source_in_root "$version"
    mend_qt_source
    rm -rf "$ROOT$build_dir" "$QT_PREFIX"
    mkdir -p "$ROOT$build_dir"
    echo "   (configuring, then about 1,000 steps; the output goes to $CACHE/qt-*.log)"
    if ! in_root /bin/sh -c "cd $build_dir && '$QT_SOURCE/configure' ${QT_OPTIONS[*]} -prefix '$QT_PREFIX_IN_ROOT' \
        -qt-host-path /usr -- -G Ninja -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake" \
        >"$CACHE/qt-configure.log" 2>&1; then
        tail -n 40 "$CACHE/qt-configure.log" >&2
        exit 1
    fi
    build_and_install_qt "$build_dir" in_root
    # What this build replaces goes: older builds, and the mended copy of the source.
    find "$ROOT/work" -mindepth 1 -maxdepth 1 -name 'qt-*-wasm-*' ! -path "$QT_PREFIX" -exec rm -rf {} +
    rm -rf "$ROOT/work/sources/qt6-base-patched"
}

# The fonts the pages carry, since a page sees none of the system's: the faces the windows are drawn in,
# cut down to the characters the programs can show (their texts in every language, the special symbols,
# the start nicknames, and the alphabets players type their names in).
build_fonts() {
    local fingerprint
    fingerprint="$({ cat "$ZENTIK_ROOT/scripts/web/subset_fonts.sh" "$ZENTIK_ROOT"/translations/*.ts
        dpkg-query -W "${FONT_PACKAGES[@]}"; } | fingerprint)"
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

# The programs, built in the root from the repository it sees at /work/source; built for size. Debian's
# Qt turns the automatic inclusion of static plugins off, which the platform plugin needs on.
build_programs() {
    stage "Programs (in $BUILD/programs)"
    local build=/work/source/build-web/programs
    configure_programs "$BUILD/programs" "$QT_PREFIX_IN_ROOT/" \
        in_root "$QT_PREFIX_IN_ROOT/bin/qt-cmake" -S /work/source -B "$build" -G Ninja \
        -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_CXX_FLAGS_MINSIZEREL="-Oz -DNDEBUG" \
        -DCMAKE_EXE_LINKER_FLAGS_MINSIZEREL=-Oz -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF \
        -DZENTIK_WERROR=ON -DZENTIK_BUILD_TESTS=OFF -DZENTIK_WEB_FONTS=/work/source/build-web/fonts
    in_root cmake --build "$build" --parallel "$JOBS"
    stage_done
}

# The site: the index page, each program's page with its script and module, and beside each large file
# its compressed copies (.gz, and .br), which a server that knows them sends in its place.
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
    # Each program's page from the one template: its program, its module and its size, the least page
    # that holds its window with room around it, and for the designer the line on loading a code.
    write_program_page designer zentik2 440 480 '<span data-text="loadHint"></span> '
    write_program_page picker zentik 265 380 ''
    cp "$ZENTIK_ROOT/assets/icons/hicolor/32x32/apps/zentik.png" "$SITE/zentik.png"
    local file
    for file in "$SITE"/*.{html,js,css,wasm}; do
        gzip -9 -n -k "$file"
        brotli -q 11 -k "$file"
    done
    local gzip brotli
    gzip="$(transfer_size designer.html .gz)"
    brotli="$(transfer_size designer.html .br)"
    echo "$SITE: $(du -sh "$SITE" | cut -f1); the designer's page transfers $gzip KB gzip, $brotli KB brotli"
    if [ "$gzip" -gt "$GZIP_BUDGET" ] || [ "$brotli" -gt "$BROTLI_BUDGET" ]; then
        echo "The designer's page is over its budget of $GZIP_BUDGET KB gzip and $BROTLI_BUDGET KB brotli." >&2
        exit 1
    fi
    stage_done
}

# write_program_page PAGE MODULE WIDTH HEIGHT HINT
write_program_page() {
    local page="$1" module="$2" width="$3" height="$4" hint="$5"
    sed -e "s/@TITLE@/Zentik/" -e "s/@PROGRAM@/$page/" -e "s/@MODULE@/$module/g" \
        -e "s/@MODULE_SIZE@/$(stat -c %s "$SITE/$module.wasm")/" \
        -e "s/@PAGE_WIDTH@/$width/g" -e "s/@PAGE_HEIGHT@/$height/" -e "s|@HINT@|$hint|" \
        "$ZENTIK_ROOT/scripts/web/site/program.html" >"$SITE/$page.html"
}

# transfer_size PAGE SUFFIX: what a browser fetches for the page, compressed as the copies with that
# suffix are (the icon as it is), in kilobytes.
transfer_size() {
    local page="$1" suffix="$2" total=0 file module
    module="$(sed -n "s/.*zentikStart('\([^']*\)'.*/\1/p" "$SITE/$page")"
    [ -n "$module" ] || { echo "$page starts no program" >&2; exit 1; }
    for file in "$page$suffix" "page.js$suffix" "page.css$suffix" "qtloader.js$suffix" zentik.png \
        "$module.js$suffix" "$module.wasm$suffix"; do
        total=$((total + $(stat -c %s "$SITE/$file")))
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
    local test
    for test in site_test page_test link_test; do
        /usr/bin/python3 "$ZENTIK_ROOT/tests/web/$test.py" "$SITE" "$BUILD/screenshots"
    done
    stage_done
}

if [ "$mode" = serve ]; then
    serve
fi
packages=("${WEB_PACKAGES[@]}")
[ "$mode" != all ] || packages+=("${TEST_PACKAGES[@]}")
cross_build_packages "${packages[@]}"
make_root
build_qt
build_fonts
build_programs
build_site
[ "$mode" != all ] || test_in_chromium
cross_build_done "$SITE"
