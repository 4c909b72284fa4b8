#!/usr/bin/env bash
# Runs a command in a virtual X server of its own and ends the server with it. Xvfb picks a free display
# itself (-displayfd), so that runs side by side (two clones' tests, the Windows tests under Wine) never
# take the same one, as the guess of xvfb-run -a could.
#   scripts/virtual_display.sh [--screen WIDTHxHEIGHTxDEPTH] COMMAND [ARGUMENT...]   (1024x768x24 unless said)
set -euo pipefail
screen=1024x768x24
if [ "${1:-}" = --screen ]; then
    screen="$2"
    shift 2
fi
[ $# -gt 0 ] || {
    echo "usage: scripts/virtual_display.sh [--screen WIDTHxHEIGHTxDEPTH] COMMAND [ARGUMENT...]" >&2
    exit 2
}

folder=$(mktemp -d)
server=""
end_server() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$folder"
}
trap end_server EXIT
mkfifo "$folder/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$folder/display" >"$folder/server.log" 2>&1 &
server=$!
display=""
read -r -t 30 display <"$folder/display" || true
if [ -z "$display" ]; then
    echo "The virtual X server did not start; it said:" >&2
    cat "$folder/server.log" >&2
    exit 1
fi
export DISPLAY=":$display"
unset XAUTHORITY
status=0
"$@" || status=$?
exit "$status"
