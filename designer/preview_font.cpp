/*
 * Turns a font description into a pixel-sized QFont and measures text with it. TextWidth goes
 * through MetricsFor, which builds the metrics of a face and style combination on first request
 * and keeps them in m_metrics for later calls.
 */
#include "designer/preview_font.h"

#include "widgets/fonts.h"

#include <QString>

namespace designer {

QFont PreviewFont(const core::FontSpec& font) {
    const QString* family = &widgets::faces::ArialUnicodeMS;
    switch (font.face) {
    case core::FontFace::ArialUnicodeMS:
        break;
    case core::FontFace::ArialNarrow:
        family = &widgets::faces::ArialNarrow;
        break;
    case core::FontFace::LucidaSansUnicode:
        family = &widgets::faces::LucidaSansUnicode;
        break;
    }
    return widgets::PixelFont(*family, core::PreviewFontPixelSize, font.bold, font.italic, font.underline);
}

const QFontMetrics& QtTextMeasurer::MetricsFor(const core::FontSpec& font) const {
    // Eight slots per face, with the style flags as the low three bits: face value 1 in bold
    // underline gives 1 * 8 + 4 + 1 = 13.
    const std::size_t index = static_cast<std::size_t>(font.face) * 8 + (font.bold ? 4u : 0u) +
                              (font.italic ? 2u : 0u) + (font.underline ? 1u : 0u);
    std::optional<QFontMetrics>& metrics = m_metrics[index];
    if (!metrics)
        metrics.emplace(PreviewFont(font));
    return *metrics;
}

int QtTextMeasurer::TextWidth(std::u16string_view text, const core::FontSpec& font) const {
    return MetricsFor(font).horizontalAdvance(
        QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
}

} // namespace designer
