/*
 * Draws a two-pixel vertical groove along its left edge, a light line with a dark one beside it.
 */
#include "designer/controls/bevel.h"

#include <QPainter>

namespace designer {

void Bevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, 0, 0, height() - 1);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(1, 0, 1, height() - 1);
}

} // namespace designer
