#!/usr/bin/env bash
# The real designer in a virtual X server: type a nickname, tick a style, fill it with a colour picked in
# the real colour dialog, colour a symbol by a number outside the nickname, load the code back after
# changing the nickname, undo and redo random colours, and copy the code back each time. The user's Qt
# settings, here a home of the test's own, are left exactly as they were.
set -euo pipefail
if [ -z "${ZENTIK_IN_XVFB:-}" ]; then
    ZENTIK_IN_XVFB=1 exec "$(dirname "$0")/../../scripts/virtual_display.sh" "$0" "$@"
fi
source "$(dirname "$0")/x_session.sh"

# Custom colours another Qt program keeps.
mkdir -p "$HOME/.config"
printf '[Qt]\ncustomColors\\0=4278190335\ncustomColors\\1=4294901760\n' >"$HOME/.config/QtProject.conf"
settings_before=$(sha256sum "$HOME/.config/QtProject.conf")

start_program "$1" zentik2

type_into 108 52 'Ник $1'             # the name field
copy_from 200 380                    # the code field
expect_clipboard "code of a typed nickname" 'Ник $$1'

click_at 300 52                      # the operation selector: close its list, step to "Стиль написания"
xdotool key --delay 80 Escape Down Down Down Down
click_at 40 88                       # "Жирный"
copy_from 200 380
expect_clipboard "code with the bold style" '$wНик $$1'

click_at 300 52                      # "Заливка цветом", then red on the first swatch in the real dialog
xdotool key --delay 80 Escape Up Up Up
click_at 132 108
choose_color '#ff0000'
copy_from 200 380
expect_clipboard "code after a solid fill" '$w$F00Ник $$1'

click_at 300 52                      # "Операция с символом": symbol 99 is none of the nickname's
xdotool key --delay 80 Escape Down Down
click_at 56 109                      # the number field
xdotool key --delay 50 ctrl+a
xdotool type --delay 80 '99'
click_at 140 108                     # its swatch: the dialog takes the focus while it is open
choose_color '#00ff00'
copy_from 56 109
expect_clipboard "number kept through the dialog" '99'
copy_from 200 380
expect_clipboard "code after colouring no symbol" '$w$F00Ник $$1'
click_at 140 108
cancel_color
copy_from 200 380
expect_clipboard "code after a cancelled dialog" '$w$F00Ник $$1'

# The code just copied, loaded back after the nickname was changed, brings the nickname back.
click_at 108 52                      # plain letters: the clipboard keeps the code
xdotool key --delay 50 ctrl+a
xdotool type --delay 80 'xyz'
xdotool key --delay 80 ctrl+shift+v
copy_from 108 52
expect_clipboard "nickname after loading its code" 'Ник $1'
copy_from 200 380
expect_clipboard "code after loading it" '$w$F00Ник $$1'

# RandomColor wipes the hand-made colours; Ctrl+Z brings them back, Ctrl+Shift+Z the random ones again.
click_at 300 52                      # "Отмена действий"
xdotool key --delay 80 Escape Up Up Up
click_at 76 112                      # RandomColor
copy_from 200 380
random_code=$(copied_text)
[ "$random_code" != '$w$F00Ник $$1' ] || { echo "FAIL: RandomColor changed nothing" >&2; exit 1; }
xdotool key --delay 80 ctrl+z
copy_from 200 380
expect_clipboard "code after undoing the random colours" '$w$F00Ник $$1'
xdotool key --delay 80 ctrl+shift+z
copy_from 200 380
expect_clipboard "code after redoing them" "$random_code"
expect_running

kill "$PROGRAM_PID"
wait "$PROGRAM_PID" 2>/dev/null || true
expect_equal "the shared Qt settings" "$(sha256sum "$HOME/.config/QtProject.conf")" "$settings_before"
expect_equal "what the run left in its home" "$(cd "$HOME" && find . -mindepth 1 | sort | tr '\n' ' ')" \
    "./.config ./.config/QtProject.conf "
