#include "designer/controls/look_tile.h"

#include "model/nick_code.h"
#include "shared_ui/color_convert.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace designer {

LookTile::LookTile(const model::Look& look, const QString& name, QWidget* parent)
    : QWidget(parent), m_look(look), m_name(name) {
    // Tab reaches it; a click does not take the focus from the field the user was typing in.
    setFocusPolicy(Qt::TabFocus);
    describe();
}

void LookTile::setFits(bool fits) {
    if (m_fits == fits)
        return;
    m_fits = fits;
    describe();
    update();
}

void LookTile::describe() {
    setAccessibleName(m_name);
    const QString state =
        (m_fits ? tr("fits in %1") : tr("over %1: Shift+click fits it")).arg(model::CodeLimit);
    setAccessibleDescription(state);
    setToolTip(tr("%1: %2").arg(m_name, state));
}

void LookTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bar = QRectF(rect()).adjusted(1, 1, -1, -1);
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    const int last = static_cast<int>(m_look.colors.size()) - 1;
    for (int k = 0; k <= last; ++k)
        gradient.setColorAt(static_cast<double>(k) / last,
                            shared_ui::toQColor(m_look.colors[static_cast<std::size_t>(k)]));
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(gradient);
    painter.drawRect(bar);
    if (m_fits) {
        // The tick: white on a black disc at the right end, whatever the colours under it.
        const QRectF disc(width() - height() + 3, 3, height() - 6, height() - 6);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(disc);
        QPainterPath tick;
        tick.moveTo(disc.left() + disc.width() * 0.25, disc.top() + disc.height() * 0.52);
        tick.lineTo(disc.left() + disc.width() * 0.43, disc.top() + disc.height() * 0.70);
        tick.lineTo(disc.left() + disc.width() * 0.76, disc.top() + disc.height() * 0.32);
        painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
    }
    if (hasFocus()) {
        // The focus mark: black and white dots, which show on the lightest look and on the darkest.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

void LookTile::mousePressEvent(QMouseEvent* event) {
    event->setAccepted(event->button() == Qt::LeftButton); // the release then comes here
}

void LookTile::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit applyRequested(m_look, event->modifiers().testFlag(Qt::ShiftModifier));
}

void LookTile::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit applyRequested(m_look, event->modifiers().testFlag(Qt::ShiftModifier));
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void LookTile::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(tr("Apply"), this, [this] { emit applyRequested(m_look, false); });
    menu->addAction(tr("Apply fitted"), this, [this] { emit applyRequested(m_look, true); });
    menu->popup(event->globalPos());
}

} // namespace designer
