#include "designer/panels/gradient_panel.h"

#include "designer/controls/bevel.h"
#include "designer/controls/choice_box.h"
#include "designer/design.h"
#include "designer/panels/swatch_row.h"
#include "shared_ui/fonts.h"

namespace designer {

GradientPanel::GradientPanel(shared_ui::ColorDialog& colorDialog, QWidget* parent)
    : SwatchPanel({"gradientPanel",
                   "stopCountLabel",
                   tr("Gradient variants"),
                   "stopCountBox",
                   {{tr("2 stops", "stops"), 2},
                    {tr("3 stops", "stops"), 3},
                    {tr("4 stops", "stops"), 4},
                    {tr("5 stops", "stops"), 5}},
                   tr("Number of gradient colours"),
                   "gradientSeparator",
                   QRect(96, 4, 9, 49),
                   "gradientLabel",
                   tr("Gradient fill:"),
                   QRect(112, 6, 145, 16),
                   "stopSwatch",
                   112,
                   tr("Colour of gradient stop %1")},
                  colorDialog, parent) {
    placeControl(new Bevel(this), "gradientStepSeparator", QRect(280, 4, 9, 49));
    addPanelLabel(this, "gradientStepLabel", tr("Per colour:"), QRect(288, 6, 96, 16),
                  tr("Symbols that share one colour"));
    // One symbol for each colour is no run at all (0).
    const QList<ChoiceBox::Item> runLengths = {
        {tr("1 sym."), 0}, {tr("2 sym."), 2}, {tr("3 sym."), 3}, {tr("4 sym."), 4}};
    m_stepBox =
        placeControl(new ChoiceBox(runLengths, ChoiceBox::TypedText::MeansFirstItem, this), "gradientStepBox",
                     QRect(288, 25, 81, 24), tr("Symbols per colour of the gradient"));
    m_stepBox->setFont(shared_ui::pixelFont(shared_ui::faces::Verdana, 13));
    setFieldColors(m_stepBox, Qt::white);
    connect(m_stepBox, &ChoiceBox::changed, this, &GradientPanel::showSwatches);
    connect(this, &SwatchPanel::swatchPicked, this, [this](int k, model::Color color) {
        // Neighbours are read now, so a stop not picked since the last variant change lends the default
        // colour; the first stop has no previous one and the fifth no next.
        emit stopPicked(count(), runLength(), {k, swatches().color(k - 1), color, swatches().color(k + 1)});
    });
}

QList<QWidget*> GradientPanel::focusChain() const {
    return SwatchPanel::focusChain() << m_stepBox;
}

void GradientPanel::showLook(const model::Look& look) {
    m_stepBox->showValue(0);
    showColors(look.colors);
}

int GradientPanel::runLength() const {
    return m_stepBox->value().toInt();
}

} // namespace designer
