/*
 * Lets the user choose a symbol by its number and give it a colour. Both controls report through
 * signals: a new number goes out as numberChanged, a picked colour as colorPicked with the number
 * standing at that moment. The code label starts as "?" and is rewritten at each pick, before the
 * signal goes out.
 */
#include "designer/panels/symbol_panel.h"

#include "designer/controls/bevel.h"
#include "designer/controls/spin_edit.h"
#include "designer/controls/swatch.h"
#include "designer/placement_and_colors.h"

namespace designer {

SymbolPanel::SymbolPanel(shared_ui::ColorDialog& colorDialog, QWidget* parent)
    : OperationPanel("symbolPanel", parent) {
    addPanelLabel(this, "symbolNumberLabel", tr("Number:"), tr("Number of a symbol"));
    m_numberEdit = placeControl(new SpinEdit(this), "symbolNumberEdit", tr("Number of the symbol to colour"));
    setFieldColors(m_numberEdit, Qt::white);
    placeControl(new Bevel(this), "symbolSeparator");
    addPanelLabel(this, "symbolColorLabel", tr("Colour:"), tr("Colour of a symbol"));
    m_swatch = placeControl(new Swatch(colorDialog, this), "symbolSwatch");
    m_swatch->setAccessibleName(tr("Colour of the chosen symbol"));
    m_codeLabel = addPanelLabel(this, "colorCodeLabel", "?", tr("Colour code of the symbol"));
    connect(m_numberEdit, &SpinEdit::changed, this, [this] { emit numberChanged(number()); });
    connect(m_swatch, &Swatch::colorPicked, this, [this](model::Color color) {
        // Each component is rounded to one digit: (252, 195, 35) gives 260 / 17, 203 / 17 and 43 /
        // 17, that is 15, 11 and 2, shown as "$FB2".
        m_codeLabel->setText(QString::fromStdString(model::ColorCode(color)));
        // setText leaves the label's size as it was, so a code wider than the "?" could be cut off
        // without this.
        m_codeLabel->adjustSize();
        emit colorPicked(number(), color);
    });
}

QList<QWidget*> SymbolPanel::focusChain() const {
    return {m_numberEdit, m_swatch};
}

int SymbolPanel::number() const {
    return m_numberEdit->value();
}

void SymbolPanel::setMaximumNumber(int maximum) {
    m_numberEdit->setMaximum(maximum);
}

} // namespace designer
