#!/usr/bin/env bash
# Packs the portable zip from the Windows build: both programs with every DLL and plugin they load, a
# qt.conf that keeps Qt from looking for plugins and translations outside the folder, Qt's own texts (the
# fields' menus, the colour and file dialogs), the licences and a read-me. Runs in the Debian root that
# scripts/windows.sh builds in, whose Qt translations and MinGW runtime are the build's; prints the zip's
# path.
#   pack_zip.sh BUILD-DIR QT-PREFIX QT-SOURCE QT-DEBIAN-VERSION "DLL-DIRS"   (one folder a line)
set -euo pipefail
shopt -s inherit_errexit
build="$1" qt_prefix="$2" qt_source="$3" qt_debian_version="$4" dll_dirs="$5"
source="$(cd "$(dirname "$0")/../.." && pwd)"
mingw=x86_64-w64-mingw32

# Where a DLL the programs import is found in the build's folders; system DLLs are not.
find_own_dll() {
    local name="$1" dir
    while IFS= read -r dir; do
        if [ -f "$dir/$name" ]; then
            echo "$dir/$name"
            return
        fi
    done <<<"$dll_dirs"
}

version="$(sed -n 's/^project(Zentik VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")"
name="zentik-$version-windows-x64"
folder="$build/zip/$name"
rm -rf "$build/zip"
mkdir -p "$folder/platforms" "$folder/styles" "$folder/imageformats" "$folder/translations"
cp "$build/designer/zentik2.exe" "$build/picker/zentik.exe" "$folder/"
cp "$qt_prefix/plugins/platforms/qwindows.dll" "$folder/platforms/"
# The Windows styles (the programs ask for the Vista one, which Qt 6.8 keeps with its Windows 11 style).
cp "$qt_prefix/plugins/styles/qmodernwindowsstyle.dll" "$folder/styles/"
cp "$qt_prefix/plugins/imageformats/qjpeg.dll" "$folder/imageformats/" # the window pictures
# Qt's own texts in every language the programs speak, as their translations name them
# (translations/zentik2_<language>.ts).
for ts in "$source"/translations/zentik2_*.ts; do
    language="$(basename "$ts" .ts)"
    cp "/usr/share/qt6/translations/qtbase_${language#zentik2_}.qm" "$folder/translations/"
done
printf '%s\r\n' "[Paths]" "Prefix = ." "Plugins = ." "Translations = translations" >"$folder/qt.conf"
sed 's/$/\r/' "$source/LICENSE" >"$folder/LICENSE.txt"
# Qt (LGPL 3, which builds on the GPL 3) and the MinGW runtime DLLs come with their licences.
mkdir -p "$folder/licenses"
cp "$qt_source/LICENSES/LGPL-3.0-only.txt" "$folder/licenses/Qt-LGPL-3.0.txt"
cp "$qt_source/LICENSES/GPL-3.0-only.txt" "$folder/licenses/GPL-3.0.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$folder/licenses/GCC-runtime.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$folder/licenses/MinGW-w64-runtime.txt"
sed -e "s/@VERSION@/$version/" -e "s/@QT_VERSION@/${qt_debian_version%%+*}/" \
    -e "s/@QT_DEBIAN_VERSION@/$qt_debian_version/" -e 's/$/\r/' \
    "$source/packaging/windows/README.txt.in" >"$folder/README.txt"

# Every DLL the programs and plugins import, and the DLLs those import, that is not part of Windows.
pending=("$folder"/*.exe "$folder"/*/*.dll)
while [ ${#pending[@]} -gt 0 ]; do
    file="${pending[0]}"
    pending=("${pending[@]:1}")
    for dll in $("$mingw-objdump" -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
        [ -f "$folder/$dll" ] && continue
        own="$(find_own_dll "$dll")"
        [ -n "$own" ] || continue
        cp "$own" "$folder/"
        pending+=("$folder/$dll")
    done
done

# Both are GUI programs (no console window) carrying their version information and manifest.
for exe in "$folder"/*.exe; do
    headers="$("$mingw-objdump" -p "$exe")"
    if ! grep -q 'Subsystem.*(Windows GUI)' <<<"$headers" ||
        ! strings -el "$exe" | grep -cx "$version" >/dev/null || ! grep -q 'Common-Controls' "$exe"; then
        echo "$exe: not a GUI program with its version and manifest" >&2
        exit 1
    fi
done
"$mingw-strip" --strip-unneeded "$folder"/*.exe "$folder"/*.dll "$folder"/*/*.dll
zip="$build/$name.zip"
rm -f "$zip"
(cd "$build/zip" && zip -qr9 -X "$zip" "$name")
echo "$zip"
