/*
 * Holds a fixed number of swatches, numbered from 1 for callers and stored from 0, and passes each
 * pick on with its number. The swatches are children of the panel, as is the row itself, so the
 * panel deletes them. Numbers outside 1 to Count are accepted: color answers with the default
 * colour and setColor does nothing.
 */
#include "designer/panels/swatch_row.h"

#include "designer/controls/swatch.h"
#include "designer/placement_and_colors.h"

namespace designer {

SwatchRow::SwatchRow(shared_ui::ColorDialog& colorDialog, QWidget* panel, const char* name,
                     const QString& accessibleName)
    : QObject(panel) {
    for (int k = 1; k <= Count; ++k) {
        const QByteArray swatchName = name + QByteArray::number(k);
        Swatch* swatch = placeControl(new Swatch(colorDialog, panel), swatchName.constData());
        swatch->setAccessibleName(accessibleName.arg(k));
        connect(swatch, &Swatch::colorPicked, this, [this, k](model::Color color) { emit picked(k, color); });
        m_swatches[static_cast<std::size_t>(k - 1)] = swatch;
    }
}

QList<QWidget*> SwatchRow::focusChain() const {
    return {m_swatches.begin(), m_swatches.end()};
}

model::Color SwatchRow::color(int k) const {
    return k >= 1 && k <= Count ? m_swatches[static_cast<std::size_t>(k - 1)]->color()
                                : model::DefaultSymbolColor;
}

void SwatchRow::setColor(int k, model::Color color) {
    if (k >= 1 && k <= Count)
        m_swatches[static_cast<std::size_t>(k - 1)]->setColor(color);
}

// Hidden swatches are recoloured too. With visible at 3, swatches 1 to 3 show; 0 hides them all,
// and a number above Count shows them all.
void SwatchRow::reset(int visible) {
    for (int k = 1; k <= Count; ++k) {
        Swatch* swatch = m_swatches[static_cast<std::size_t>(k - 1)];
        swatch->setColor(model::DefaultSymbolColor);
        swatch->setVisible(k <= visible);
    }
}

} // namespace designer
