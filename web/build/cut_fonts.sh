#!/usr/bin/env bash
# Cuts the fonts the pages carry, as WOFF2, for systems that lack the faces the windows were designed
# with: the preview's faces hold the alphabets players type (Latin, Greek and Cyrillic with their signs),
# and the panels' face only the characters of the interface's texts in every language.
#   web/build/cut_fonts.sh TRANSLATIONS-DIR OUTPUT-DIR
set -euo pipefail
translations="$1" out="$2"
mkdir -p "$out"

# The blocks of the preview's faces; the same list stands as their unicode-range in web/pages/fonts.css.
blocks="U+0020-024F,U+0300-03FF,U+0400-052F,U+1E00-1EFF,U+2000-214F,U+2190-2193,U+2212,U+25CC,U+FFFD"
texts="$(mktemp)"
trap 'rm -f "$texts"' EXIT
cat "$translations"/*.ts >"$texts"

cut() { # cut FONT NAME [--unicodes=… | --text-file=…]
    local font="$1" name="$2"
    shift 2
    pyftsubset "$font" "$@" --layout-features='kern,liga,mark,mkmk,ccmp,locl' --flavor=woff2 \
        --no-hinting --desubroutinize --drop-tables+=FFTM --output-file="$out/$name.woff2"
}

liberation=/usr/share/fonts/truetype/liberation
dejavu=/usr/share/fonts/truetype/dejavu
for style in Regular Bold Italic BoldItalic; do
    cut "$liberation/LiberationSans-$style.ttf" "LiberationSans-$style" --unicodes="$blocks"
done
for style in Regular Italic; do
    cut "$liberation/LiberationSansNarrow-$style.ttf" "LiberationSansNarrow-$style" --unicodes="$blocks"
done
for style in Bold BoldOblique; do
    cut "$dejavu/DejaVuSans-$style.ttf" "DejaVuSans-$style" --unicodes="$blocks"
done
cut "$dejavu/DejaVuSans.ttf" PanelSans-Regular --unicodes=U+0020-007E,U+00A0-00FF,U+2026 --text-file="$texts"
cut "$dejavu/DejaVuSans-Bold.ttf" PanelSans-Bold --unicodes=U+0020-007E,U+00A0-00FF,U+2026 --text-file="$texts"
cut "$dejavu/DejaVuSans-Oblique.ttf" PanelSans-Italic --unicodes=U+0020-007E,U+00A0-00FF,U+2026 --text-file="$texts"
