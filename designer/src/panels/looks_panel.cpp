#include "designer/panels/looks_panel.h"

#include "designer/controls/look_tile.h"
#include "designer/placement_and_colors.h"
#include "model/nick_design.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>

namespace designer {
namespace {

// The tiles stand in rows of five, as many rows as the looks fill; the arrows move by them.
constexpr int TilesInRow = 5;

} // namespace

LooksPanel::LooksPanel(QWidget* parent) : OperationPanel("looksPanel", parent) {
    const std::vector<model::Look>& looks = model::Looks();
    for (std::size_t k = 0; k < looks.size(); ++k) {
        const QByteArray name = "lookTile" + QByteArray::number(static_cast<int>(k + 1));
        auto* tile = placeControl(new LookTile(looks[k], nameOf(looks[k].name), this), name.constData());
        connect(tile, &LookTile::applyRequested, this, &LooksPanel::lookChosen);
        connect(tile, &LookTile::editRequested, this, &LooksPanel::lookEditRequested);
        m_tiles.push_back(tile);
    }
}

QList<QWidget*> LooksPanel::focusChain() const {
    return {m_tiles.begin(), m_tiles.end()};
}

void LooksPanel::showFits(unsigned fitting) {
    for (std::size_t k = 0; k < m_tiles.size(); ++k)
        m_tiles[k]->setFits((fitting & (1u << k)) != 0);
}

void LooksPanel::keyPressEvent(QKeyEvent* event) {
    const auto focused = std::find(m_tiles.begin(), m_tiles.end(), QApplication::focusWidget());
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Right:
        step = 1;
        break;
    case Qt::Key_Up:
        step = -TilesInRow;
        break;
    case Qt::Key_Down:
        step = TilesInRow;
        break;
    default:
        break;
    }
    if (focused == m_tiles.end() || step == 0) {
        OperationPanel::keyPressEvent(event);
        return;
    }
    const int count = static_cast<int>(m_tiles.size());
    const int next = static_cast<int>(focused - m_tiles.begin()) + step;
    if (next >= 0 && next < count)
        m_tiles[static_cast<std::size_t>(next)]->setFocus(Qt::TabFocusReason);
}

QString LooksPanel::nameOf(model::LookName name) {
    switch (name) {
    case model::LookName::Rainbow:
        return tr("Rainbow");
    case model::LookName::Sunset:
        return tr("Sunset");
    case model::LookName::Ocean:
        return tr("Ocean");
    case model::LookName::Fire:
        return tr("Fire");
    case model::LookName::Ice:
        return tr("Ice");
    case model::LookName::Toxic:
        return tr("Toxic");
    case model::LookName::Gold:
        return tr("Gold");
    case model::LookName::Pastel:
        return tr("Pastel");
    case model::LookName::Neon:
        return tr("Neon");
    case model::LookName::Mono:
        return tr("Mono");
    }
    return {};
}

} // namespace designer
