// The preview's fonts in Qt, and the measurer the model lays the preview out with.
#pragma once

#include "model/font_spec.h"

#include <QFont>
#include <QFontMetrics>

#include <array>
#include <optional>

namespace designer {

// The font a symbol slot or preview label names.
QFont previewFont(const model::FontSpec& font);

// Measures preview glyphs with Qt's font metrics.
class QtTextMeasurer : public model::TextMeasurer {
public:
    int TextWidth(std::u16string_view text, const model::FontSpec& font) const override;

private:
    const QFontMetrics& metricsFor(const model::FontSpec& font) const;

    // One entry for each face and style combination: 3 faces x 8 styles.
    mutable std::array<std::optional<QFontMetrics>, 24> m_metrics;
};

} // namespace designer
