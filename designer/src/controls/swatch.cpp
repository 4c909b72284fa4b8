#include "designer/controls/swatch.h"

#include "shared_ui/activation.h"
#include "shared_ui/color_convert.h"
#include "shared_ui/color_dialog.h"

#include <QPainter>

namespace designer {

Swatch::Swatch(shared_ui::ColorDialog& colorDialog, QWidget* parent)
    : QWidget(parent), m_colorDialog(colorDialog) {
    // Tab reaches it; a click does not take the focus from the field the user was typing in.
    setFocusPolicy(Qt::TabFocus);
    new shared_ui::Activation(this, shared_ui::Activation::Buttons::Any, [this] { pickColor(); });
}

void Swatch::setColor(model::Color color) {
    if (m_color == color)
        return;
    m_color = color;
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
    if (hasFocus()) {
        // The focus mark: a dotted frame inside the outline, in black or white, whichever shows.
        painter.setPen(
            QPen(qGray(shared_ui::toQColor(m_color).rgb()) > 128 ? Qt::black : Qt::white, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

} // namespace designer
