#!/usr/bin/env bash
# The real designer in a virtual X server keeps my looks from one run to the next: a run that saves none
# writes nothing in its home; a ready-made look saved as mine through the real name dialog is in the looks
# file, and the next run shows its tile after the ten, which the wheel scrolls to and a click applies.
# SCALE (1 or 2) runs the window at that density.
set -euo pipefail
if [ -z "${ZENTIK_IN_XVFB:-}" ]; then
    ZENTIK_IN_XVFB=1 exec "$(dirname "$0")/../../scripts/virtual_display.sh" "$0" "$@"
fi
source "$(dirname "$0")/x_session.sh"
export LANGUAGE=ru
scale="${SCALE:-1}"
export QT_SCALE_FACTOR="$scale"
at() { # at X Y: a point of the designed window, at its density
    echo $(($1 * scale)) $(($2 * scale))
}
show_looks() { # the operation list's seventh item
    click_at $(at 300 52)
    xdotool key --delay 80 Escape Down Down Down Down Down Down
}
stop_program() {
    kill "$PROGRAM_PID"
    wait "$PROGRAM_PID" 2>/dev/null || true
    PROGRAM_PID=""
}
home_holds() {
    (cd "$HOME" && find . -mindepth 1 | sort | tr '\n' ' ')
}
looks_file="$HOME/.config/zentik/looks.json"

start_program "$1" zentik2
show_looks
click_at $(at 50 89) # the rainbow, applied: no look saved
stop_program
expect_equal "what a run that saved no look left in its home" "$(home_holds)" ""

name='Evening nickname'
start_program "$1" zentik2
type_into $(at 108 52) "$name"
show_looks
# The sunset's menu saves it as mine, under the name the dialog asks for.
save_tile_as_mine $(at 118 89) 'Сохранить как свой стиль' 'Warm evening' "$looks_file"
expect_equal "the look saved in the looks file" "$(grep -c '"Warm evening"' "$looks_file" || true)" 1
stop_program

start_program "$1" zentik2
type_into $(at 108 52) "$name"
show_looks
# A notch of the wheel over the tiles shows the next row: my look's tile stands under the first five.
xdotool mousemove $((WINDOW_X + $(at 200 100 | cut -d' ' -f1))) $((WINDOW_Y + $(at 200 100 | cut -d' ' -f2))) \
    sleep 0.1 click 5
sleep 0.3
click_at $(at 43 114)
copy_from $(at 200 380)
mine=$(copied_text)
click_at $(at 108 52)
xdotool key --delay 80 ctrl+z
copy_from $(at 200 380)
expect_clipboard "the nickname back as it was after Ctrl+Z" "$name"
# Back up a row, on the panel still shown.
xdotool mousemove $((WINDOW_X + $(at 200 100 | cut -d' ' -f1))) $((WINDOW_Y + $(at 200 100 | cut -d' ' -f2))) \
    sleep 0.1 click 4
sleep 0.3
click_at $(at 118 89) # the sunset itself
copy_from $(at 200 380)
expect_equal "my look's tile gives the sunset it was saved from" "$mine" "$(copied_text)"
expect_equal "a look, not the name alone" "$([ "$mine" != "$name" ] && echo yes)" yes
expect_running
stop_program

# A look's link on the command line, as the page makes it: the look shows on the start nickname, and
# nothing is saved by it.
before=$(cat "$looks_file")
start_program "$1" zentik2 'https://example.org/zentik/designer.html#look=1.classic.ff0000_0-ff0000_10000.All%20red'
copy_from $(at 200 380)
expect_clipboard "the start nickname in the linked look" '$F00Ввȩдитȩ ηик'
stop_program
expect_equal "the looks file after a look's link was opened" "$(cat "$looks_file")" "$before"
