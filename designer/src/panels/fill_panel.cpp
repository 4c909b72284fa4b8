#include "designer/panels/fill_panel.h"

#include "designer/controls/bevel.h"
#include "designer/controls/choice_box.h"
#include "designer/design.h"
#include "designer/panels/swatch_row.h"
#include "shared_ui/fonts.h"

#include <algorithm>

namespace designer {

FillPanel::FillPanel(shared_ui::ColorDialog& colorDialog, QWidget* parent)
    : OperationPanel("fillPanel", parent) {
    PanelLabel(this, "segmentCountLabel", tr("Variant:"), QRect(8, 6, 61, 16));
    m_segmentCountBox =
        Place(new ChoiceBox({tr("1 part", "segments"), tr("2 parts", "segments"), tr("3 parts", "segments"),
                             tr("4 parts", "segments"), tr("5 parts", "segments")},
                            this),
              "segmentCountBox", QRect(8, 25, 81, 24), tr("Number of fill segments"));
    m_segmentCountBox->setFont(shared_ui::PixelFont(shared_ui::faces::Verdana, 13));
    SetFieldColors(m_segmentCountBox, Qt::white);
    Place(new Bevel(this), "fillSeparator", QRect(96, 4, 17, 49));
    PanelLabel(this, "fillLabel", tr("Solid fill:"), QRect(120, 6, 116, 16));
    m_swatches = new SwatchRow(colorDialog, this, "segmentSwatch", 120, tr("Colour of segment %1"));
    m_swatches->reset(1);
    connect(m_swatches, &SwatchRow::picked, this, &FillPanel::colourPicked);
    connect(m_segmentCountBox, &ChoiceBox::changed, this, &FillPanel::showSwatches);
}

QList<QWidget*> FillPanel::focusChain() const {
    return QList<QWidget*>{m_segmentCountBox} << m_swatches->focusChain();
}

int FillPanel::variantIndex() const {
    return m_segmentCountBox->itemIndex();
}

void FillPanel::showSwatches() {
    m_swatches->reset(std::max(1, variantIndex() + 1));
}

} // namespace designer
