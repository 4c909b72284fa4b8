# The skeleton scripts/windows.sh and scripts/web.sh share: each builds Qt from Debian's source into a
# cache outside the repository, once for each fingerprint of what that build depends on, then the
# programs against it in build-<name>/. Here are their argument, cache, packages and stage lines, the
# opening and the end of Qt's build, the programs' configuration and the last line; and the Windows
# build's Qt source (the web build fetches a newer Debian's inside a root of its own).

# cross_build_mode USAGE DEFAULT-MODE [OPTION MODE]... -- [ARGUMENT...]: the mode the script's argument
# names, DEFAULT-MODE without one; any other argument prints the usage and ends the script.
cross_build_mode() {
    local usage="$1" mode="$2"
    shift 2
    local -A modes=()
    while [ "$1" != -- ]; do
        modes["$1"]="$2"
        shift 2
    done
    shift
    if [ $# -gt 1 ] || { [ $# -eq 1 ] && [ -z "${modes[$1]:-}" ]; }; then
        echo "usage: $usage" >&2
        exit 2
    fi
    [ $# -eq 0 ] || mode="${modes[$1]}"
    echo "$mode"
}

# cross_build_begin NAME [CACHE]: the cache (CACHE: the folder given, or zentik-NAME in the user's cache
# folder), the build folder (BUILD: build-NAME in the repository) and the jobs at once (JOBS).
cross_build_begin() {
    CACHE="${2:-${XDG_CACHE_HOME:-$HOME/.cache}/zentik-$1}"
    BUILD="$ZENTIK_ROOT/build-$1"
    JOBS="$(zentik_jobs)"
    mkdir -p "$CACHE"
}

# cross_build_packages PACKAGE...: installs those that are missing.
cross_build_packages() {
    stage "Packages"
    zentik_install_missing "$@"
    stage_done
}

# fingerprint: a short fingerprint of its input, which names the build of what depends on it, so that a
# change builds it anew beside the old.
fingerprint() {
    sha256sum | cut -c1-12
}

stage_started=0
stage() {
    stage_started=$SECONDS
    echo "== $*"
}
stage_done() {
    echo "== done in $((SECONDS - stage_started)) s"
}

# The version of Debian's Qt source, which is the host Qt's: its moc, rcc and uic build the other side.
qt_source_version() {
    dpkg-query -W -f='${source:Version}' qt6-base-dev
}

# Debian's Qt source, unpacked with its patches into QT_SOURCE and kept in the cache (the Windows zip
# carries its licences). apt fetches it through a configuration of this script's own, with a deb-src entry
# made from the machine's own apt sources: /etc stays as it is. apt checks what it fetches against the
# archive's signed index.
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

# qt_build_needed PLATFORM VERSION: whether Qt must be built into QT_PREFIX, starting its stage, or is
# there already, as said.
qt_build_needed() {
    if [ -f "$QT_PREFIX/.complete" ]; then
        echo "== Qt for $1: cached in $QT_PREFIX"
        return 1
    fi
    stage "Qt $2 for $1 (into $QT_PREFIX)"
}

# build_and_install_qt BUILD-DIR [RUNNER...]: builds the configured Qt and installs it into QT_PREFIX,
# marked complete. RUNNER, where given, runs the build's commands (the web build's run inside its Debian
# root, which sees BUILD-DIR under that path; QT_PREFIX is always the host's path).
# Qt's own warnings fill screens: they go to a log in the cache, and its end is shown if the build fails.
build_and_install_qt() {
    local build_dir="$1"
    shift
    if ! "$@" cmake --build "$build_dir" --parallel "$JOBS" >"$CACHE/qt-build.log" 2>&1; then
        tail -n 40 "$CACHE/qt-build.log" >&2
        exit 1
    fi
    "$@" cmake --install "$build_dir" >/dev/null
    "$@" rm -rf "$build_dir"
    touch "$QT_PREFIX/.complete"
    stage_done
}

# configure_programs BUILD-DIR QT-PREFIX COMMAND...: configures the programs' build with the command,
# unless BUILD-DIR was configured against that Qt already; one configured against another starts afresh.
configure_programs() {
    local build_dir="$1" qt_prefix="$2"
    shift 2
    if [ ! -f "$build_dir/CMakeCache.txt" ] || ! grep -q "$qt_prefix" "$build_dir/CMakeCache.txt"; then
        rm -rf "$build_dir"
        "$@" >/dev/null
    fi
}

# cross_build_done MADE: the last line, with what was made and how long it took.
cross_build_done() {
    echo "Made $1 in $SECONDS s."
}
