#!/usr/bin/env bash
# The real picker in a virtual X server: pick a colour in the real dialog, copy its code, open the card.
set -euo pipefail
if [ -z "${ZENTIK_IN_XVFB:-}" ]; then
    ZENTIK_IN_XVFB=1 exec "$(dirname "$0")/../../scripts/virtual_display.sh" "$0" "$@"
fi
source "$(dirname "$0")/x_session.sh"

start_program "$1" zentik

click_at 50 20                       # "Цвет"
choose_color '#ffaadd'
copy_from 150 20                     # the code field
expect_clipboard "code of the chosen colour" '$FAD'

window=$(xdotool search --onlyvisible --name '^zentik$' | head -n 1)
click_at 60 54                       # the link opens the card
eval "$(xdotool getwindowgeometry --shell "$window")"
expect_equal "height with the card" "$HEIGHT" 300
click_at 60 54
eval "$(xdotool getwindowgeometry --shell "$window")"
expect_equal "height without the card" "$HEIGHT" 82
expect_running
