// Conversions between the model's 0x00BBGGRR colours and Qt's.
#pragma once

#include "model/color.h"

#include <QColor>

namespace shared_ui {

// The model keeps red in the lowest byte, so components are passed one by one: 0x000000FF becomes
// pure red.
inline QColor toQColor(model::Color color) {
    return QColor(model::RedOf(color), model::GreenOf(color), model::BlueOf(color));
}

inline model::Color fromQColor(const QColor& color) {
    // Brings an HSV or other colour to RGB first; alpha is then dropped.
    const QColor rgb = color.toRgb();
    return model::MakeColor(static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
                            static_cast<std::uint8_t>(rgb.blue()));
}

} // namespace shared_ui
