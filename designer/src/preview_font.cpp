/*
 * Turns the model's font descriptions into Qt fonts and measures text in them for the model.
 * Measuring goes through the same previewFont as painting, so the widths belong to the glyphs that
 * are drawn. Metrics are made on first use and kept for each combination of face and style.
 */
#include "designer/preview_font.h"

#include "shared_ui/fonts.h"

#include <QString>

namespace designer {

QFont previewFont(const model::FontSpec& font) {
    // Also the fallback for a face without a case below.
    const QString* family = &shared_ui::faces::ArialUnicodeMS;
    switch (font.face) {
    case model::FontFace::ArialUnicodeMS:
        break;
    case model::FontFace::ArialNarrow:
        family = &shared_ui::faces::ArialNarrow;
        break;
    case model::FontFace::LucidaSansUnicode:
        family = &shared_ui::faces::LucidaSansUnicode;
        break;
    }
    return shared_ui::pixelFont(*family, model::PreviewFontPixelSize, font.bold, font.italic, font.underline);
}

const QFontMetrics& QtTextMeasurer::metricsFor(const model::FontSpec& font) const {
    // Each face has eight places, one for each mix of the three flags. A face of value 1 in bold
    // and underlined gives 8 + 4 + 1 = 13.
    const std::size_t index = static_cast<std::size_t>(font.face) * 8 + (font.bold ? 4u : 0u) +
                              (font.italic ? 2u : 0u) + (font.underline ? 1u : 0u);
    std::optional<QFontMetrics>& metrics = m_metrics[index];
    if (!metrics)
        metrics.emplace(previewFont(font));
    return *metrics;
}

int QtTextMeasurer::TextWidth(std::u16string_view text, const model::FontSpec& font) const {
    // The size is passed along because a string view need not end with a zero.
    return metricsFor(font).horizontalAdvance(
        QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
}

} // namespace designer
