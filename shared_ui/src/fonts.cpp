#include "shared_ui/fonts.h"

#include <QStringList>

#include <array>

namespace shared_ui {
namespace {

struct DesignedFace {
    const QString& face;
    QStringList substitutes;
};

// For each designed face: first the free face whose glyph widths match it (so text is laid out and
// squeezed as designed), then the closest face Windows itself ships, then faces of broad coverage.
// Characters a face lacks come from the system's per-script fallback.
const std::array<DesignedFace, 5>& designedFaces() {
    static const std::array<DesignedFace, 5> table{{
        {faces::ArialUnicodeMS,
         {"Liberation Sans", "Arimo", "Arial", "Noto Sans", "DejaVu Sans", "Noto Sans CJK JP"}},
        {faces::ArialNarrow,
         {"Liberation Sans Narrow", "Nimbus Sans Narrow", "Arial", "DejaVu Sans Condensed"}},
        {faces::LucidaSansUnicode, {"DejaVu Sans", "Verdana", "Noto Sans"}},
        {faces::Verdana, {"DejaVu Sans", "Tahoma", "Noto Sans"}},
        {faces::MSSansSerif, {"Liberation Sans", "Microsoft Sans Serif", "Arial", "DejaVu Sans"}},
    }};
    return table;
}

} // namespace

QStringList faceSubstitutes(const QString& face) {
    for (const DesignedFace& designed : designedFaces())
        if (designed.face == face)
            return designed.substitutes;
    return {};
}

void installFontSubstitutions() {
    for (const DesignedFace& designed : designedFaces())
        QFont::insertSubstitutions(designed.face, designed.substitutes);
}

QFont pixelFont(const QString& family, int pixelSize, bool bold, bool italic, bool underline) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

} // namespace shared_ui
