# Helpers for end-to-end runs inside a virtual X server: start a program, find its window, click in it.

# start_program BINARY TITLE: starts the program and waits until its window is shown; sets PROGRAM_PID and
# WINDOW_X/WINDOW_Y, the screen position of the window's client area.
start_program() {
    local binary="$1" title="$2" window=""
    unset QT_QPA_PLATFORM
    "$binary" >/dev/null 2>&1 &
    PROGRAM_PID=$!
    trap 'kill "$PROGRAM_PID" 2>/dev/null || true' EXIT
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    if [ -z "$window" ]; then
        echo "FAIL: no window titled $title appeared" >&2
        exit 1
    fi
    eval "$(xdotool getwindowgeometry --shell "$window")"
    WINDOW_X=$X
    WINDOW_Y=$Y
    sleep 0.3
}

# click_at X Y: a left click at a point of the client area.
click_at() {
    xdotool mousemove --sync $((WINDOW_X + $1)) $((WINDOW_Y + $2)) click 1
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
    local dialog=""
    for _ in $(seq 50); do
        dialog=$(xdotool search --onlyvisible --name '^Select Colou?r$' 2>/dev/null | head -n 1 || true)
        [ -n "$dialog" ] && break
        sleep 0.1
    done
    if [ -z "$dialog" ]; then
        echo "FAIL: no colour dialog opened" >&2
        exit 1
    fi
    xdotool windowfocus --sync "$dialog" key --delay 60 alt+h ctrl+a
    xdotool type --delay 40 "$1"
    xdotool key --delay 60 Return
    sleep 0.3
}
