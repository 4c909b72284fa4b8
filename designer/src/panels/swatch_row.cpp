#include "designer/panels/swatch_row.h"

#include "designer/controls/swatch.h"
#include "designer/design.h"
#include "shared_ui/color_dialog.h"

namespace designer {

SwatchRow::SwatchRow(shared_ui::ColorDialog& colorDialog, QWidget* panel, const char* name, int left,
                     const QString& accessibleName)
    : QObject(panel), m_colorDialog(colorDialog) {
    for (int k = 1; k <= Count; ++k) {
        const QByteArray swatchName = name + QByteArray::number(k);
        Swatch* swatch =
            placeControl(new Swatch(panel), swatchName.constData(), QRect(left + 32 * (k - 1), 24, 25, 25));
        swatch->setAccessibleName(accessibleName.arg(k));
        connect(swatch, &Swatch::activated, this, [this, k] { pick(k); });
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

void SwatchRow::reset(int visible) {
    for (int k = 1; k <= Count; ++k) {
        Swatch* swatch = m_swatches[static_cast<std::size_t>(k - 1)];
        swatch->setColor(model::DefaultSymbolColor);
        swatch->setVisible(k <= visible);
    }
}

void SwatchRow::pick(int k) {
    m_colorDialog.open(m_swatches[0]->window(), [this, k](bool accepted) {
        if (!accepted)
            return;
        const model::Color color = m_colorDialog.color();
        m_swatches[static_cast<std::size_t>(k - 1)]->setColor(color);
        emit picked(k, color);
    });
}

} // namespace designer
