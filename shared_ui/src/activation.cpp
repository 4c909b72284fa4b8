/*
 * Calls a callback when a widget is clicked or gets Return, Enter or Space, by filtering the
 * widget's events. The key press is consumed, whereas the mouse release also reaches the widget.
 */
#include "shared_ui/activation.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace shared_ui {

Activation::Activation(QWidget* widget, std::function<void()> activated)
    : QObject(widget), m_widget(widget), m_activated(std::move(activated)) {
    widget->installEventFilter(this);
}

bool Activation::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A held key activates once; its repeats go on to the widget.
        const bool activating =
            !key->isAutoRepeat() &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space);
        if (activating) {
            m_activated();
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A release after dragging off the widget still arrives here, and does not activate.
        if (mouse->button() == Qt::LeftButton && m_widget->rect().contains(mouse->position().toPoint()))
            m_activated(); // the widget still sees the release
    }
    return QObject::eventFilter(watched, event);
}

} // namespace shared_ui
