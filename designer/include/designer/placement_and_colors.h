// How the designer's controls are placed and coloured, as the window was designed; where each stands is
// the model's table of designed places, which the page's wide layout is written from too.
#pragma once

#include "model/designed_layout.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QWidget>

namespace designer {

// The window's light blue, also the ring that shows which button has the keyboard's focus.
inline const QColor WindowColor(89, 168, 255);
// The background of the operation panels.
inline const QColor PanelColor(53, 53, 53);

// A control's designed rectangle, and the font of a designed place.
QRect designedRect(const model::DesignedPlace& place);
QFont designedFont(const model::ControlFont& font);

// Puts a control at the designed place of that name (in that state) and gives it the place's font, if
// the place names one.
void moveToDesignedPlace(QWidget* control, const char* name, std::string_view state = {});

// Names a control, puts it at its designed place and gives it its hint, which also names it to
// assistive technology.
template <typename Control>
Control* placeControl(Control* control, const char* name, const QString& hint = {}) {
    control->setObjectName(name);
    moveToDesignedPlace(control, name);
    if (!hint.isEmpty()) {
        control->setToolTip(hint);
        control->setAccessibleName(hint);
    }
    return control;
}

// Background and text of a window, panel or label.
inline void setColors(QWidget* widget, const QColor& background, const QColor& text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Background and text of an edit field.
inline void setFieldColors(QWidget* widget, const QColor& background, const QColor& text = Qt::black) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, text);
    widget->setPalette(palette);
}

// A label that sizes itself to its caption, from the designed top-left corner.
inline QLabel* addPanelLabel(QWidget* panel, const char* name, const QString& caption,
                             const QString& hint = {}) {
    QLabel* label = placeControl(new QLabel(caption, panel), name, hint);
    label->adjustSize();
    return label;
}

} // namespace designer
