#!/usr/bin/env bash
# The real designer in a virtual X server: the look editor opens from the operation list; its first stop
# turns red through the colour dialog, a click on the bar adds a stop without changing the code, a drag
# of that stop repaints the nickname, and one Ctrl+Z takes the whole drag back.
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
# The bar spans x 16..384 of the window at y 76..89; a stop's marker stands under it, centred at y 96.
bar_x() { # bar_x PERCENT: the window's x of that point of the bar
    echo $((16 + 369 * $1 / 100))
}

name='Look editor nickname'
start_program "$1" zentik2
type_into $(at 108 52) "$name"
click_at $(at 300 52) # the operation list: its last item, the look editor
xdotool key --delay 80 Escape Down Down Down Down Down Down Down
sleep 0.3
# The first stop's marker, double-clicked, asks the colour dialog for its colour.
xdotool mousemove $((WINDOW_X + $(bar_x 0) * scale)) $((WINDOW_Y + 96 * scale)) sleep 0.1 click --repeat 2 --delay 80 1
choose_color '#ff0000'
copy_from $(at 200 380)
red=$(copied_text)
expect_equal "the first stop red" "${red:0:4}" '$F00'

click_at $(at $(bar_x 50) 83) # a stop in the middle of the bar
copy_from $(at 200 380)
expect_clipboard "a new stop leaves the code as it was" "$red"

# The new stop, dragged to the right in several moves: the red reaches further.
xdotool mousemove $((WINDOW_X + $(bar_x 50) * scale)) $((WINDOW_Y + 96 * scale)) sleep 0.2 mousedown 1
for percent in 55 62 70 78 85; do
    xdotool mousemove $((WINDOW_X + $(bar_x $percent) * scale)) $((WINDOW_Y + 96 * scale)) sleep 0.1
done
xdotool mouseup 1
sleep 0.3
copy_from $(at 200 380)
dragged=$(copied_text)
expect_equal "the drag repaints the nickname" "$([ "$dragged" != "$red" ] && echo yes)" yes

xdotool key --delay 80 ctrl+z
copy_from $(at 200 380)
expect_clipboard "one Ctrl+Z takes the whole drag back" "$red"
expect_running
