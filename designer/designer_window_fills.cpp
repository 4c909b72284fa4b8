// The colouring tools' handlers: solid fills, gradient stops, a single symbol and random colours.
#include "designer/designer_window.h"

namespace designer {

void DesignerWindow::pickSegmentColour(Swatch* swatch, int k) {
    if (!m_colorDialog->Execute(this))
        return;
    const core::Color color = m_colorDialog->Color();
    swatch->setColour(color);
    core::PaintSolidSegment(m_model.Symbols, m_model.Nickname.SymbolCount, m_segmentCountBox->itemIndex(), k,
                            color);
    refreshPreview();
    recordStep();
}

void DesignerWindow::pickStopColour(Swatch* swatch, Swatch* previous, Swatch* next, int k) {
    if (!m_colorDialog->Execute(this))
        return;
    const core::Color color = m_colorDialog->Color();
    swatch->setColour(color);
    // Neighbours are read now, so a stop not picked since the last variant change lends the default colour.
    const core::GradientStop stop{k, previous ? previous->colour() : core::DefaultSymbolColor, color,
                                  next ? next->colour() : core::DefaultSymbolColor};
    core::PaintGradientStop(m_model.Symbols, m_model.Nickname.SymbolCount, m_stopCountBox->itemIndex(),
                            m_gradientStepBox->itemIndex(), stop);
    refreshPreview();
    recordStep();
}

void DesignerWindow::showSegmentSwatches() {
    const int index = m_segmentCountBox->itemIndex();
    for (int k = 1; k <= 5; ++k) {
        segmentSwatch(k)->setColour(core::DefaultSymbolColor);
        segmentSwatch(k)->setVisible(k == 1 || index >= k - 1);
    }
}

void DesignerWindow::showStopSwatches() {
    const int index = m_stopCountBox->itemIndex();
    for (int k = 1; k <= 5; ++k) {
        stopSwatch(k)->setColour(core::DefaultSymbolColor);
        stopSwatch(k)->setVisible(k <= 2 || index >= k - 2);
    }
}

void DesignerWindow::pickSymbolColour() {
    if (!m_colorDialog->Execute(this))
        return;
    const core::Color color = m_colorDialog->Color();
    m_colourCodeLabel->setText(QString::fromStdString(core::ColorCode(color)));
    m_colourCodeLabel->adjustSize();
    m_symbolSwatch->setColour(color);
    // A number typed outside 1..45 names no slot: colour none rather than one beyond the array.
    core::PaintSingleSymbol(m_model.Symbols, m_symbolNumberEdit->value(), color);
    refreshPreview();
    recordStep();
}

void DesignerWindow::paintRandomColours() {
    m_random.Paint(m_model.Symbols);
    refreshPreview();
    recordStep();
}

} // namespace designer
