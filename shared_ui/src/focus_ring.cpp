#include "shared_ui/focus_ring.h"

#include <QFocusEvent>
#include <QPainter>

namespace shared_ui {

FocusRing::FocusRing(QWidget* control, const QColor& color, int margin)
    : QWidget(control->parentWidget()), m_control(control), m_color(color), m_margin(margin) {
    setObjectName(control->objectName() + "FocusRing");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    control->installEventFilter(this);
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_control)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        // A click needs no ring: the pointer shows where the user is.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) {
            follow();
            raise();
            show();
        }
        break;
    case QEvent::FocusOut:
    case QEvent::Hide:
        hide();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        follow();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::follow() {
    setGeometry(m_control->geometry().adjusted(-m_margin, -m_margin, m_margin, m_margin));
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    constexpr qreal Width = 2;
    painter.setPen(QPen(m_color, Width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(Width / 2, Width / 2, -Width / 2, -Width / 2), 3, 3);
}

} // namespace shared_ui
