#!/usr/bin/env bash
# Fails when a program's translation is not up to date with its sources: lupdate, run on a copy of the
# .ts file, finds a text that is new (unfinished), gone (vanished) or left unfinished.
#   translation_check.sh LUPDATE TS_FILE INCLUDE_FOLDER SOURCE_FOLDER...
set -euo pipefail
lupdate="$1" ts="$2" root="$3"
shift 3
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
copy="$work/$(basename "$ts")"
cp "$ts" "$copy"
# The include folder lets lupdate find each class's namespace, as the build's own lupdate target does.
"$lupdate" -silent -extensions cpp,h -I "$root" "$@" -ts "$copy" >"$work/lupdate.log" 2>&1 || {
    cat "$work/lupdate.log" >&2
    exit 1
}
# The source text of every message that is not finished, one per line.
stale="$(awk '/<message/ { source = "" } /<source>/ { source = $0 }
    /type="(unfinished|vanished|obsolete)"/ { print source }' "$copy")"
if [ -n "$stale" ]; then
    echo "$(basename "$ts") is not up to date (cmake --build <build> --target <program>_window_lupdate):" >&2
    echo "$stale" | sed 's/^ *//' >&2
    exit 1
fi
echo "$(basename "$ts"): every text of the sources is translated"
