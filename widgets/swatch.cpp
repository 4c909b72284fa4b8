/*
 * Paints a colour swatch that signals mouse releases, and a thin vertical bevel.
 */
#include "swatch.h"

#include "color_convert.h"

#include <QMouseEvent>
#include <QPainter>

namespace widgets {

Swatch::Swatch(QWidget* parent) : QWidget(parent) {}

void Swatch::SetBrushColor(core::Color color) {
    if (m_brushColor == color)
        return;
    m_brushColor = color;
    update();
}

void Swatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(ToQColor(m_brushColor));
    // The 2-pixel pen straddles the outline, so a 1-pixel inset keeps it whole: at width 20 the
    // edges lie at 1 and 19, and the stroke covers 0 to 2 and 18 to 20.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void Swatch::mouseReleaseEvent(QMouseEvent* event) {
    // Accepts any button.
    if (rect().contains(event->position().toPoint()))
        emit MouseUp();
    QWidget::mouseReleaseEvent(event);
}

void Bevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, 0, 0, height() - 1);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(1, 0, 1, height() - 1);
}

} // namespace widgets
