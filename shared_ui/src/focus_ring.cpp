#include "shared_ui/focus_ring.h"

#include <QFocusEvent>
#include <QPainter>

namespace shared_ui {
namespace {

// The dots stand this far inside the control's edge; the mark's own widget reaches a pixel further out,
// so that a line drawn at twice the density keeps both its halves.
constexpr int DotsInset = 3;
constexpr int DotsSlack = 1;

} // namespace

FocusRing::FocusRing(QWidget* control, const QColor& color, int margin)
    : FocusRing(control, Shape::Ring, margin) {
    m_color = color;
}

FocusRing::FocusRing(QWidget* control, const QList<QColor>& colorsUnder)
    : FocusRing(control, Shape::Dots, -(DotsInset - DotsSlack)) {
    m_colorsUnder = colorsUnder;
}

FocusRing::FocusRing(QWidget* control, Shape shape, int margin)
    : QWidget(control->parentWidget()), m_control(control), m_shape(shape), m_margin(margin) {
    setObjectName(control->objectName() + "FocusRing");
    // A control named after it is made (as placed controls are) names its mark then.
    connect(control, &QObject::objectNameChanged, this,
            [this](const QString& name) { setObjectName(name + "FocusRing"); });
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    control->installEventFilter(this);
    // A control made and dropped again and again (a tile of my looks) takes its mark with it.
    connect(control, &QObject::destroyed, this, &QObject::deleteLater);
}

void FocusRing::setColorsUnder(const QList<QColor>& colors) {
    if (m_colorsUnder == colors)
        return;
    m_colorsUnder = colors;
    update();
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
    if (m_shape == Shape::Ring)
        paintRing(painter);
    else
        paintDots(painter);
}

void FocusRing::paintRing(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    constexpr qreal Width = 2;
    painter.setPen(QPen(m_color, Width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(Width / 2, Width / 2, -Width / 2, -Width / 2), 3, 3);
}

void FocusRing::paintDots(QPainter& painter) {
    const QRect frame = rect().adjusted(DotsSlack, DotsSlack, -DotsSlack - 1, -DotsSlack - 1);
    painter.setBrush(Qt::NoBrush);
    QColor dots = Qt::white;
    if (m_colorsUnder.size() == 1) {
        if (qGray(m_colorsUnder.front().rgb()) > 128)
            dots = Qt::black;
    } else {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(frame);
    }
    painter.setPen(QPen(dots, 1, Qt::DotLine));
    painter.drawRect(frame);
}

} // namespace shared_ui
