#include "designer/panels/gradient_panel.h"

#include "designer/controls/bevel.h"
#include "designer/controls/choice_box.h"
#include "designer/design.h"
#include "designer/panels/swatch_row.h"
#include "shared_ui/fonts.h"

#include <algorithm>

namespace designer {

GradientPanel::GradientPanel(shared_ui::ColorDialog& colorDialog, QWidget* parent)
    : OperationPanel("gradientPanel", parent) {
    PanelLabel(this, "stopCountLabel", tr("Variant:"), QRect(8, 6, 61, 16), tr("Gradient variants"));
    m_stopCountBox = Place(new ChoiceBox({tr("2 stops", "stops"), tr("3 stops", "stops"),
                                          tr("4 stops", "stops"), tr("5 stops", "stops")},
                                         this),
                           "stopCountBox", QRect(8, 25, 81, 24), tr("Number of gradient colours"));
    Place(new Bevel(this), "gradientSeparator", QRect(96, 4, 9, 49));
    PanelLabel(this, "gradientLabel", tr("Gradient fill:"), QRect(112, 6, 145, 16));
    m_swatches = new SwatchRow(colorDialog, this, "stopSwatch", 112, tr("Colour of gradient stop %1"));
    m_swatches->reset(2);
    connect(m_swatches, &SwatchRow::picked, this, &GradientPanel::reportStop);
    Place(new Bevel(this), "gradientStepSeparator", QRect(280, 4, 9, 49));
    PanelLabel(this, "gradientStepLabel", tr("Runs:"), QRect(288, 6, 96, 16), tr("Gradient optimisation"));
    m_stepBox = Place(new ChoiceBox({tr("none"), tr("2 sym."), tr("3 sym."), tr("4 sym.")}, this),
                      "gradientStepBox", QRect(288, 25, 81, 24), tr("Symbols per colour of the gradient"));
    for (ChoiceBox* box : {m_stopCountBox, m_stepBox}) {
        box->setFont(shared_ui::PixelFont(shared_ui::faces::Verdana, 13));
        SetFieldColors(box, Qt::white);
        connect(box, &ChoiceBox::changed, this, &GradientPanel::showSwatches);
    }
}

QList<QWidget*> GradientPanel::focusChain() const {
    return QList<QWidget*>{m_stopCountBox} << m_swatches->focusChain() << m_stepBox;
}

int GradientPanel::variantIndex() const {
    return m_stopCountBox->itemIndex();
}

int GradientPanel::stepIndex() const {
    return m_stepBox->itemIndex();
}

void GradientPanel::showSwatches() {
    m_swatches->reset(std::max(2, variantIndex() + 2));
}

void GradientPanel::reportStop(int k, model::Color color) {
    // Neighbours are read now, so a stop not picked since the last variant change lends the default
    // colour; the first stop has no previous one and the fifth no next.
    emit stopPicked({k, m_swatches->colour(k - 1), color, m_swatches->colour(k + 1)});
}

} // namespace designer
