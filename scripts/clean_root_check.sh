#!/usr/bin/env bash
# Follows the README on two fresh Debian 12 systems, as a new user would: in the first, a user with sudo
# and no LANG clones the repository and runs ./test, then makes the Debian package; the second, with no
# build tools, installs that package, starts both programs and reads their manual pages.
# Needs root (debootstrap, chroot) and the network to Debian's mirror and the npm registry, which it
# reaches as this machine's apt and npm do; takes about half an hour.
#   sudo scripts/clean_root_check.sh [WORK_DIR]      default: a new folder under /var/tmp
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
work="${1:-$(mktemp -d /var/tmp/zentik-clean-root.XXXXXX)}"
[ "$(id -u)" -eq 0 ] || { echo "run as root: debootstrap and chroot need it" >&2; exit 1; }
mkdir -p "$work"
command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap
source "$repo/scripts/common.sh"
# The mirror this machine's own apt uses.
mirror="$(zentik_debian_mirror)"
mounted=()

# new_root DIR: a minimal Debian 12 with name resolution and the kernel's file systems mounted.
new_root() {
    local dir="$1"
    debootstrap --variant=minbase bookworm "$dir" "$mirror" >"$dir.log" 2>&1 ||
        { tail -n 20 "$dir.log" >&2; return 1; }
    cp /etc/resolv.conf "$dir/etc/resolv.conf"
    for fs in proc sys dev dev/pts; do
        mount --bind "/$fs" "$dir/$fs"
        mounted=("$dir/$fs" "${mounted[@]}")
    done
}
# carry_npm_setup DIR: what npm needs to reach the registry as this machine's npm does: the registry it
# names and the certificate authorities this machine trusts beyond Debian's own (a proxy's, say), which
# npm and Node.js in the root then trust too. Nothing else of the machine's npm configuration (no token)
# goes in.
carry_npm_setup() {
    local dir="$1" registry="" cert
    for cert in /usr/local/share/ca-certificates/*.crt; do
        [ -e "$cert" ] || continue
        mkdir -p "$dir/usr/local/share/ca-certificates"
        cp "$cert" "$dir/usr/local/share/ca-certificates/"
    done
    chroot "$dir" update-ca-certificates >/dev/null
    command -v npm >/dev/null && registry="$(npm config get registry 2>/dev/null || true)"
    local config="cafile=/etc/ssl/certs/ca-certificates.crt"
    [ -n "$registry" ] && config+=$'\n'"registry=$registry"
    # Debian's npm reads /etc/npmrc; one installed with /usr as its prefix reads /usr/etc/npmrc.
    mkdir -p "$dir/usr/etc"
    printf '%s\n' "$config" | tee "$dir/etc/npmrc" >"$dir/usr/etc/npmrc"
    echo "NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt" >>"$dir/etc/environment"
}
cleanup() {
    local dir
    for dir in "${mounted[@]}"; do umount -l "$dir" 2>/dev/null || true; done
}
trap cleanup EXIT

step() { echo "== $(date +%T) $*"; }

step "first root: a user with sudo, LANG unset"
builder="$work/builder"
new_root "$builder"
chroot "$builder" apt-get install -y -qq sudo git ca-certificates >/dev/null
carry_npm_setup "$builder"
chroot "$builder" useradd -m -s /bin/bash player
echo 'player ALL=(ALL) NOPASSWD: ALL' >"$builder/etc/sudoers.d/player"
git clone -q "$repo" "$builder/home/player/zentik"
chroot "$builder" chown -R player:player /home/player/zentik

step "./test as that user"
chroot "$builder" su - player -c 'cd zentik && env -u LANG -u LANGUAGE -u LC_ALL ./test' >"$work/test.log" 2>&1 ||
    { tail -n 40 "$work/test.log" >&2; echo "FAIL: ./test in the first root (log: $work/test.log)" >&2; exit 1; }
tail -n 3 "$work/test.log"

step "the Debian package, as the README makes it"
chroot "$builder" su - player -c 'cd zentik && env -u LANG scripts/make_deb.sh' >"$work/deb.log" 2>&1 ||
    { tail -n 20 "$work/deb.log" >&2; exit 1; }
deb=$(ls "$builder"/home/player/zentik/build-deb/*.deb)

step "second root: no build tools; install the package"
user="$work/user"
new_root "$user"
cp "$deb" "$user/tmp/"
chroot "$user" bash -c "apt-get install -y -qq /tmp/$(basename "$deb") xvfb xauth xdotool man-db >/dev/null"
chroot "$user" bash -c 'command -v g++ cmake >/dev/null' && { echo "FAIL: build tools in the second root" >&2; exit 1; }

step "start both programs and read their manual pages"
for program in zentik2 zentik; do
    chroot "$user" env -u LANG HOME=/tmp xvfb-run -a bash -c "
        $program & pid=\$!
        for _ in \$(seq 100); do
            xdotool search --onlyvisible --name '^$program\$' >/dev/null 2>&1 && break
            sleep 0.1
        done
        xdotool search --onlyvisible --name '^$program\$' >/dev/null || { echo 'FAIL: no $program window' >&2; exit 1; }
        kill \$pid" || exit 1
    chroot "$user" man -P cat "$program" | head -n 3
done
step "green: ./test passed in a clean root, and the package installs and runs in another"
