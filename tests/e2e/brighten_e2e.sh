#!/usr/bin/env bash
# The real designer in a virtual X server: a nickname in pure blue is hard to read on the game's dark
# panel; one click on "Осветлить" brightens it (still blue), Ctrl+Z takes it back and Ctrl+Shift+B
# brightens it again.
set -euo pipefail
if [ -z "${ZENTIK_IN_XVFB:-}" ]; then
    ZENTIK_IN_XVFB=1 exec "$(dirname "$0")/../../scripts/virtual_display.sh" "$0" "$@"
fi
source "$(dirname "$0")/x_session.sh"
export LANGUAGE=ru

start_program "$1" zentik2 '$00FBlue$F00Red'
click_at 255 315                     # "Осветлить", left of where "Уложить в 45" appears
copy_from 200 380
brightened='$04FBlue$F00Red'
expect_clipboard "the code brightened by the button" "$brightened"
xdotool key --delay 80 ctrl+z
copy_from 200 380
expect_clipboard "the code back after Ctrl+Z" '$00FBlue$F00Red'
xdotool key --delay 80 ctrl+shift+b
copy_from 200 380
expect_clipboard "the code brightened by Ctrl+Shift+B" "$brightened"
expect_running
