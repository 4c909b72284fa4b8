/*
 * Lets the user choose a symbol by its number and give it a colour. A new number goes out as
 * numberChanged, and a picked colour goes out together with the number that stands in the field at
 * that moment. The panel also shows the code of the picked colour beside the swatch.
 */
#include "designer/panels/symbol_panel.h"

#include "designer/controls/bevel.h"
#include "designer/controls/spin_edit.h"
#include "designer/controls/swatch.h"
#include "designer/placement_and_colors.h"
#include "shared_ui/fonts.h"

namespace designer {

SymbolPanel::SymbolPanel(shared_ui::ColorDialog& colorDialog, QWidget* parent)
    : OperationPanel("symbolPanel", parent) {
    using shared_ui::faces::Verdana;
    addPanelLabel(this, "symbolNumberLabel", tr("Number:"), QRect(8, 6, 48, 16), tr("Number of a symbol"));
    m_numberEdit = placeControl(new SpinEdit(this), "symbolNumberEdit", QRect(8, 24, 81, 26),
                                tr("Number of the symbol to colour"));
    m_numberEdit->setFont(shared_ui::pixelFont(Verdana, 13));
    setFieldColors(m_numberEdit, Qt::white);
    placeControl(new Bevel(this), "symbolSeparator", QRect(96, 4, 17, 49));
    addPanelLabel(this, "symbolColorLabel", tr("Colour:"), QRect(120, 6, 39, 16), tr("Colour of a symbol"));
    m_swatch = placeControl(new Swatch(colorDialog, this), "symbolSwatch", QRect(120, 24, 25, 25));
    m_swatch->setAccessibleName(tr("Colour of the chosen symbol"));
    // The question mark stands until a colour is first picked.
    m_codeLabel =
        addPanelLabel(this, "colorCodeLabel", "?", QRect(152, 28, 7, 16), tr("Colour code of the symbol"));
    m_codeLabel->setFont(shared_ui::pixelFont(Verdana, 13));
    // The width of 7 px above is only a start; the label takes the size its text needs in the font
    // just set.
    m_codeLabel->adjustSize();
    connect(m_numberEdit, &SpinEdit::changed, this, [this] { emit numberChanged(number()); });
    // The label is resized after its text is set, or a code longer than the old text would be cut
    // off. The signal comes last, when the panel already shows the new code.
    connect(m_swatch, &Swatch::colorPicked, this, [this](model::Color color) {
        m_codeLabel->setText(QString::fromStdString(model::ColorCode(color)));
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

// The panel does not know how many symbols there are, so its owner has to pass on the highest
// number.
void SymbolPanel::setMaximumNumber(int maximum) {
    m_numberEdit->setMaximum(maximum);
}

} // namespace designer
