#!/usr/bin/env bash
# The real designer in a virtual X server: type a nickname, tick a style, fill it with a colour picked in
# the real colour dialog, and copy the code back each time.
set -euo pipefail
if [ -z "${ZENTIK_IN_XVFB:-}" ]; then
    ZENTIK_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
source "$(dirname "$0")/x_session.sh"

start_program "$1" zentik2

click_at 108 52                      # the name field
xdotool key --delay 50 ctrl+a BackSpace
xdotool type --delay 80 'Ник $1'
click_at 200 380                     # the code field
xdotool key --delay 50 ctrl+a ctrl+c
sleep 0.3
expect_equal "code of a typed nickname" "$(copied_text)" 'Ник $$1'

click_at 300 52                      # the operation selector: close its list, step to "Стиль написания"
xdotool key --delay 80 Escape Down Down Down Down
click_at 40 88                       # "Жирный"
click_at 200 380
xdotool key --delay 50 ctrl+a ctrl+c
sleep 0.3
expect_equal "code with the bold style" "$(copied_text)" '$wНик $$1'

click_at 300 52                      # "Заливка цветом", then red on the first swatch in the real dialog
xdotool key --delay 80 Escape Up Up Up
click_at 132 108
choose_color '#ff0000'
click_at 200 380
xdotool key --delay 50 ctrl+a ctrl+c
sleep 0.3
expect_equal "code after a solid fill" "$(copied_text)" '$w$F00Ник $$1'
expect_running
