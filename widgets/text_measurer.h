// Measures preview glyphs with Qt's font metrics.
#pragma once

#include "font_spec.h"

#include <QFontMetrics>

#include <array>
#include <optional>

namespace widgets {

class QtTextMeasurer : public core::TextMeasurer {
public:
    int TextWidth(std::u16string_view text, const core::FontSpec& font) const override;

private:
    const QFontMetrics& MetricsFor(const core::FontSpec& font) const;

    // One entry for each face and style combination: 3 faces x 8 styles.
    mutable std::array<std::optional<QFontMetrics>, 24> m_metrics;
};

} // namespace widgets
