#!/usr/bin/env bash
# Cross-builds both programs for 64-bit Windows with Qt 6.8, the long-term release, tests them under Wine
# in a virtual X server and packs the portable zip (build-windows/zentik-<version>-windows-x64.zip).
# Qt 6.8 and the MinGW-w64 it is built with come from Debian 13, so everything is built in a Debian 13
# root that debootstrap makes in the cache from this machine's own apt sources (/etc stays as it is); the
# repository is seen there at its own path, only while a build runs. Making and entering the root needs
# root: the script asks sudo for it. Not part of ./test: its first run builds Qt for Windows (about 1,300
# steps) into the cache, reused while Qt's version, options and mends stay the same.
#   scripts/windows.sh            everything: the root and Qt (once), the programs, the zip, the tests under Wine
#   scripts/windows.sh --no-wine  only build and pack
# ZENTIK_WINDOWS_CACHE moves the cache (default: ~/.cache/zentik-windows).
set -euo pipefail
shopt -s inherit_errexit
source "$(dirname "$0")/common.sh"

run_wine=1
if [ $# -gt 1 ] || { [ $# -eq 1 ] && [ "$1" != --no-wine ]; }; then
    echo "usage: scripts/windows.sh [--no-wine]" >&2
    exit 2
fi
[ $# -eq 0 ] || run_wine=""

# On this machine: what makes the root. In the root: the cross compiler, Qt 6.8 for the host (its moc,
# rcc, uic and lrelease build the other side, and its translations hold Qt's own texts), GoogleTest's
# source, and what fetches Qt's source, mends and packs.
HOST_PACKAGES=(debootstrap)
ROOT_SUITE=trixie
ROOT_PACKAGES=(
    g++-mingw-w64-x86-64-posix ninja-build cmake qt6-base-dev qt6-base-dev-tools qt6-tools-dev
    qt6-l10n-tools qt6-translations-l10n googletest dpkg-dev patch perl zip
)
# Also in the root, for the tests: Wine 10 (whose prefix can say Windows 11) in a virtual X server with
# the tools that drive it, and the fonts Wine finds there. The colour emoji font is there so that the
# tests meet a font that holds bitmaps only, as a player's system may have.
WINE_PACKAGES=(
    wine wine64 xvfb xauth xdotool xclip x11-utils imagemagick unzip fonts-noto-color-emoji
    fonts-liberation-sans-narrow
    "${ZENTIK_FONT_PACKAGES[@]}"
)
# Where the root's user works: Qt's source and builds. A folder of its own, so that no repository's path
# meets it.
ROOT_HOME=/zentik

CACHE="${ZENTIK_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zentik-windows}"
ROOT="$CACHE/debian-$ROOT_SUITE"
BUILD="$ZENTIK_ROOT/build-windows"
JOBS="$(zentik_jobs)"
TOOLCHAIN_SOURCE="$ZENTIK_ROOT/packaging/windows/mingw-toolchain.cmake"
PATCHES="$ZENTIK_ROOT/scripts/windows/qt-patches"

# Qt for Windows: only what the programs use, with its third-party libraries built in so the zip carries
# no DLL but Qt's own. OpenGL is switched off through its input (switching the feature off leaves dynamic
# GL on, which the Windows platform plugin does not build with), and tablet events because Debian's source
# leaves out the Wintab header. Windows draws text with DirectWrite or GDI, so FreeType goes; so do the
# document formats and the widgets no window or dialog of the programs shows.
QT_OPTIONS=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_openssl=OFF -DINPUT_opengl=no
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_freetype=OFF
    -DFEATURE_testlib=ON -DFEATURE_tabletevent=OFF
    -DFEATURE_pdf=OFF -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF
    -DFEATURE_textmarkdownwriter=OFF
    -DFEATURE_mdiarea=OFF -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_fontdialog=OFF
    -DFEATURE_fontcombobox=OFF -DFEATURE_wizard=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_dial=OFF
    -DFEATURE_keysequenceedit=OFF -DFEATURE_columnview=OFF -DFEATURE_datawidgetmapper=OFF
    -DFEATURE_splashscreen=OFF -DFEATURE_toolbox=OFF -DFEATURE_undoview=OFF
)

stage_started=0
stage() {
    stage_started=$SECONDS
    echo "== $*"
}
stage_done() {
    echo "== done in $((SECONDS - stage_started)) s"
}

# fingerprint: a short fingerprint of its input, which names what is built from it, so that a change
# builds it anew.
fingerprint() {
    sha256sum | cut -c1-12
}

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

# in_root COMMAND...: runs a command as this user inside the root, with the repository at its own path
# and the processes' folder (which the compilers and CMake read the processors from), mounted in a mount
# namespace of the command's own that is gone when it ends.
in_root() {
    as_root unshare --mount -- /bin/sh -c \
        'mkdir -p "$2$1" && mount --bind "$1" "$2$1" && mount -t proc proc "$2/proc" &&
        root="$2" user="$3" && shift 3 && exec chroot --userspec="$user" "$root" "$@"' \
        in_root "$ZENTIK_ROOT" "$ROOT" "$(id -u):$(id -g)" \
        /usr/bin/env -i HOME="$ROOT_HOME" USER="$(id -un)" PATH=/usr/bin:/bin LANG=C.UTF-8 "$@"
}

install_packages() {
    stage "Packages"
    zentik_install_missing "${HOST_PACKAGES[@]}"
    stage_done
}

# install_in_root PACKAGE...: installs into the root those it does not have yet.
install_in_root() {
    local missing=() package
    for package in "$@"; do
        in_root dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    if ! as_root chroot "$ROOT" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >"$CACHE/root-packages.log" 2>&1; then
        tail -n 30 "$CACHE/root-packages.log" >&2
        exit 1
    fi
}

# The Debian root, made from this machine's own mirror, with the root's packages; made anew when its
# suite or packages change.
make_root() {
    local root_fingerprint mirror
    root_fingerprint="$(printf '%s\n' "$ROOT_SUITE" "${ROOT_PACKAGES[@]}" | fingerprint)"
    if [ "$(cat "$ROOT/.zentik-root" 2>/dev/null)" = "$root_fingerprint" ]; then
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
            as_root chroot "$ROOT" apt-get update -qq) >"$CACHE/root.log" 2>&1; then
        tail -n 30 "$CACHE/root.log" >&2
        exit 1
    fi
    as_root mkdir -p "$ROOT$ROOT_HOME"
    as_root chown "$(id -u):$(id -g)" "$ROOT$ROOT_HOME"
    install_in_root "${ROOT_PACKAGES[@]}"
    echo "$root_fingerprint" | as_root tee "$ROOT/.zentik-root" >/dev/null
    stage_done
}

# The version of Debian's Qt source, which is the root's Qt: its tools build the other side.
qt_source_version() {
    in_root dpkg-query -W -f='${source:Version}' qt6-base-dev
}

# Debian's Qt source, unpacked with Debian's patches into the cache in the root (QT_SOURCE, the root's
# path; the zip carries its licences). apt checks what it fetches against the archive's signed index.
fetch_qt_source() {
    local version sources
    version="$(qt_source_version)"
    sources="$ROOT_HOME/sources/qt6-base-$version"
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

# A fresh copy of the source with our mends (scripts/windows/qt-patches/, each saying why at its head),
# so that a change of them never meets an old one.
mend_qt_source() {
    local patched="$ROOT_HOME/sources/qt6-base-patched" patch
    rm -rf "$ROOT$patched"
    cp -a "$ROOT$QT_SOURCE" "$ROOT$patched"
    for patch in "$PATCHES"/*.patch; do
        patch -d "$ROOT$patched" -p1 --quiet --forward <"$patch"
    done
    QT_SOURCE="$patched"
}

# Qt goes into a folder named by a fingerprint of everything its build depends on (its version, the
# compiler's, the options, the toolchain file and what the patches change, not their descriptions), so that
# a change builds it anew; older builds go once it is there.
build_qt() {
    local version patch build_dir="$ROOT_HOME/qt-build"
    version="$(qt_source_version)"
    QT_PREFIX="$ROOT_HOME/qt-${version%%+*}-$({ echo "$version"; in_root x86_64-w64-mingw32-g++-posix --version |
        head -n1; printf '%s\n' "${QT_OPTIONS[@]}"; cat "$TOOLCHAIN_SOURCE"
        for patch in "$PATCHES"/*.patch; do sed -n '/^--- /,$p' "$patch"; done; } | fingerprint)"
    if [ -f "$ROOT$QT_PREFIX/.complete" ]; then
        echo "== Qt for Windows: cached in $ROOT$QT_PREFIX"
        return
    fi
    stage "Qt $version for Windows (into $ROOT$QT_PREFIX)"
    fetch_qt_source
    mend_qt_source
    rm -rf "$ROOT$build_dir" "$ROOT$QT_PREFIX"
    # The toolchain file stays with the Qt it built: qt-cmake chain-loads it from there.
    mkdir -p "$ROOT$QT_PREFIX"
    cp "$TOOLCHAIN_SOURCE" "$ROOT$QT_PREFIX/mingw-toolchain.cmake"
    if ! in_root cmake -S "$QT_SOURCE" -B "$build_dir" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$QT_PREFIX/mingw-toolchain.cmake" -DCMAKE_INSTALL_PREFIX="$QT_PREFIX" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        "${QT_OPTIONS[@]}" >"$CACHE/qt-configure.log" 2>&1; then
        tail -n 40 "$CACHE/qt-configure.log" >&2
        exit 1
    fi
    echo "   (about 1,300 steps; the compiler's output goes to $CACHE/qt-build.log)"
    # Qt's own warnings fill screens: they go to the log, and its end is shown if the build fails.
    if ! in_root cmake --build "$build_dir" --parallel "$JOBS" >"$CACHE/qt-build.log" 2>&1; then
        tail -n 40 "$CACHE/qt-build.log" >&2
        exit 1
    fi
    in_root cmake --install "$build_dir" >/dev/null
    rm -rf "$ROOT$build_dir" "$ROOT$QT_SOURCE"
    touch "$ROOT$QT_PREFIX/.complete"
    find "$ROOT$ROOT_HOME" -mindepth 1 -maxdepth 1 -name 'qt-*' ! -path "$ROOT$QT_PREFIX*" -exec rm -rf {} +
    stage_done
}

# GoogleTest for the model tests, cross-built from the root's sources next to the Qt it goes with.
build_googletest() {
    GTEST_PREFIX="$QT_PREFIX-googletest"
    if [ -f "$ROOT$GTEST_PREFIX/.complete" ]; then
        echo "== GoogleTest for Windows: cached in $ROOT$GTEST_PREFIX"
        return
    fi
    stage "GoogleTest for Windows"
    local build_dir="$ROOT_HOME/googletest-build"
    rm -rf "$ROOT$build_dir" "$ROOT$GTEST_PREFIX"
    in_root cmake -S /usr/src/googletest -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$QT_PREFIX/mingw-toolchain.cmake" -DCMAKE_INSTALL_PREFIX="$GTEST_PREFIX" \
        -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=OFF >/dev/null
    in_root cmake --build "$build_dir" --parallel "$JOBS" >/dev/null
    in_root cmake --install "$build_dir" >/dev/null
    rm -rf "$ROOT$build_dir"
    touch "$ROOT$GTEST_PREFIX/.complete"
    stage_done
}

# Both programs and their model and window tests, with the project's own CMake and Qt's toolchain;
# ctest runs the tests through Wine on this machine, where the build's paths are the same. A build folder
# configured against another Qt starts afresh.
build_programs() {
    stage "Programs and tests for Windows (in $BUILD)"
    if [ ! -f "$BUILD/CMakeCache.txt" ] || ! grep -q "$QT_PREFIX/" "$BUILD/CMakeCache.txt"; then
        rm -rf "$BUILD"
        in_root "$QT_PREFIX/bin/qt-cmake" -S "$ZENTIK_ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DZENTIK_WERROR=ON -DGTest_DIR="$GTEST_PREFIX/lib/cmake/GTest" \
            -DCMAKE_CROSSCOMPILING_EMULATOR="$ZENTIK_ROOT/tests/windows/wine_run.sh" \
            -DZENTIK_WINDOW_TEST_PLATFORM=windows >/dev/null
    fi
    in_root cmake --build "$BUILD" --parallel "$JOBS"
    stage_done
}

# The folders of the DLLs that are not part of Windows, as the root sees them: Qt's, and the MinGW
# runtime's (which every program it builds needs: libstdc++-6, libgcc_s_seh-1, libwinpthread-1).
own_dll_dirs() {
    echo "$QT_PREFIX/bin"
    local name
    for name in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
        dirname "$(in_root x86_64-w64-mingw32-g++-posix -print-file-name="$name")"
    done | sort -u
}

pack_zip() {
    stage "Zip"
    fetch_qt_source
    ZIP="$(in_root "$ZENTIK_ROOT/scripts/windows/pack_zip.sh" "$BUILD" "$QT_PREFIX" "$QT_SOURCE" \
        "$(qt_source_version)" "$(own_dll_dirs)")"
    echo "$ZIP: $(du -h "$ZIP" | cut -f1); $(find "$BUILD/zip" -type f | wc -l) files"
    stage_done
}

# The model and window tests, then both programs from the unpacked zip, under the root's Wine in a
# virtual X server of its own.
test_under_wine() {
    stage "Tests and programs under Wine"
    install_in_root "${WINE_PACKAGES[@]}"
    in_root "$ZENTIK_ROOT/tests/windows/wine_check.sh" "$BUILD" "$ZIP" "$(own_dll_dirs)"
    stage_done
}

mkdir -p "$CACHE"
install_packages
make_root
build_qt
build_googletest
build_programs
pack_zip
[ -z "$run_wine" ] || test_under_wine
echo "Made $ZIP in $SECONDS s."
