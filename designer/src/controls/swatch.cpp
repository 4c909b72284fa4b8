/*
 * Shows one colour as a framed button and lets a click replace it through a colour dialog. The
 * dialog's callback stores the accepted colour before it emits colorPicked, while setColor called
 * from outside only repaints.
 */
#include "designer/controls/swatch.h"

#include "shared_ui/color_convert.h"
#include "shared_ui/color_dialog.h"

#include <QMouseEvent>
#include <QPainter>

namespace designer {

Swatch::Swatch(shared_ui::ColorDialog& colorDialog, QWidget* parent)
    : ColorButton({shared_ui::toQColor(model::DefaultSymbolColor)}, parent), m_colorDialog(colorDialog) {
    connect(this, &QAbstractButton::clicked, this, &Swatch::pickColor);
}

void Swatch::setColor(model::Color color) {
    if (m_color == color)
        return;
    m_color = color;
    setShownColors({shared_ui::toQColor(m_color)});
    update();
}

void Swatch::pickColor() {
    m_colorDialog.open(window(), [this](bool accepted) {
        if (!accepted)
            return;
        setColor(m_colorDialog.color());
        emit colorPicked(m_color);
    });
}

void Swatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(shared_ui::toQColor(m_color));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

// The release has to land on the button, so dragging off it cancels the pick. click() emits the
// same clicked signal as a left click and so reaches pickColor too.
void Swatch::mouseReleaseEvent(QMouseEvent* event) {
    // Every mouse button picks a colour here, not the left one alone that a button answers.
    if (event->button() != Qt::LeftButton && hitButton(event->position().toPoint()))
        click();
    else
        ColorButton::mouseReleaseEvent(event);
}

} // namespace designer
