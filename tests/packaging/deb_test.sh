#!/usr/bin/env bash
# Builds the Debian package from a build folder, unpacks it into a scratch folder, and checks what it
# holds: files, declared dependencies, valid desktop entries and metainfo, and programs that start.
#   deb_test.sh BUILD_DIR
set -euo pipefail
if [ -z "${ZENTIK_IN_XVFB:-}" ]; then
    ZENTIK_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
build="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
source "$(dirname "$0")/../e2e/x_session.sh"

(cd "$build" && cpack -G DEB -B "$scratch/out" >/dev/null)
deb=$(ls "$scratch"/out/*.deb)
dpkg-deb -x "$deb" "$scratch/root"
root="$scratch/root/usr"

for file in bin/zentik2 bin/zentik share/applications/org.zentik.Zentik2.desktop \
    share/applications/org.zentik.Zentik.desktop share/metainfo/org.zentik.Zentik2.metainfo.xml \
    share/metainfo/org.zentik.Zentik.metainfo.xml; do
    [ -e "$root/$file" ] || { echo "FAIL: the package lacks $file" >&2; exit 1; }
done
for size in 16 32 48 64 128 256; do
    [ -e "$root/share/icons/hicolor/${size}x${size}/apps/zentik.png" ] ||
        { echo "FAIL: no ${size} px icon" >&2; exit 1; }
done
echo "ok: files"

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 fonts-noto-core fonts-dejavu-core fonts-liberation; do
    case "$depends" in *"$package"*) ;; *) echo "FAIL: $package is not among the dependencies: $depends" >&2; exit 1 ;; esac
done
echo "ok: dependencies"

desktop-file-validate "$root"/share/applications/*.desktop
appstreamcli validate --no-net "$root"/share/metainfo/*.xml >/dev/null
echo "ok: desktop entries and metainfo validate"

start_program "$root/bin/zentik2" zentik2
expect_running
kill "$PROGRAM_PID"
start_program "$root/bin/zentik" zentik
expect_running
