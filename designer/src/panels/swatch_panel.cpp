/*
 * Pairs a count box with a row of colour swatches and shows as many swatches as the count says. A
 * change of the count runs showSwatches, which also puts the swatches back to the default colour,
 * so colours picked before it are lost from the row. Colours picked in the row go out through
 * swatchPicked.
 */
#include "designer/panels/swatch_panel.h"

#include "designer/controls/bevel.h"
#include "designer/panels/swatch_row.h"
#include "designer/placement_and_colors.h"

namespace designer {

SwatchPanel::SwatchPanel(const Parts& parts, shared_ui::ColorDialog& colorDialog, QWidget* parent)
    : OperationPanel(parts.panelName, parent) {
    addPanelLabel(this, parts.countLabelName, tr("Variant:"), parts.countLabelHint);
    m_countBox = placeControl(new ChoiceBox(parts.countItems, ChoiceBox::TypedText::MeansFirstItem, this),
                              parts.countBoxName, parts.countBoxHint);
    setFieldColors(m_countBox, Qt::white);
    placeControl(new Bevel(this), parts.separatorName);
    addPanelLabel(this, parts.captionName, parts.caption);
    m_swatches = new SwatchRow(colorDialog, this, parts.swatchName, parts.swatchAccessibleName);
    showSwatches();
    connect(m_swatches, &SwatchRow::picked, this, &SwatchPanel::swatchPicked);
    connect(m_countBox, &ChoiceBox::changed, this, &SwatchPanel::showSwatches);
}

QList<QWidget*> SwatchPanel::focusChain() const {
    return QList<QWidget*>{m_countBox} << m_swatches->focusChain();
}

int SwatchPanel::count() const {
    // toInt gives 0 for a value that is no number, which hides the whole row.
    return m_countBox->value().toInt();
}

void SwatchPanel::showSwatches() {
    m_swatches->reset(count());
}

void SwatchPanel::showColors(const std::vector<model::Color>& colors) {
    m_countBox->showValue(static_cast<int>(colors.size()));
    // The reset has to come before the colours, since it paints every swatch in the default one.
    showSwatches();
    for (std::size_t k = 0; k < colors.size(); ++k)
        m_swatches->setColor(static_cast<int>(k + 1), colors[k]);
}

} // namespace designer
