/*
 * A clickable label that passes its activation on as a signal and draws a dotted frame while
 * focused.
 */
#include "picker/link_label.h"

#include "shared_ui/activation.h"

#include <QPainter>

namespace picker {

LinkLabel::LinkLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setCursor(Qt::PointingHandCursor);
    // Tab can reach the link, but a click does not move the focus to it.
    setFocusPolicy(Qt::TabFocus);
    new shared_ui::Activation(this, [this] { emit activated(); });
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace picker
