#!/usr/bin/env bash
# Makes the Debian package: builds the programs alone with the distribution's flags (hardening: PIE,
# bindnow, fortify) in build-deb/, strips them of symbols and compiler notes, and packs them.
#   scripts/make_deb.sh [OUTPUT_DIR]      default: build-deb/ (ZENTIK_DEB_BUILD names another build folder)
set -euo pipefail
source "$(dirname "$0")/common.sh"
build="$(realpath -m "${ZENTIK_DEB_BUILD:-$ZENTIK_ROOT/build-deb}")"
# cpack runs in the build folder: a relative output folder is the caller's.
out="$(realpath -m "${1:-$build}")"

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
if [ ! -f "$build/CMakeCache.txt" ]; then
    CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
        LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
        cmake -S "$ZENTIK_ROOT" -B "$build" -DCMAKE_BUILD_TYPE=None -DZENTIK_BUILD_TESTS=OFF \
        -DCMAKE_STRIP="$ZENTIK_ROOT/packaging/debian/strip-for-package" >/dev/null
fi
cmake --build "$build" --parallel "$(zentik_jobs)" >/dev/null
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
ls "$out"/*.deb
