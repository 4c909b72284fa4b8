#!/usr/bin/env bash
# Makes the Debian package as a release would (scripts/make_deb.sh), unpacks it into a scratch folder,
# and checks it as a distribution would: lintian, files, copyright, dependencies, hardening, desktop
# entries and metainfo, manual pages, and programs that start.
#   deb_test.sh "ICON SIZES"      e.g. "16 32 48"
set -euo pipefail
if [ -z "${ZENTIK_IN_XVFB:-}" ]; then
    ZENTIK_IN_XVFB=1 exec "$(dirname "$0")/../../scripts/virtual_display.sh" "$0" "$@"
fi
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../e2e/x_session.sh"
scratch="$(mktemp -d)"
trap 'end_session; rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

deb=$("$here/../../scripts/make_deb.sh" "$scratch/out")
dpkg-deb -x "$deb" "$scratch/root"
root="$scratch/root/usr"

allowed=$(grep -v '^#' "$here/../../packaging/debian/lintian-allow" | grep -v '^$' || true)
complaints=$(lintian --tag-display-limit 0 "$deb" 2>/dev/null | grep -E '^[EW]: ' || true)
unexpected=$(echo "$complaints" | grep -v -F -f <(echo "$allowed" | sed 's/^/ /; s/$/ /') | grep -v '^$' || true)
[ -z "$unexpected" ] || fail "lintian: $unexpected"
echo "ok: lintian, apart from the allowed tags"

for file in bin/zentik2 bin/zentik share/applications/org.zentik.Zentik2.desktop \
    share/applications/org.zentik.Zentik.desktop share/metainfo/org.zentik.Zentik2.metainfo.xml \
    share/metainfo/org.zentik.Zentik.metainfo.xml share/doc/zentik/copyright \
    share/doc/zentik/changelog.Debian.gz share/man/man1/zentik2.1.gz share/man/man1/zentik.1.gz; do
    [ -e "$root/$file" ] || fail "the package lacks $file"
done
for size in $1; do
    for icon in zentik zentik-picker; do
        [ -e "$root/share/icons/hicolor/${size}x${size}/apps/$icon.png" ] || fail "no ${size} px $icon icon"
    done
done
grep -q '^License: Expat' "$root/share/doc/zentik/copyright" || fail "the copyright file names no licence"
echo "ok: files"

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 fonts-noto-core fonts-dejavu-core fonts-liberation; do
    case "$depends" in *"$package"*) ;; *) fail "$package is not among the dependencies: $depends" ;; esac
done
echo "ok: dependencies"

for program in zentik2 zentik; do
    # Whole outputs first: grep -q would stop reading early and fail the pipe.
    dynamic=$(readelf -d --dyn-syms -W "$root/bin/$program")
    header=$(readelf -h -S -W "$root/bin/$program")
    grep -q 'BIND_NOW' <<<"$dynamic" || fail "$program is not linked with bindnow"
    grep -q '__stack_chk_fail' <<<"$dynamic" || fail "$program has no stack protector"
    grep -q 'Position-Independent' <<<"$header" || fail "$program is not PIE"
    if grep -q '\.comment' <<<"$header"; then fail "$program keeps its .comment section"; fi
done
grep -q '^CMAKE_CXX_FLAGS:.*-D_FORTIFY_SOURCE=2' "${ZENTIK_DEB_BUILD:-$here/../../build-deb}/CMakeCache.txt" ||
    fail "the package was not built with fortify"
echo "ok: hardened and stripped"

desktop-file-validate "$root"/share/applications/*.desktop
appstreamcli validate --pedantic --no-net "$root"/share/metainfo/*.xml >/dev/null
echo "ok: desktop entries and metainfo validate"

for page in zentik2 zentik; do
    warnings=$(MANWIDTH=80 man --warnings -l "$root/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "the manual page of $page: $warnings"
    MANWIDTH=80 man -l "$root/share/man/man1/$page.1.gz" | grep -q "^NAME" || fail "$page(1) does not render"
done
echo "ok: manual pages render"

start_program "$root/bin/zentik2" zentik2
expect_running
kill "$PROGRAM_PID"
start_program "$root/bin/zentik" zentik
expect_running
