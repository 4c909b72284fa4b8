// Keys that act on a focused swatch or link as a click does.
#pragma once

#include <QKeyEvent>

namespace shared_ui {

inline bool isActivationKey(const QKeyEvent* event) {
    const int key = event->key();
    return !event->isAutoRepeat() && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space);
}

} // namespace shared_ui
