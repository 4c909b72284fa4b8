// The colouring tools: what a colour picked on a panel does to the nickname, and random colours.
#include "designer/designer_window.h"

#include "designer/panels/fill_panel.h"
#include "designer/panels/gradient_panel.h"
#include "designer/panels/symbol_panel.h"

namespace designer {

void DesignerWindow::paintSegment(int k, model::Color color) {
    model::PaintSolidSegment(m_model.Symbols, m_model.Nickname.SymbolCount, m_fillPanel->variantIndex(), k,
                             color);
    refreshPreview();
    recordStep();
}

void DesignerWindow::paintGradientStop(const model::GradientStop& stop) {
    model::PaintGradientStop(m_model.Symbols, m_model.Nickname.SymbolCount, m_gradientPanel->variantIndex(),
                             m_gradientPanel->stepIndex(), stop);
    refreshPreview();
    recordStep();
}

void DesignerWindow::paintSymbol(model::Color color) {
    // A number typed outside 1..45 names no slot: colour none rather than one beyond the array.
    model::PaintSingleSymbol(m_model.Symbols, m_symbolPanel->number(), color);
    refreshPreview();
    recordStep();
}

void DesignerWindow::paintRandomColours() {
    m_random.Paint(m_model.Symbols);
    refreshPreview();
    recordStep();
}

} // namespace designer
