#!/usr/bin/env bash
# Where the real programs open: at their designed places on a screen they fit, and wholly on a screen
# too small for those places (title bar first).
#   placement_e2e.sh DESIGNER PICKER
set -euo pipefail
designer="$1"
picker="$2"

# open_at SCREEN BINARY TITLE: prints the client area's X and Y on a virtual screen of that size.
open_at() {
    "$(dirname "$0")/../../scripts/virtual_display.sh" --screen "$1x24" bash -c '
        source "$0"
        start_program "$1" "$2" >/dev/null
        window=$(wait_for_window "^$2\$")
        eval "$(xdotool getwindowgeometry --shell "$window")"
        echo "$X $Y"' "$(dirname "$0")/x_session.sh" "$2" "$3"
}

expect_equal() {
    if [ "$2" != "$3" ]; then
        echo "FAIL: $1: got '$2', expected '$3'" >&2
        exit 1
    fi
    echo "ok: $1"
}

expect_equal "designer where it fits" "$(open_at 1024x768 "$designer" zentik2)" "380 160"
expect_equal "picker where it fits" "$(open_at 1024x768 "$picker" zentik)" "589 187"
expect_equal "designer on a 320 x 240 screen" "$(open_at 320x240 "$designer" zentik2)" "0 0"
# The picker's 225 x 82 window and its frame fit beside the right and bottom edges.
expect_equal "picker on a 320 x 240 screen" "$(open_at 320x240 "$picker" zentik)" "79 118"
