#!/usr/bin/env bash
# Cuts the fonts a page carries down to what the programs can show: every text of their interface in
# every language, the special symbols, the start nicknames, and the alphabets players type their names
# in (Latin, Greek and Cyrillic with their punctuation and signs). A page sees none of the system's fonts.
#   scripts/web/subset_fonts.sh SOURCE-DIR OUTPUT-DIR
set -euo pipefail
source_dir="$1" out="$2"
mkdir -p "$out"

# The blocks of the special symbols (Latin-1 to Latin Extended-B, Greek, Cyrillic, Hebrew, Devanagari,
# Thai, punctuation, CJK symbols, Hiragana, Katakana) and of the alphabets players type.
common_blocks="U+0020-024F,U+0300-036F,U+0370-03FF,U+0400-052F,U+1E00-1EFF,U+2000-206F,U+20A0-20CF"
common_blocks+=",U+2100-214F,U+2190-2193,U+2212,U+25CC,U+FFFD"

# The interface's texts in every language, for whatever they hold beyond those blocks.
texts="$out/texts.txt"
cat "$source_dir"/translations/*.ts >"$texts"

subset() { # subset FONT NAME UNICODES [FONT-NUMBER]
    local font="$1" name="$2" unicodes="$3" number="${4:-0}"
    pyftsubset "$font" --font-number="$number" --unicodes="$unicodes" --text-file="$texts" \
        --layout-features='*' --name-IDs='*' --notdef-outline --no-hinting --output-file="$out/$name" \
        2>/dev/null
}

liberation=/usr/share/fonts/truetype/liberation
dejavu=/usr/share/fonts/truetype/dejavu
noto=/usr/share/fonts/truetype/noto
for style in Regular Bold Italic BoldItalic; do
    subset "$liberation/LiberationSans-$style.ttf" "LiberationSans-$style.ttf" "$common_blocks"
    subset "$liberation/LiberationSansNarrow-$style.ttf" "LiberationSansNarrow-$style.ttf" "$common_blocks"
done
# DejaVu Sans is also the face Qt's page platform falls back to.
for style in "" -Bold -Oblique -BoldOblique; do
    subset "$dejavu/DejaVuSans$style.ttf" "DejaVuSans$style.ttf" "$common_blocks"
done
for style in Regular Bold; do
    subset "$noto/NotoSansDevanagari-$style.ttf" "NotoSansDevanagari-$style.ttf" "U+0900-097F,U+200C-200D,U+25CC"
    subset "$noto/NotoSansHebrew-$style.ttf" "NotoSansHebrew-$style.ttf" "U+0590-05FF,U+25CC"
    subset "$noto/NotoSansThai-$style.ttf" "NotoSansThai-$style.ttf" "U+0E00-0E7F,U+25CC"
done
# The Japanese face of the CJK collection, for the CJK symbols, Hiragana and Katakana only.
subset /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc "NotoSansCJKjp-Regular.otf" \
    "U+3000-303F,U+3040-309F,U+30A0-30FF,U+FF01-FF60" 0
rm -f "$texts"
