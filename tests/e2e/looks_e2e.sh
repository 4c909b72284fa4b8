#!/usr/bin/env bash
# The real designer in a virtual X server: a long nickname takes the rainbow look fitted into 45 in one
# Shift+click on its tile; Ctrl+Z takes it back, and a plain click gives the whole rainbow, over 45.
# SCALE (1 or 2) runs the window at that density.
set -euo pipefail
if [ -z "${ZENTIK_IN_XVFB:-}" ]; then
    ZENTIK_IN_XVFB=1 exec "$(dirname "$0")/../../scripts/virtual_display.sh" "$0" "$@"
fi
source "$(dirname "$0")/x_session.sh"
export LANGUAGE="${LANGUAGE:-ru}"
scale="${SCALE:-1}"
export QT_SCALE_FACTOR="$scale"
at() { # at X Y: a point of the designed window, at its density
    echo $(($1 * scale)) $(($2 * scale))
}

name='Rainbow nickname of thirty'
start_program "$1" zentik2
type_into $(at 108 52) "$name"
click_at $(at 300 52) # the operation list: its last item, the looks
xdotool key --delay 80 Escape Down Down Down Down Down Down
xdotool keydown shift
click_at $(at 50 89) # the rainbow, the first tile
xdotool keyup shift
copy_from $(at 200 380)
fitted=$(copied_text)
expect_equal "the rainbow fitted within 45" "$([ ${#fitted} -le 45 ] && [ ${#fitted} -gt ${#name} ] && echo yes)" yes
xdotool key --delay 80 ctrl+z
copy_from $(at 200 380)
expect_clipboard "the nickname back as it was after Ctrl+Z" "$name"
click_at $(at 50 89)
copy_from $(at 200 380)
rainbow=$(copied_text)
expect_equal "the whole rainbow, over 45" "$([ ${#rainbow} -gt 45 ] && [ "${rainbow:0:4}" = '$F00' ] && echo yes)" yes
expect_running
