/*
 * Draws a dotted white outline that lets the mouse through.
 */
#include "designer/selection_frame.h"

#include <QPainter>

namespace designer {

SelectionFrame::SelectionFrame(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SelectionFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // The one-pixel outline extends past the rectangle's size, so a width of 10 is passed as 9.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace designer
