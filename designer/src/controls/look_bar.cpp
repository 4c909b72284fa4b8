/*
 * Paints a look as a horizontal bar of sampled colours and turns clicks and keys into requests for
 * new stops, leaving the look itself unchanged. A new look only drops the stored samples; the next
 * paint makes them again at the screen's density. Positions are fractions of the bar's width.
 */
#include "designer/controls/look_bar.h"

#include "designer/placement_and_colors.h"
#include "shared_ui/color_convert.h"
#include "shared_ui/focus_ring.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace designer {

LookBar::LookBar(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::CrossCursor);
    new shared_ui::FocusRing(this, WindowColor);
}

void LookBar::showLook(const model::LookDesign& look) {
    if (look == m_look && !m_samples.isNull())
        return;
    m_look = look;
    m_samples = QImage();
    update();
}

double LookBar::positionAt(const QPointF& globalPoint) const {
    // Not clamped: 20 px left of a 200 px bar gives -0.1.
    return mapFromGlobal(globalPoint).x() / width();
}

void LookBar::paintEvent(QPaintEvent*) {
    const qreal density = devicePixelRatioF();
    const int pixels = qRound(width() * density);
    // Drawn again only when the look or the density changed, each device pixel its own sample.
    if (m_samples.width() != pixels && !m_look.stops.empty()) {
        // One row is enough, as drawing stretches it over the bar's height. A 200 px bar at
        // density 1.5 takes 300 samples.
        m_samples = QImage(pixels, 1, QImage::Format_RGB32);
        const std::vector<model::Color> colors = model::SampleLook(m_look, pixels);
        for (int x = 0; x < pixels; ++x)
            m_samples.setPixel(x, 0, shared_ui::toQColor(colors[static_cast<std::size_t>(x)]).rgb());
    }
    QPainter painter(this);
    painter.drawImage(QRectF(rect()), m_samples);
}

void LookBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    emit addStopRequested(event->position().x() / width());
}

void LookBar::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // A held key asks for one stop, not a stream of them.
        if (!event->isAutoRepeat())
            emit addStopWithRoomRequested();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace designer
