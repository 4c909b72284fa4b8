#!/usr/bin/env bash
# The real designer in a virtual X server: a 15-symbol nickname with a three-stop gradient is 75 units of
# code; one press of Ctrl+Shift+F fits it in 45 with colours along the gradient, and Ctrl+Z takes it back.
set -euo pipefail
if [ -z "${ZENTIK_IN_XVFB:-}" ]; then
    ZENTIK_IN_XVFB=1 exec "$(dirname "$0")/../../scripts/virtual_display.sh" "$0" "$@"
fi
source "$(dirname "$0")/x_session.sh"
export LANGUAGE=ru

start_program "$1" zentik2
type_into 108 52 'ZentikNickname!'
click_at 300 52                      # "Заливка градиентом", three stops: red, yellow, blue
xdotool key --delay 80 Escape Down Down
click_at 20 109
xdotool key --delay 80 Escape Down
click_at 132 108
choose_color '#ff0000'
click_at 164 108
choose_color '#ffff00'
click_at 196 108
choose_color '#0000ff'
copy_from 200 380
gradient='$F00Z$F20e$F40n$F60t$F90i$FB0k$FD0N$FF0i$DD2c$BB4k$996n$669a$44Bm$22De$00F!'
expect_clipboard "the gradient's code" "$gradient"

xdotool key --delay 80 ctrl+shift+f
copy_from 200 380
expect_clipboard "the code fitted in 45" '$F30Zen$F81ti$gk$EE3Nic$9A6kn$768a$44Bm$11Ee!'
xdotool key --delay 80 ctrl+z
copy_from 200 380
expect_clipboard "the gradient back after Ctrl+Z" "$gradient"
expect_running
