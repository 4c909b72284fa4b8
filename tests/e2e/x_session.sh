# Helpers for end-to-end runs inside a virtual X server: start a program, find its window, click in it.

# wait_for_window TITLE-PATTERN: prints the id of the shown window whose title matches, waiting up to 10 s.
wait_for_window() {
    local window=""
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    if [ -z "$window" ]; then
        echo "FAIL: no window titled $1 appeared" >&2
        exit 1
    fi
    echo "$window"
}

# start_program BINARY TITLE: starts the program and waits until its window is shown; sets PROGRAM_PID and
# WINDOW_X/WINDOW_Y, the screen position of the window's client area.
start_program() {
    local binary="$1" title="$2" window
    unset QT_QPA_PLATFORM
    "$binary" >/dev/null 2>&1 &
    PROGRAM_PID=$!
    trap 'kill "$PROGRAM_PID" 2>/dev/null || true' EXIT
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
    dialog=$(wait_for_window '^Select Colou?r$')
    xdotool windowfocus --sync "$dialog" key --delay 60 alt+h ctrl+a
    xdotool type --delay 40 "$1"
    xdotool key --delay 60 Return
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
