// The colouring tools' handlers: solid fills, gradient stops, a single symbol and random colours.
#include "designer/form1.h"

namespace designer {

void TForm1::PickFillColor(Swatch* swatch, int k) {
    if (!m_colorDialog->Execute(this))
        return;
    const core::Color color = m_colorDialog->Color();
    swatch->SetBrushColor(color);
    core::PaintSolidSegment(m_model.Symbols, m_model.Nick.SymbolCount, ChoiceVariable1->ItemIndex(), k,
                            color);
    RefreshPreview();
    RecordStep();
}

void TForm1::PickGradientColor(Swatch* swatch, Swatch* previous, Swatch* next, int k) {
    if (!m_colorDialog->Execute(this))
        return;
    const core::Color color = m_colorDialog->Color();
    swatch->SetBrushColor(color);
    // Neighbours are read now, so a stop not picked since the last variant change lends the default colour.
    const core::GradientStop stop{k, previous ? previous->BrushColor() : core::DefaultSymbolColor, color,
                                  next ? next->BrushColor() : core::DefaultSymbolColor};
    core::PaintGradientStop(m_model.Symbols, m_model.Nick.SymbolCount, ChoiceVariable2->ItemIndex(),
                            GradientOptimized->ItemIndex(), stop);
    RefreshPreview();
    RecordStep();
}

void TForm1::ChoiceVariable1Change() {
    const int index = ChoiceVariable1->ItemIndex();
    for (int k = 1; k <= 5; ++k) {
        Shape(k)->SetBrushColor(core::DefaultSymbolColor);
        Shape(k)->setVisible(k == 1 || index >= k - 1);
    }
}

void TForm1::ChoiceVariable2Change() {
    const int index = ChoiceVariable2->ItemIndex();
    for (int k = 1; k <= 5; ++k) {
        Shape(k + 5)->SetBrushColor(core::DefaultSymbolColor);
        Shape(k + 5)->setVisible(k <= 2 || index >= k - 2);
    }
}

void TForm1::Shape11MouseUp() {
    if (!m_colorDialog->Execute(this))
        return;
    const core::Color color = m_colorDialog->Color();
    LabelCode->setText(QString::fromStdString(core::ColorCode(color)));
    LabelCode->adjustSize();
    Shape(11)->SetBrushColor(color);
    // A number typed outside 1..45 names no slot: colour none rather than one beyond the array.
    core::PaintSingleSymbol(m_model.Symbols, EditNumSymbol->Value(), color);
    RefreshPreview();
    RecordStep();
}

void TForm1::ButtonRandomColorClick() {
    m_random.Paint(m_model.Symbols);
    RefreshPreview();
    RecordStep();
}

} // namespace designer
