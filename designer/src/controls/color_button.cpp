#include "designer/controls/color_button.h"

#include "shared_ui/focus_ring.h"

#include <QKeyEvent>

namespace designer {

ColorButton::ColorButton(const QList<QColor>& colors, QWidget* parent)
    : QAbstractButton(parent), m_focusRing(new shared_ui::FocusRing(this, colors)) {
    setFocusPolicy(Qt::TabFocus);
}

void ColorButton::setShownColors(const QList<QColor>& colors) {
    m_focusRing->setColorsUnder(colors);
}

void ColorButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (event->isAutoRepeat())
            event->ignore(); // as a held Space is
        else
            click();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        event->ignore(); // not a step along the tab order, as a lone button takes it
        return;
    default:
        QAbstractButton::keyPressEvent(event);
    }
}

} // namespace designer
