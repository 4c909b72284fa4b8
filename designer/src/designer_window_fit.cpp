// "Уложить в 45": one press gives the nickname the closest colouring whose code the game takes.
#include "designer/designer_window.h"

#include "designer/design.h"
#include "model/fit.h"
#include "shared_ui/focus_ring.h"
#include "shared_ui/fonts.h"

namespace designer {

// The action and the button are one command: the shortcut and a click both end in fitCodeInLimit
// through the action's triggered signal.
void DesignerWindow::createFitAction() {
    m_fitAction = addWindowAction(tr("Fit in 45"), "fitAction", Qt::CTRL | Qt::SHIFT | Qt::Key_F);
    connect(m_fitAction, &QAction::triggered, this, &DesignerWindow::fitCodeInLimit);

    // On the black above the counter's right end, where even the longest warning leaves room.
    m_fitButton = new QPushButton(m_fitAction->text(), this);
    m_fitButton->setObjectName("fitButton");
    m_fitButton->setFont(shared_ui::PixelFont(shared_ui::faces::Verdana, 11));
    const int width = m_fitButton->fontMetrics().horizontalAdvance(m_fitButton->text()) + 16;
    // The right edge stays at 393 and a longer translation grows to the left: a text 60 pixels
    // wide makes the button 76 wide, starting at 317.
    m_fitButton->setGeometry(393 - width, 306, width, 19);
    m_fitButton->setAccessibleName(tr("Fit the nickname code in 45 characters"));
    connect(m_fitButton, &QPushButton::clicked, m_fitAction, &QAction::trigger);
    new shared_ui::FocusRing(m_fitButton, WindowColor, 3);
    m_fitButton->hide();
}

// Runs from refreshPreview once the code is rebuilt, so it judges the current code.
void DesignerWindow::updateFitButton() {
    const bool over = m_model.Code.size() > model::CodeLimit;
    m_fitButton->setVisible(over);
    if (!over) {
        // Hiding the button does not stop the shortcut, so the action is disabled too. Returning
        // here also spares the shortest-length calculation on edits that stay within the limit.
        m_fitAction->setEnabled(false);
        return;
    }
    const bool canFit = model::ShortestCodeLength(m_model.Symbols, m_model.Nickname.SymbolCount,
                                                  m_model.Styles) <= model::CodeLimit;
    m_fitAction->setEnabled(canFit);
    m_fitButton->setEnabled(canFit);
    m_fitButton->setToolTip(
        canFit ? tr("Replaces the colours with the closest ones whose code fits in 45 characters (%1)")
                     .arg(m_fitAction->shortcut().toString(QKeySequence::NativeText))
               : tr("Cannot fit: the text and its styles alone are over 45 characters"));
}

void DesignerWindow::fitCodeInLimit() {
    const model::FittedColouring fitted =
        model::FitColouring(m_model.Symbols, m_model.Nickname.SymbolCount, m_model.Styles);
    // Leaves before anything is touched, so a failed fit adds no undo step.
    if (!fitted.possible)
        return;
    // Takes over the colours alone, and just for symbols in use: slots past SymbolCount keep
    // theirs.
    for (int k = 0; k < m_model.Nickname.SymbolCount; ++k)
        m_model.Symbols[static_cast<std::size_t>(k)].color =
            fitted.symbols[static_cast<std::size_t>(k)].color;
    // The refresh must come after the colours are in place: it rebuilds the code from them and
    // updates this button.
    refreshPreview();
    recordStep();
}

} // namespace designer
