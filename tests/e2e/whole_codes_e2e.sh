#!/usr/bin/env bash
# The real designer in a virtual X server, for a user whose preferred languages are Belarusian, which the
# programs do not speak, then Russian: it speaks Russian; the name field's menu undoes the last word only; a leading bracket stays
# out of the link's target; a gradient keeps emoji whole in the code; codes load as the game reads them.
set -euo pipefail
if [ -z "${ZENTIK_IN_XVFB:-}" ]; then
    ZENTIK_IN_XVFB=1 exec "$(dirname "$0")/../../scripts/virtual_display.sh" "$0" "$@"
fi
source "$(dirname "$0")/x_session.sh"
export LANGUAGE=be:ru

# put_on_clipboard TEXT: what a player copied from a chat or a forum.
put_on_clipboard() {
    printf '%s' "$1" | xclip -selection clipboard
    sleep 0.2
}

# pick_operation STEPS: opens the operation list and moves that many items down (up when negative).
pick_operation() {
    local key=Down count=$1
    if [ "$count" -lt 0 ]; then key=Up count=$((-count)); fi
    click_at 300 52
    xdotool key --delay 80 Escape
    for _ in $(seq "$count"); do xdotool key --delay 80 "$key"; done
}

start_program "$1" zentik2

copy_from 108 52
expect_clipboard "the Russian start nickname" 'Ввȩдитȩ ηик'

# A word, a pause, a second word: the menu's Undo takes back the second word alone.
type_into 108 52 'Zentik'
sleep 1.5
click_at 108 52
xdotool key --delay 80 End
xdotool type --delay 80 'X'
xdotool mousemove $((WINDOW_X + 108)) $((WINDOW_Y + 52)) sleep 0.1 click 3
sleep 0.5
xdotool key --delay 150 Down Return # the menu's first entry, Undo
copy_from 108 52
expect_clipboard "nickname after the menu's Undo" 'Zentik'

type_into 108 52 '[x]Name'
pick_operation 4                     # "Стиль написания"
click_at 276 88                      # "Ссылка"
copy_from 200 380
expect_clipboard "a link before a bracket" '$l$g[x]Name'
click_at 276 88

put_on_clipboard '😀😀ab'
click_at 108 52
xdotool key --delay 80 ctrl+a ctrl+v
pick_operation -2                    # "Заливка градиентом": red on the first stop, blue on the second
click_at 132 108
choose_color '#ff0000'
click_at 164 108
choose_color '#0000ff'
copy_from 200 380
expect_clipboard "a gradient over emoji" '$F00😀$906😀$30Ca$00Fb'

# Codes from elsewhere: each loads as the game reads it, and the designer writes it back.
while IFS='|' read -r what code name nickname_code; do
    put_on_clipboard "$code"
    click_at 108 52
    xdotool key --delay 80 ctrl+shift+v
    copy_from 108 52
    expect_clipboard "$what: nickname" "$name"
    copy_from 200 380
    expect_clipboard "$what: code" "$nickname_code"
done <<'ROWS'
a dollar before an emoji|a$😀b|ab|ab
a link target without its bracket|$l[ab|[ab|$l$g[ab
a reset after the first symbol|$F00ab$zcd|abcd|$F00ab$gcd
normal width after wide|$o$mab|ab|$oab
normal width after bold|$w$mab|ab|ab
capitals after $t|$tāÿςά|ĀŸΣΆ|ĀŸΣΆ
ROWS
expect_running
