#!/usr/bin/env bash
# Cross-builds both programs for 64-bit Windows, tests them under Wine in a virtual X server and packs the
# portable zip (build-windows/zentik-<version>-windows-x64.zip). Not part of ./test: its first run builds
# Qt for Windows (30 to 50 minutes on two cores) into a cache folder outside the repository, reused while
# Qt's version and options stay the same.
#   scripts/windows.sh            everything: Qt (once), the programs, the zip, the tests under Wine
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

WINDOWS_PACKAGES=(
    g++-mingw-w64-x86-64-posix ninja-build cmake qt6-base-dev qt6-base-dev-tools qt6-tools-dev
    qt6-l10n-tools qt6-translations-l10n googletest dpkg-dev zip unzip
)
# The colour emoji font is there so that the tests meet a font that holds bitmaps only, as a player's
# system may have.
WINE_PACKAGES=(wine wine64 xvfb xauth xdotool xclip x11-utils imagemagick fonts-noto-color-emoji)

CACHE="${ZENTIK_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zentik-windows}"
BUILD="$ZENTIK_ROOT/build-windows"
JOBS="$(zentik_jobs)"
TOOLCHAIN_SOURCE="$ZENTIK_ROOT/packaging/windows/mingw-toolchain.cmake"
MINGW=x86_64-w64-mingw32

# Qt for Windows: only what the programs use, with its third-party libraries built in so the zip carries
# no DLL but Qt's own. OpenGL is switched off through its input (switching the feature off leaves dynamic
# GL on, which the Windows platform plugin does not build with), and tablet events because Debian's source
# leaves out the Wintab header.
QT_OPTIONS=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_openssl=OFF -DINPUT_opengl=no
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_testlib=ON -DFEATURE_tabletevent=OFF
)

stage_started=0
stage() {
    stage_started=$SECONDS
    echo "== $*"
}
stage_done() {
    echo "== done in $((SECONDS - stage_started)) s"
}

install_packages() {
    stage "Packages"
    local packages=("${WINDOWS_PACKAGES[@]}")
    [ -z "$run_wine" ] || packages+=("${WINE_PACKAGES[@]}")
    zentik_install_missing "${packages[@]}"
    stage_done
}

# The version of Debian's Qt source, which is the host Qt's: its moc, rcc and uic build the other side.
qt_source_version() {
    dpkg-query -W -f='${source:Version}' qt6-base-dev
}

# Debian's Qt source, unpacked with its patches into QT_SOURCE and kept in the cache (the zip carries its
# licences). apt fetches it through a configuration of this script's own, with a deb-src entry made from
# the machine's own apt sources: /etc stays as it is. apt checks what it fetches against the archive's
# signed index.
fetch_qt_source() {
    local version sources apt mirror
    version="$(qt_source_version)"
    sources="$CACHE/sources/qt6-base-$version"
    if [ ! -f "$sources/.complete" ]; then
        apt="$CACHE/apt"
        rm -rf "$apt" "$sources"
        mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/sources.list.d" "$sources"
        mirror="$(zentik_debian_mirror)"
        printf 'deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] %s %s main\n' \
            "$mirror" bookworm "$mirror" bookworm-updates >"$apt/sources.list"
        printf '%s\n' "Dir::Etc::SourceList \"$apt/sources.list\";" \
            "Dir::Etc::SourceParts \"$apt/sources.list.d\";" "Dir::State::Lists \"$apt/lists\";" \
            "Dir::Cache \"$apt/cache\";" >"$apt/apt.conf"
        if ! (export APT_CONFIG="$apt/apt.conf" && apt-get update -qq &&
            cd "$sources" && apt-get source -qq --download-only "qt6-base=$version" &&
            dpkg-source -x --no-check ./*.dsc) >"$CACHE/qt-source.log" 2>&1; then
            cat "$CACHE/qt-source.log" >&2
            exit 1
        fi
        touch "$sources/.complete"
    fi
    QT_SOURCE="$(find "$sources" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)"
}

# Qt 6.4's GDI font engine reads a font's outline metrics without checking that there are any: for a
# font that holds bitmaps only, such as a colour emoji font (Noto Color Emoji), it then reads past its
# buffer and crashes while laying text out, as soon as the font fallback reaches that font. Here a font
# without outline metrics is measured as a bitmap font is, and gives the generic properties.
mend_qt_source() {
    local engine="$QT_SOURCE/src/gui/text/windows/qwindowsfontengine.cpp"
    grep -q 'Bitmap-only fonts have no outline metrics' "$engine" && return
    perl -0pi -e '
        $n = 0;
        $n += s#(const auto size = GetOutlineTextMetrics\(hdc, 0, nullptr\);\n)#$1    if (size == 0) // Bitmap-only fonts have no outline metrics.\n        return nullptr;\n#;
        $n += s#    if \(cmap\) \{\n        OUTLINETEXTMETRIC \*otm = getOutlineTextMetric\(hdc\);\n#    OUTLINETEXTMETRIC *otm = cmap ? getOutlineTextMetric(hdc) : nullptr;\n    if (otm) {\n#;
        $n += s#(\n    OUTLINETEXTMETRIC \*otm = getOutlineTextMetric\(hdc\);\n)(    Properties p;\n)#$1    if (!otm) {\n        DeleteObject(SelectObject(hdc, oldfont));\n        return QFontEngine::properties();\n    }\n$2#;
        die "qwindowsfontengine.cpp: $n of 3 mends applied\n" unless $n == 3;
    ' "$engine"
}

# Qt goes into a folder named by a short fingerprint of everything its build depends on, so that a change
# builds it anew beside the old; it is built once for each.
build_qt() {
    local version
    version="$(qt_source_version)"
    QT_PREFIX="$CACHE/qt-${version%%+*}-$({ printf '%s' "$version"; printf '%s\n' "${QT_OPTIONS[@]}"
        cat "$TOOLCHAIN_SOURCE"; declare -f mend_qt_source; } | sha256sum | cut -c1-12)"
    if [ -f "$QT_PREFIX/.complete" ]; then
        echo "== Qt for Windows: cached in $QT_PREFIX"
        return
    fi
    stage "Qt $version for Windows (into $QT_PREFIX)"
    fetch_qt_source
    mend_qt_source
    # The toolchain file stays with the Qt it built: qt-cmake chain-loads it from there.
    mkdir -p "$QT_PREFIX"
    cp "$TOOLCHAIN_SOURCE" "$QT_PREFIX/mingw-toolchain.cmake"
    local build_dir="$CACHE/qt-build"
    rm -rf "$build_dir"
    cmake -S "$QT_SOURCE" -B "$build_dir" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$QT_PREFIX/mingw-toolchain.cmake" -DCMAKE_INSTALL_PREFIX="$QT_PREFIX" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        "${QT_OPTIONS[@]}" >"$CACHE/qt-configure.log"
    echo "   (about 1,100 steps; the compiler's output goes to $CACHE/qt-build.log)"
    # Qt's own warnings fill screens: they go to the log, and its end is shown if the build fails.
    if ! cmake --build "$build_dir" --parallel "$JOBS" >"$CACHE/qt-build.log" 2>&1; then
        tail -n 40 "$CACHE/qt-build.log" >&2
        exit 1
    fi
    cmake --install "$build_dir" >/dev/null
    rm -rf "$build_dir"
    touch "$QT_PREFIX/.complete"
    stage_done
}

# GoogleTest for the model tests, cross-built from Debian's sources next to the Qt it goes with.
build_googletest() {
    GTEST_PREFIX="$QT_PREFIX-googletest"
    if [ -f "$GTEST_PREFIX/.complete" ]; then
        echo "== GoogleTest for Windows: cached in $GTEST_PREFIX"
        return
    fi
    stage "GoogleTest for Windows"
    local build_dir="$CACHE/googletest-build"
    rm -rf "$build_dir" "$GTEST_PREFIX"
    cmake -S /usr/src/googletest -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$QT_PREFIX/mingw-toolchain.cmake" -DCMAKE_INSTALL_PREFIX="$GTEST_PREFIX" \
        -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=OFF >/dev/null
    cmake --build "$build_dir" --parallel "$JOBS" >/dev/null
    cmake --install "$build_dir" >/dev/null
    rm -rf "$build_dir"
    touch "$GTEST_PREFIX/.complete"
    stage_done
}

# Both programs and their model and window tests, with the project's own CMake and Qt's toolchain;
# ctest runs the tests through Wine. A build folder configured against another Qt starts afresh.
build_programs() {
    stage "Programs and tests for Windows (in $BUILD)"
    if [ ! -f "$BUILD/CMakeCache.txt" ] || ! grep -q "$QT_PREFIX" "$BUILD/CMakeCache.txt"; then
        rm -rf "$BUILD"
        "$QT_PREFIX/bin/qt-cmake" -S "$ZENTIK_ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DZENTIK_WERROR=ON -DGTest_DIR="$GTEST_PREFIX/lib/cmake/GTest" \
            -DCMAKE_CROSSCOMPILING_EMULATOR="$ZENTIK_ROOT/tests/windows/wine_run.sh" \
            -DZENTIK_WINDOW_TEST_PLATFORM=windows >/dev/null
    fi
    cmake --build "$BUILD" --parallel "$JOBS"
    stage_done
}

# The folders of the DLLs that are not part of Windows: Qt's, and the MinGW runtime's (which every
# program it builds needs: libstdc++-6, libgcc_s_seh-1, libwinpthread-1).
own_dll_dirs() {
    echo "$QT_PREFIX/bin"
    local name
    for name in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
        dirname "$("$MINGW-g++-posix" -print-file-name="$name")"
    done | sort -u
}

# Where a DLL the programs import is found on the build machine; system DLLs are not.
find_own_dll() {
    local name="$1" dir
    while IFS= read -r dir; do
        if [ -f "$dir/$name" ]; then
            echo "$dir/$name"
            return
        fi
    done < <(own_dll_dirs)
}

# The zip: both programs with every DLL and plugin they load, a qt.conf that keeps Qt from looking for
# plugins and translations outside the folder, Qt's own Russian texts (the colour dialog), the licence
# and a read-me.
pack_zip() {
    stage "Zip"
    local version name folder
    version="$(sed -n 's/^project(Zentik VERSION \([0-9.]*\).*/\1/p' "$ZENTIK_ROOT/CMakeLists.txt")"
    name="zentik-$version-windows-x64"
    folder="$BUILD/zip/$name"
    rm -rf "$BUILD/zip"
    mkdir -p "$folder/platforms" "$folder/styles" "$folder/imageformats" "$folder/translations"
    cp "$BUILD/designer/zentik2.exe" "$BUILD/picker/zentik.exe" "$folder/"
    cp "$QT_PREFIX/plugins/platforms/qwindows.dll" "$folder/platforms/"
    cp "$QT_PREFIX/plugins/styles/qwindowsvistastyle.dll" "$folder/styles/"
    cp "$QT_PREFIX/plugins/imageformats/qjpeg.dll" "$folder/imageformats/" # the window pictures
    # Qt's own texts (the fields' menus, the colour and file dialogs) in every language the programs speak,
    # as their translations name them (translations/zentik2_<language>.ts).
    local ts language
    for ts in "$ZENTIK_ROOT"/translations/zentik2_*.ts; do
        language="$(basename "$ts" .ts)"
        cp "/usr/share/qt6/translations/qtbase_${language#zentik2_}.qm" "$folder/translations/"
    done
    printf '%s\r\n' "[Paths]" "Prefix = ." "Plugins = ." "Translations = translations" >"$folder/qt.conf"
    sed 's/$/\r/' "$ZENTIK_ROOT/LICENSE" >"$folder/LICENSE.txt"
    # Qt (LGPL 3, which builds on the GPL 3) and the MinGW runtime DLLs come with their licences.
    fetch_qt_source
    local qt_licences="$QT_SOURCE/LICENSES"
    mkdir -p "$folder/licenses"
    cp "$qt_licences/LGPL-3.0-only.txt" "$folder/licenses/Qt-LGPL-3.0.txt"
    cp "$qt_licences/GPL-3.0-only.txt" "$folder/licenses/GPL-3.0.txt"
    cp /usr/share/doc/gcc-mingw-w64-base/copyright "$folder/licenses/GCC-runtime.txt"
    cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$folder/licenses/MinGW-w64-runtime.txt"
    local qt_version
    qt_version="$(qt_source_version)"
    sed -e "s/@VERSION@/$version/" -e "s/@QT_VERSION@/${qt_version%%+*}/" \
        -e "s/@QT_DEBIAN_VERSION@/$qt_version/" -e 's/$/\r/' \
        "$ZENTIK_ROOT/packaging/windows/README.txt.in" >"$folder/README.txt"
    # Every DLL the programs and plugins import, and the DLLs those import, that is not part of Windows.
    local pending=("$folder"/*.exe "$folder"/*/*.dll) file dll own
    while [ ${#pending[@]} -gt 0 ]; do
        file="${pending[0]}"
        pending=("${pending[@]:1}")
        for dll in $("$MINGW-objdump" -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
            [ -f "$folder/$dll" ] && continue
            own="$(find_own_dll "$dll")"
            [ -n "$own" ] || continue
            cp "$own" "$folder/"
            pending+=("$folder/$dll")
        done
    done
    # Both are GUI programs (no console window) carrying their version information and manifest.
    local exe headers
    for exe in "$folder"/*.exe; do
        headers="$("$MINGW-objdump" -p "$exe")"
        if ! grep -q 'Subsystem.*(Windows GUI)' <<<"$headers" ||
            ! strings -el "$exe" | grep -cx "$version" >/dev/null || ! grep -q 'Common-Controls' "$exe"; then
            echo "$exe: not a GUI program with its version and manifest" >&2
            exit 1
        fi
    done
    "$MINGW-strip" --strip-unneeded "$folder"/*.exe "$folder"/*.dll "$folder"/*/*.dll
    ZIP="$BUILD/$name.zip"
    rm -f "$ZIP"
    (cd "$BUILD/zip" && zip -qr9 -X "$ZIP" "$name")
    echo "$ZIP: $(du -h "$ZIP" | cut -f1); $(unzip -Z1 "$ZIP" | grep -v '/$' | wc -l) files"
    stage_done
}

# The model and window tests, then both programs from the unpacked zip, under Wine in a virtual X server.
test_under_wine() {
    stage "Tests and programs under Wine"
    "$ZENTIK_ROOT/tests/windows/wine_check.sh" "$BUILD" "$ZIP" "$(own_dll_dirs)"
    stage_done
}

mkdir -p "$CACHE"
install_packages
build_qt
build_googletest
build_programs
pack_zip
[ -z "$run_wine" ] || test_under_wine
echo "Made $ZIP in $SECONDS s."
