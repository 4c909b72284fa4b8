#!/usr/bin/env bash
# Runs a Windows test program under Wine for ctest (CMAKE_CROSSCOMPILING_EMULATOR). Wine does not hand a
# program the caller's QT_* variables (the platform and the scale the tests choose), so they are set
# again inside, through cmd. A Qt Test suite's log does not reach Wine's standard output, so it is
# written to a file and shown from there.
set -euo pipefail
program="$1"
shift
settings=""
while IFS= read -r variable; do
    settings+="set ${variable}&& "
done < <(env | grep '^QT_' || true)
windows_path() {
    echo "Z:${1//\//\\}"
}
# A Qt Test suite imports Qt6Test.dll, whose name stands in its import table.
if ! grep -qaF 'Qt6Test.dll' "$program"; then
    exec wine cmd /c "${settings}$(windows_path "$program")" "$@"
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
wine cmd /c "${settings}$(windows_path "$program")" "$@" -o "$(windows_path "$log"),txt" || status=$?
cat "$log"
exit "$status"
