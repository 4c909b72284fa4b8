// Conversions between the model's 0x00BBGGRR colours and Qt's.
#pragma once

#include "core/color.h"

#include <QColor>

namespace widgets {

inline QColor ToQColor(core::Color color) {
    return QColor(core::RedOf(color), core::GreenOf(color), core::BlueOf(color));
}

inline core::Color FromQColor(const QColor& color) {
    const QColor rgb = color.toRgb();
    return core::MakeColor(static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
                           static_cast<std::uint8_t>(rgb.blue()));
}

} // namespace widgets
