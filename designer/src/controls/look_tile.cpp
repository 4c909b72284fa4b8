/*
 * Shows a look as a gradient button, with a tick while its code fits the limit, and offers what
 * can be done with it in a context menu. The tile changes nothing itself: clicks and menu entries
 * only emit signals. The fit is told to it from outside through setFits, which renews the texts
 * and the picture together.
 */
#include "designer/controls/look_tile.h"

#include "model/nick_code.h"
#include "shared_ui/color_convert.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

namespace designer {
namespace {

QList<QColor> colorsOf(const model::LookDesign& look) {
    QList<QColor> colors;
    for (const model::LookStop& stop : look.stops)
        colors << shared_ui::toQColor(stop.color);
    return colors;
}

} // namespace

LookTile::LookTile(const model::LookDesign& look, const QString& name, bool mine, QWidget* parent)
    : ColorButton(colorsOf(look), parent), m_look(look), m_name(name), m_mine(mine) {
    describe();
    // Shift held with the click, Enter or Space that pressed it.
    connect(this, &QAbstractButton::clicked, this, [this] {
        emit applyRequested(QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier));
    });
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
    // Both values go in with one call, so a name that itself contains "%2" is shown as it is and
    // not filled in.
    setToolTip(tr("%1: %2").arg(m_name, state));
}

void LookTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 2 px outline is centred on this rectangle's edge, so the 1 px inset keeps it from being
    // cut off at the widget's border.
    const QRectF bar = QRectF(rect()).adjusted(1, 1, -1, -1);
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    for (const model::LookStop& stop : m_look.stops)
        gradient.setColorAt(stop.position, shared_ui::toQColor(stop.color));
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(gradient);
    painter.drawRect(bar);
    if (m_fits) {
        // The tick: white on a black disc at the right end, whatever the colours under it.
        const QRectF disc(width() - height() + 3, 3, height() - 6, height() - 6);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(disc);
        // The points are fractions of the disc, so the tick grows with the tile: at a height of 20
        // the disc is 14 px across and the tick starts 3.5 px in and 7.28 px down.
        QPainterPath tick;
        tick.moveTo(disc.left() + disc.width() * 0.25, disc.top() + disc.height() * 0.52);
        tick.lineTo(disc.left() + disc.width() * 0.43, disc.top() + disc.height() * 0.70);
        tick.lineTo(disc.left() + disc.width() * 0.76, disc.top() + disc.height() * 0.32);
        painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
    }
}

void LookTile::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    // popup() returns while the menu is still open, so the menu lives on the heap and deletes
    // itself once closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(tr("Apply"), this, [this] { emit applyRequested(false); });
    // The same request as a Shift+click.
    menu->addAction(tr("Apply fitted"), this, [this] { emit applyRequested(true); });
    menu->addAction(tr("Edit"), this, &LookTile::editRequested);
    if (m_mine) {
        menu->addAction(tr("Rename…"), this, &LookTile::renameRequested);
        menu->addAction(tr("Delete"), this, &LookTile::deleteRequested);
    } else {
        menu->addAction(tr("Save as my look…"), this, &LookTile::saveAsRequested);
    }
    if (m_linkOffered)
        menu->addAction(tr("Copy look link"), this, &LookTile::copyLinkRequested);
    if (!m_moreActions.isEmpty()) {
        menu->addSeparator();
        // The menu does not take ownership of these actions, so they outlive it and can be shown
        // again next time.
        menu->addActions(m_moreActions);
    }
    menu->popup(event->globalPos());
}

} // namespace designer
