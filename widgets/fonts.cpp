/*
 * Builds fonts sized in pixels and registers fallback families for Windows face names. PreviewFont
 * picks a family name and hands it to PixelFont; Qt looks up the substitutions when it resolves
 * that name, so the names used in both places must agree.
 */
#include "fonts.h"

#include <QStringList>

namespace widgets {

void InstallFontSubstitutions() {
    // Broad-coverage families first; Qt falls back per script for anything they lack.
    QFont::insertSubstitutions("Arial Unicode MS", {"Noto Sans", "DejaVu Sans", "Arial"});
    QFont::insertSubstitutions("Arial Narrow",
                               {"Liberation Sans Narrow", "Nimbus Sans Narrow", "DejaVu Sans Condensed"});
    QFont::insertSubstitutions("Lucida Sans Unicode", {"DejaVu Sans", "Noto Sans"});
    QFont::insertSubstitutions("Verdana", {"DejaVu Sans", "Noto Sans"});
    QFont::insertSubstitutions("MS Sans Serif", {"DejaVu Sans", "Noto Sans"});
}

// The pixel size must be above zero, as Qt refuses any other with a warning.
QFont PixelFont(const QString& family, int pixelSize, bool bold, bool italic, bool underline) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

QFont PreviewFont(const core::FontSpec& font) {
    QString family;
    // There is no default, so a new face needs its own case here.
    switch (font.face) {
    case core::FontFace::ArialUnicodeMS:
        family = "Arial Unicode MS";
        break;
    case core::FontFace::ArialNarrow:
        family = "Arial Narrow";
        break;
    case core::FontFace::LucidaSansUnicode:
        family = "Lucida Sans Unicode";
        break;
    }
    return PixelFont(family, core::PreviewFontPixelSize, font.bold, font.italic, font.underline);
}

} // namespace widgets
