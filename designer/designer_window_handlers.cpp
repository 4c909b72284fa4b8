// The designer's event handlers: nickname, symbol number, operation switch, style boxes and reset.
#include "designer/designer_window.h"

#include "designer/preview_view.h"

namespace designer {

QString DesignerWindow::counterCaption(std::size_t codeLength) {
    const QString count = QString::number(codeLength);
    return codeLength > core::MaxSymbols ? tr("Внимание! Лимит знаков превышен (%1/45)").arg(count)
                                         : tr("Лимит знаков (%1/45)").arg(count);
}

void DesignerWindow::nameChanged() {
    refreshPreview();
    recordStep(StepKind::Typing);
}

void DesignerWindow::refreshPreview() {
    m_model.RefreshPreview(m_nameEdit->text().toStdU16String(), m_symbolNumberEdit->value());
    m_symbolNumberEdit->setMaximum(m_model.Nickname.SymbolCount);
    m_selectionFrame->move(m_model.FrameLeft, core::PreviewTop);
    m_preview->setLabels(m_model.ShadowLabels, m_model.DisplayLabels);
    m_codeEdit->setText(QString::fromStdU16String(m_model.Code.code));
    m_codeEdit->setCursorPosition(0); // show the code from its start, as a freshly set edit does
    m_counterLabel->setText(counterCaption(m_model.Code.code.size()));
    m_counterLabel->adjustSize();
    updateFitButton();
    m_loadNoteLabel->hide(); // the note of a load stands until the next edit
    emit previewRefreshed();
}

void DesignerWindow::showOperationPanel() {
    for (QWidget* hidden : {m_specialSymbolsPanel, m_stylePanel, m_resetPanel, m_fillPanel, m_gradientPanel,
                            m_symbolPanel, m_selectionFrame})
        hidden->hide();
    switch (m_operationBox->itemIndex()) {
    case 0:
        m_resetPanel->show();
        break;
    case 1:
        m_fillPanel->show();
        break;
    case 2:
        m_gradientPanel->show();
        break;
    case 3:
        m_symbolPanel->show();
        m_selectionFrame->show();
        break;
    case 4:
        m_stylePanel->show();
        break;
    case 5:
        // Laying the list out loads a font for each of its scripts: done when first shown, not at start-up.
        fillSpecialSymbols();
        m_specialSymbolsPanel->show();
        break;
    default:
        break; // typed text that names no operation shows no panel
    }
}

std::array<bool*, 6> DesignerWindow::styleFlagsOfBoxes(core::StyleFlags& styles) {
    return {&styles.StyleBold, &styles.StyleItalic, &styles.StyleWide,
            &styles.StyleLink, &styles.StyleNarrow, &styles.StyleTransparent};
}

void DesignerWindow::applyStyleBox(int box) {
    const bool ticked = m_styleBoxes[static_cast<std::size_t>(box - 1)]->isChecked();
    *styleFlagsOfBoxes(m_model.Styles)[static_cast<std::size_t>(box - 1)] = ticked;
    refreshPreview();
    recordStep();
}

void DesignerWindow::resetAll() {
    // Each ticked box runs its own handler as it is unticked, refreshing with the old colours; the
    // history takes the whole reset as one step.
    ++m_historyPaused;
    for (QCheckBox* box : m_styleBoxes)
        box->setChecked(false);
    m_model.ResetAll();
    refreshPreview();
    --m_historyPaused;
    recordStep();
}

} // namespace designer
