# Helpers for end-to-end runs inside a virtual X server: start a program, find its window, click in it.

# The programs run with a home of their own, so that nothing they might write reaches the user's, and
# with a UTF-8 locale whatever the caller has, so that Cyrillic text can be typed. Caches (fontconfig
# writes one where the system's is stale) go to a folder of their own, so the home shows settings alone.
export LC_ALL=C.UTF-8
ZENTIK_OWN_HOME=""
if [ -z "${ZENTIK_TEST_HOME:-}" ]; then
    ZENTIK_TEST_HOME=$(mktemp -d)
    ZENTIK_OWN_HOME="$ZENTIK_TEST_HOME"
fi
export HOME="$ZENTIK_TEST_HOME"
XDG_CACHE_HOME=$(mktemp -d)
export XDG_CACHE_HOME
unset XDG_CONFIG_HOME XDG_DATA_HOME
PROGRAM_PID=""
# What the program last started wrote, shown when its window never appears.
PROGRAM_OUTPUT="$XDG_CACHE_HOME/program-output.log"
end_session() {
    if [ -n "$PROGRAM_PID" ]; then kill "$PROGRAM_PID" 2>/dev/null || true; fi
    if [ -n "$ZENTIK_OWN_HOME" ]; then rm -rf "$ZENTIK_OWN_HOME"; fi
    rm -rf "$XDG_CACHE_HOME"
}
trap end_session EXIT

# wait_for_window TITLE-PATTERN: prints the id of the shown window whose title matches, waiting up to 30 s
# (a sanitizer build on a busy machine starts slowly).
wait_for_window() {
    local window=""
    for _ in $(seq 300); do
        window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    if [ -z "$window" ]; then
        echo "FAIL: no window titled $1 appeared" >&2
        if [ -s "$PROGRAM_OUTPUT" ]; then
            echo "The program said:" >&2
            cat "$PROGRAM_OUTPUT" >&2
        fi
        exit 1
    fi
    echo "$window"
}

# start_program BINARY TITLE [ARGUMENT...]: starts the program with the arguments and waits until its
# window is shown; sets PROGRAM_PID and WINDOW_X/WINDOW_Y, the screen position of the window's client area.
start_program() {
    local binary="$1" title="$2" window
    shift 2
    unset QT_QPA_PLATFORM
    "$binary" "$@" >"$PROGRAM_OUTPUT" 2>&1 &
    PROGRAM_PID=$!
    window=$(wait_for_window "^${title}\$")
    eval "$(xdotool getwindowgeometry --shell "$window")"
    WINDOW_X=$X
    WINDOW_Y=$Y
    sleep 0.3
}

# click_at X Y: a left click at a point of the client area.
click_at() {
    # No --sync: it waits for a motion that never comes when the pointer is already there.
    xdotool mousemove $((WINDOW_X + $1)) $((WINDOW_Y + $2)) sleep 0.1 click 1
    sleep 0.2
}

# copied_text: what the clipboard holds now.
copied_text() {
    xclip -o -selection clipboard 2>/dev/null
}

# expect_clipboard WHAT EXPECTED: waits up to 5 s for the clipboard to hold the text.
expect_clipboard() {
    local text=""
    for _ in $(seq 50); do
        text=$(copied_text || true)
        [ "$text" = "$2" ] && break
        sleep 0.1
    done
    expect_equal "$1" "$text" "$2"
}

# type_into X Y TEXT: replaces the text of the field at that point with TEXT, typed key by key. xdotool
# types characters missing from the keyboard map by remapping a key first, and on a busy machine the
# program can read the key before the new map, losing it: the text is read back and typed again then.
type_into() {
    local attempt text
    for attempt in 1 2 3; do
        click_at "$1" "$2"
        xdotool key --delay 50 ctrl+a BackSpace
        sleep 0.2
        xdotool type --delay 80 "$3"
        copy_from "$1" "$2"
        for _ in $(seq 20); do
            text=$(copied_text || true)
            [ "$text" = "$3" ] && return 0
            sleep 0.1
        done
        echo "retyping '$3' (read back '$text')" >&2
    done
}

# save_tile_as_mine X Y DIALOG-TITLE NAME FILE: saves the look of the ready-made tile at that point of the
# client area as mine, through its menu's fourth item and the name dialog of that title, and waits until
# the looks file holds it.
save_tile_as_mine() {
    local dialog
    xdotool mousemove $((WINDOW_X + $1)) $((WINDOW_Y + $2)) sleep 0.1 click 3
    sleep 0.5
    xdotool key --delay 150 Down Down Down Down Return
    dialog=$(wait_for_window "^$3\$")
    sleep 0.3
    xdotool windowfocus --sync "$dialog" key --delay 60 ctrl+a
    xdotool type --delay 60 "$4"
    xdotool key --delay 60 Return
    for _ in $(seq 50); do
        grep -q "\"$4\"" "$5" 2>/dev/null && return 0
        sleep 0.1
    done
}

# copy_from X Y: copies the whole text of the field at that point of the client area.
copy_from() {
    click_at "$1" "$2"
    xdotool key --delay 50 ctrl+a ctrl+c
}

# expect_equal WHAT ACTUAL EXPECTED
expect_equal() {
    if [ "$2" != "$3" ]; then
        echo "FAIL: $1: got '$2', expected '$3'" >&2
        exit 1
    fi
    echo "ok: $1"
}

# choose_color HEX: answers the open colour dialog with a colour such as #ff0000.
choose_color() {
    local dialog
    dialog=$(wait_for_window '^(Select Colou?r|Выбор цвета)$')
    xdotool windowfocus --sync "$dialog" key --delay 60 alt+h ctrl+a
    xdotool type --delay 40 "$1"
    xdotool key --delay 60 Return
    sleep 0.3
}

# cancel_color: closes the open colour dialog with Escape.
cancel_color() {
    local dialog
    dialog=$(wait_for_window '^(Select Colou?r|Выбор цвета)$')
    xdotool windowfocus --sync "$dialog" key --delay 60 Escape
    sleep 0.3
}

# expect_running: the program is still alive after everything done to it.
expect_running() {
    if ! kill -0 "$PROGRAM_PID" 2>/dev/null; then
        echo "FAIL: the program ended on its own" >&2
        exit 1
    fi
    echo "ok: still running"
}
