/*
 * Lets the user set two to five gradient colours and how many neighbouring symbols share each one.
 * The base panel is built from the names and texts that parts() returns, and the step box added
 * here supplies the run length. A picked swatch goes out with the stop count, the run length and
 * the colours on both sides of it, while stopColors() and runLength() read the same state on
 * demand.
 */
#include "designer/panels/gradient_panel.h"

#include "designer/controls/bevel.h"
#include "designer/controls/choice_box.h"
#include "designer/panels/swatch_row.h"
#include "designer/placement_and_colors.h"

namespace designer {

GradientPanel::GradientPanel(shared_ui::ColorDialog& colorDialog, QWidget* parent)
    : SwatchPanel(parts(), colorDialog, parent) {
    placeControl(new Bevel(this), "gradientStepSeparator");
    addPanelLabel(this, "gradientStepLabel", tr("Per colour:"), tr("Symbols that share one colour"));
    // One symbol for each colour is no run at all (0).
    const QList<ChoiceBox::Item> runLengths = {
        {tr("1 sym."), 0}, {tr("2 sym."), 2}, {tr("3 sym."), 3}, {tr("4 sym."), 4}};
    m_stepBox = placeControl(new ChoiceBox(runLengths, ChoiceBox::TypedText::MeansFirstItem, this),
                             "gradientStepBox", tr("Symbols per colour of the gradient"));
    setFieldColors(m_stepBox, Qt::white);
    connect(m_stepBox, &ChoiceBox::changed, this, &GradientPanel::showSwatches);
    connect(this, &SwatchPanel::swatchPicked, this, [this](int k, model::Color color) {
        // Neighbours are read now, so a stop not picked since the last variant change lends the default
        // colour; the first stop has no previous one and the fifth no next.
        emit stopPicked(count(), runLength(), {k, swatches().color(k - 1), color, swatches().color(k + 1)});
    });
}

// Runs as an argument to the base class constructor, before any member of this panel exists, so it
// must not rely on them.
SwatchPanel::Parts GradientPanel::parts() {
    Parts parts;
    parts.panelName = "gradientPanel";
    parts.countLabelName = "stopCountLabel";
    parts.countLabelHint = tr("Gradient variants");
    parts.countBoxName = "stopCountBox";
    parts.countItems = {{tr("2 stops", "stops"), 2},
                        {tr("3 stops", "stops"), 3},
                        {tr("4 stops", "stops"), 4},
                        {tr("5 stops", "stops"), 5}};
    parts.countBoxHint = tr("Number of gradient colours");
    parts.separatorName = "gradientSeparator";
    parts.captionName = "gradientLabel";
    parts.caption = tr("Gradient fill:");
    parts.swatchName = "stopSwatch";
    parts.swatchAccessibleName = tr("Colour of gradient stop %1");
    return parts;
}

QList<QWidget*> GradientPanel::focusChain() const {
    return SwatchPanel::focusChain() << m_stepBox;
}

void GradientPanel::showLook(const model::Look& look) {
    // The step box goes back to one symbol per colour, so a run length picked earlier does not
    // carry over to the look being shown.
    m_stepBox->showValue(0);
    showColors(model::StopColors(look.design));
}

std::vector<model::Color> GradientPanel::stopColors() const {
    std::vector<model::Color> colors;
    // Swatches are numbered from 1: with a count of 3 this reads swatches 1, 2 and 3 and leaves
    // the rest out.
    for (int k = 1; k <= count(); ++k)
        colors.push_back(swatches().color(k));
    return colors;
}

int GradientPanel::runLength() const {
    // Gives 0, 2, 3 or 4 for the four items, and a value that is no number also reads as 0.
    return m_stepBox->value().toInt();
}

} // namespace designer
