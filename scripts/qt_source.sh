# Shared by scripts/windows.sh and scripts/web.sh, which both build Qt from Debian's source: their stage
# lines, the end of Qt's build, and the Windows build's source (the web build fetches a newer Debian's
# inside a root of its own). Both set CACHE first.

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
