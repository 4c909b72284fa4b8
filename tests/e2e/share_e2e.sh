#!/usr/bin/env bash
# The real designer in a virtual X server: the code field's copy button puts the code on the clipboard,
# Ctrl+S saves the profile panel as a PNG through the real file dialog, and the home keeps no setting;
# started with a link to a design on its command line, it shows that design.
set -euo pipefail
if [ -z "${ZENTIK_IN_XVFB:-}" ]; then
    ZENTIK_IN_XVFB=1 exec "$(dirname "$0")/../../scripts/virtual_display.sh" "$0" "$@"
fi
source "$(dirname "$0")/x_session.sh"
export LANGUAGE=ru
pictures=$(mktemp -d)
trap 'end_session; rm -rf "$pictures"' EXIT

start_program "$1" zentik2
type_into 108 52 'Zentik$'
printf 'before' | xclip -selection clipboard
click_at 385 380                     # the copy button at the right end of the code field
expect_clipboard "the code copied by its button" 'Zentik$$'

click_at 108 52
xdotool key --delay 80 ctrl+s
dialog=$(wait_for_window '^(Сохранить картинку|Save picture)$')
xdotool windowfocus --sync "$dialog" key --delay 60 ctrl+a
xdotool type --delay 20 "$pictures/zentik.png"
xdotool key --delay 60 Return
for _ in $(seq 50); do [ -s "$pictures/zentik.png" ] && break; sleep 0.1; done
expect_equal "the saved picture" "$(file -b "$pictures/zentik.png" | cut -d, -f1,2)" "PNG image data, 360 x 172"
expect_running

kill "$PROGRAM_PID"
wait "$PROGRAM_PID" 2>/dev/null || true
expect_equal "what the run left in its home" "$(cd "$HOME" && find . -mindepth 1 | sort | tr '\n' ' ')" ""

start_program "$1" zentik2 'https://example.org/zentik/designer.html#%24F00Red'
click_at 108 52
xdotool key --delay 80 ctrl+shift+c
expect_clipboard "the code of the link on the command line" '$F00Red'
copy_from 108 52
expect_clipboard "its nickname in the name field" 'Red'

