#!/usr/bin/env bash
# The Windows build under Wine in a virtual X server, in a prefix that says Windows 11: its model and
# window tests through ctest, then both programs from the unpacked zip, used as a person would.
# Screenshots go to <build>/screenshots.
#   wine_check.sh BUILD-DIR ZIP "DLL-DIRS"   (one folder a line; scripts/windows.sh runs it)
set -euo pipefail
if [ -z "${ZENTIK_IN_XVFB:-}" ]; then
    ZENTIK_IN_XVFB=1 exec "$(dirname "$0")/../../scripts/virtual_display.sh" "$0" "$@"
fi
build="$1" zip="$2" dll_dirs="$3"
source "$(dirname "$0")/../e2e/x_session.sh"

# A Wine prefix of the run's own inside the test home, without the .NET and HTML runtimes it would offer
# to download.
export WINEPREFIX="$HOME/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
end_wine() {
    wineserver -k 2>/dev/null || true
    end_session
}
trap end_wine EXIT
# The prefix says it is Windows 11, where Qt 6.8 would pick its Windows 11 style by itself: the programs
# must keep the style they were designed in.
echo "Preparing a Wine prefix that says Windows 11"
wineboot --init >/dev/null 2>&1
wine reg add 'HKEY_CURRENT_USER\Software\Wine' /v Version /t REG_SZ /d win11 /f >/dev/null 2>&1
wineserver -w
expect_equal "the Windows version in the prefix" "$(wine cmd /c ver 2>/dev/null | tr -d '\r' | grep -o '10\.0\.[0-9]*')" 10.0.22000

# The tests find Qt's and the MinGW runtime's DLLs through WINEPATH; Qt finds its plugins beside its DLLs.
windows_path=""
while IFS= read -r dir; do
    [ -z "$dir" ] || windows_path+="Z:${dir//\//\\};"
done <<<"$dll_dirs"
echo "Model and window tests"
WINEPATH="$windows_path" ctest --test-dir "$build" -L 'model|window' --output-on-failure --timeout 600

# The programs as a user has them: unpacked, nothing on WINEPATH.
unpacked="$HOME/unpacked"
mkdir -p "$unpacked" "$build/screenshots"
unzip -q "$zip" -d "$unpacked"
folder="$(find "$unpacked" -mindepth 1 -maxdepth 1 -type d)"

# launcher EXE [ARGUMENT...]: a command that starts the program under Wine with the arguments
# (start_program takes one).
launcher() {
    local script="$HOME/$1.sh"
    printf '#!/bin/sh\ncd %q && exec wine %q' "$folder" "$folder/$1" >"$script"
    shift
    printf ' %q' "$@" >>"$script"
    printf '\n' >>"$script"
    chmod +x "$script"
    echo "$script"
}

# expect_client_size TITLE WIDTH HEIGHT
expect_client_size() {
    local window
    window=$(wait_for_window "^$1\$")
    eval "$(xdotool getwindowgeometry --shell "$window")"
    expect_equal "client size of $1" "${WIDTH}x$HEIGHT" "$2x$3"
}

# screenshot NAME WIDTH HEIGHT: the client area of the program's window.
screenshot() {
    sleep 1
    import -window root -crop "$2x$3+$WINDOW_X+$WINDOW_Y" +repage "$build/screenshots/$1.png"
    echo "screenshot: $build/screenshots/$1.png"
}

stop_program() {
    kill "$PROGRAM_PID" 2>/dev/null || true
    wineserver -k 2>/dev/null || true
    wineserver -w
    PROGRAM_PID=""
}

echo "The designer from the zip"
start_program "$(launcher zentik2.exe)" zentik2
expect_client_size zentik2 400 400
type_into 108 52 'Ab$1'  # the name field
copy_from 200 380        # the code field
expect_clipboard "code of a typed nickname" 'Ab$$1'
screenshot designer 400 400
# The looks, the operation list's last item: the rainbow fitted into 45 with Shift and a click on its
# tile, then whole with a plain click.
name='Rainbow nickname of thirty'
type_into 108 52 "$name"
click_at 300 52
xdotool key --delay 80 Escape Down Down Down Down Down Down
xdotool keydown shift
click_at 50 89
xdotool keyup shift
copy_from 200 380
fitted=$(copied_text)
expect_equal "the rainbow fitted within 45" "$([ ${#fitted} -le 45 ] && [ ${#fitted} -gt ${#name} ] && echo yes)" yes
screenshot designer_look_fitted 400 400
click_at 50 89
copy_from 200 380
rainbow=$(copied_text)
expect_equal "the whole rainbow, over 45" "$([ ${#rainbow} -gt 45 ] && [ "${rainbow:0:4}" = '$F00' ] && echo yes)" yes
screenshot designer_look 400 400
expect_running
stop_program

echo "The designer from the zip, given a link and a code on its command line"
start_program "$(launcher zentik2.exe 'https://example.org/zentik/designer.html#%24F00Red')" zentik2
copy_from 200 380
expect_clipboard "the code of the link on the command line" '$F00Red'
stop_program
start_program "$(launcher zentik2.exe '$00FBlue$iSky')" zentik2
copy_from 200 380
expect_clipboard "the code on the command line, less what the designer cannot hold" '$00FBlueSky'
screenshot designer_code 400 400
stop_program

echo "My looks, from the zip in a folder nothing can be written in"
chmod -R a-w "$folder"
looks_file="$(find "$WINEPREFIX/drive_c/users" -maxdepth 1 -mindepth 1 -type d ! -name Public | head -1)/AppData/Local/zentik/looks.json"
start_program "$(launcher zentik2.exe)" zentik2
type_into 108 52 "$name"
click_at 300 52
xdotool key --delay 80 Escape Down Down Down Down Down Down
# The sunset's menu saves it as mine, under the name the dialog asks for (the prefix speaks English).
save_tile_as_mine 118 89 'Save as my look' 'Warm evening' "$looks_file"
expect_equal "the look saved in the user's AppData" "$(grep -c '"Warm evening"' "$looks_file" || true)" 1
click_at 118 89
copy_from 200 380
sunset=$(copied_text)
stop_program
start_program "$(launcher zentik2.exe)" zentik2
type_into 108 52 "$name"
click_at 300 52
xdotool key --delay 80 Escape Down Down Down Down Down Down
# A notch of the wheel shows the row of my looks, under the first five.
xdotool mousemove $((WINDOW_X + 200)) $((WINDOW_Y + 100)) sleep 0.1 click 5
sleep 0.5
click_at 43 114
copy_from 200 380
expect_equal "my look's tile, after a restart, gives the sunset it was saved from" "$(copied_text)" "$sunset"
screenshot designer_my_looks 400 400
expect_running
stop_program
chmod -R u+w "$folder"

echo "The picker from the zip"
start_program "$(launcher zentik.exe)" zentik
expect_client_size zentik 225 82
click_at 60 54           # the link opens the code card
expect_client_size zentik 225 300
screenshot picker 225 300
expect_running
stop_program
