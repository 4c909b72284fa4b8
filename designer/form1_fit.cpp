// "Уложить в 45": one press gives the nickname the closest colouring whose code the game takes.
#include "designer/form1.h"

#include "core/fit.h"
#include "widgets/fonts.h"

namespace designer {

// The button and the shortcut share one path: a click triggers the action, so disabling the action
// stops both.
void TForm1::CreateFitAction() {
    ActionFitCode = AddWindowAction(tr("Уложить в 45"), "ActionFitCode", Qt::CTRL | Qt::SHIFT | Qt::Key_F);
    connect(ActionFitCode, &QAction::triggered, this, &TForm1::FitCodeInLimit);

    // On the black above the counter's right end, where even the longest warning leaves room.
    ButtonFitCode = new QPushButton(ActionFitCode->text(), this);
    ButtonFitCode->setObjectName("ButtonFitCode");
    ButtonFitCode->setFont(widgets::PixelFont(widgets::faces::Verdana, 11));
    const int width = ButtonFitCode->fontMetrics().horizontalAdvance(ButtonFitCode->text()) + 16;
    // The right edge stays at x = 393 and the button grows leftwards: a caption 84 wide gives
    // width 100 and x = 293.
    ButtonFitCode->setGeometry(393 - width, 306, width, 19);
    ButtonFitCode->setAccessibleName(tr("Уложить код ника в 45 знаков"));
    connect(ButtonFitCode, &QPushButton::clicked, ActionFitCode, &QAction::trigger);
    ButtonFitCode->hide();
}

// RefreshPreview calls this after the model has rebuilt the code, so the length tested is current;
// a code exactly at the limit hides the button.
void TForm1::UpdateFitButton() {
    const bool over = m_model.Code.code.size() > core::CodeLimit;
    ButtonFitCode->setVisible(over);
    if (!over) {
        // Hiding the button does not silence the window-wide shortcut, so the action is disabled
        // too.
        ActionFitCode->setEnabled(false);
        return;
    }
    const bool canFit = core::ShortestCodeLength(m_model.Symbols, m_model.Nick.SymbolCount, m_model.Styles) <=
                        core::CodeLimit;
    ActionFitCode->setEnabled(canFit);
    ButtonFitCode->setEnabled(canFit);
    ButtonFitCode->setToolTip(
        canFit ? tr("Заменяет цвета ближайшими, при которых код ника укладывается в 45 знаков (%1)")
                     .arg(ActionFitCode->shortcut().toString(QKeySequence::NativeText))
               : tr("Не уложить: сам текст со стилями длиннее 45 знаков"));
}

void TForm1::FitCodeInLimit() {
    const core::FittedColouring fitted =
        core::FitColouring(m_model.Symbols, m_model.Nick.SymbolCount, m_model.Styles);
    // Leaves the colours and the history untouched.
    if (!fitted.possible)
        return;
    // Slots past the nickname's last symbol keep their colours.
    for (int k = 0; k < m_model.Nick.SymbolCount; ++k)
        m_model.Symbols[static_cast<std::size_t>(k)].color =
            fitted.symbols[static_cast<std::size_t>(k)].color;
    RefreshPreview();
    // Snapshots the colours just written, so it must follow the loop; identical colours add no
    // step.
    RecordStep();
}

} // namespace designer
