#include "designer/panels/swatch_panel.h"

#include "designer/controls/bevel.h"
#include "designer/design.h"
#include "designer/panels/swatch_row.h"
#include "shared_ui/fonts.h"

namespace designer {

SwatchPanel::SwatchPanel(const Design& design, shared_ui::ColorDialog& colorDialog, QWidget* parent)
    : OperationPanel(design.name, parent) {
    addPanelLabel(this, design.countLabelName, tr("Variant:"), QRect(8, 6, 61, 16), design.countHint);
    m_countBox = placeControl(new ChoiceBox(design.countItems, ChoiceBox::TypedText::MeansFirstItem, this),
                              design.countBoxName, QRect(8, 25, 81, 24), design.countBoxHint);
    m_countBox->setFont(shared_ui::pixelFont(shared_ui::faces::Verdana, 13));
    setFieldColors(m_countBox, Qt::white);
    placeControl(new Bevel(this), design.separatorName, design.separator);
    addPanelLabel(this, design.captionName, design.caption, design.captionPlace);
    m_swatches =
        new SwatchRow(colorDialog, this, design.swatchName, design.swatchLeft, design.swatchAccessibleName);
    showSwatches();
    connect(m_swatches, &SwatchRow::picked, this, &SwatchPanel::swatchPicked);
    connect(m_countBox, &ChoiceBox::changed, this, &SwatchPanel::showSwatches);
}

QList<QWidget*> SwatchPanel::focusChain() const {
    return QList<QWidget*>{m_countBox} << m_swatches->focusChain();
}

int SwatchPanel::count() const {
    return m_countBox->value().toInt();
}

void SwatchPanel::showSwatches() {
    m_swatches->reset(count());
}

void SwatchPanel::showColors(const std::vector<model::Color>& colors) {
    m_countBox->showValue(static_cast<int>(colors.size()));
    showSwatches();
    for (std::size_t k = 0; k < colors.size(); ++k)
        m_swatches->setColor(static_cast<int>(k + 1), colors[k]);
}

} // namespace designer
