// The designer's event handlers: nickname, symbol number, operation switch, style boxes and reset.
#include "designer/designer_window.h"

#include "designer/controls/choice_box.h"
#include "designer/panels/symbol_panel.h"
#include "designer/preview_view.h"
#include "model/style_codes.h"

namespace designer {

QString DesignerWindow::counterCaption(std::size_t codeLength) {
    // A code of exactly the limit is still within it; the warning begins one character past it.
    return (codeLength > model::CodeLimit ? tr("Warning! Character limit exceeded (%1/%2)")
                                          : tr("Character limit (%1/%2)"))
        .arg(codeLength)
        .arg(model::CodeLimit);
}

void DesignerWindow::showCounter() {
    m_signTimer.stop();
    m_counterLabel->setText(counterCaption(m_model.Code.size()));
    m_counterLabel->adjustSize();
}

void DesignerWindow::nameChanged() {
    refreshPreview();
    recordStep(m_insertingSymbol ? StepKind::Other : StepKind::Typing);
}

void DesignerWindow::insertSymbol(const QString& symbol) {
    if (!m_nameEdit->hasFocus() && m_nameSelection) {
        const int length = static_cast<int>(m_nameEdit->text().size());
        const int start = std::min(m_nameSelection->first, length);
        m_nameEdit->setSelection(start, std::min(m_nameSelection->second, length - start));
    }
    // A full field takes nothing more: said, since the list shows no change of its own.
    if (m_nameEdit->text().size() - m_nameEdit->selectedText().size() >= model::MaxSymbols) {
        m_nameEdit->setFocus();
        showNote({tr("the nickname already has %1 units").arg(model::MaxSymbols)});
        return;
    }
    m_insertingSymbol = true;
    m_nameEdit->insert(symbol); // the field's validator holds it to 45 units, never half a pair
    m_insertingSymbol = false;
    m_nameEdit->setFocus();
}

void DesignerWindow::refreshPreview() {
    m_model.RefreshPreview(m_nameEdit->text().toStdU16String(), m_symbolPanel->number());
    m_symbolPanel->setMaximumNumber(m_model.Nickname.SymbolCount);
    m_selectionFrame->move(m_model.FrameLeft, model::PreviewTop);
    m_preview->setLabels(m_model.ShadowLabels, m_model.DisplayLabels);
    m_codeEdit->setText(QString::fromStdU16String(m_model.Code));
    m_codeEdit->setCursorPosition(0); // show the code from its start, as a freshly set edit does
    showCounter();
    updateFitButton();
    m_loadNoteLabel->hide(); // the note of a load stands until the next edit
    emit previewRefreshed();
}

void DesignerWindow::showOperationPanel() {
    const int index = m_operationBox->itemIndex();
    // Typed text that names no operation shows no panel.
    m_operationPanels->setVisible(index >= 0);
    if (index >= 0)
        m_operationPanels->setCurrentIndex(index);
    m_selectionFrame->setVisible(index == static_cast<int>(Operation::Symbol));
}

std::array<bool*, StylePanel::BoxCount> DesignerWindow::styleFlagsOfBoxes(model::StyleFlags& styles) {
    std::array<bool*, StylePanel::BoxCount> flags{};
    for (const model::StyleCode& style : model::StyleCodeTable)
        flags[style.box] = &(styles.*style.flag);
    return flags;
}

void DesignerWindow::applyStyleBox(std::size_t box, bool ticked) {
    *styleFlagsOfBoxes(m_model.Styles)[box] = ticked;
    refreshPreview();
    recordStep();
}

void DesignerWindow::resetAll() {
    // Each ticked box runs its own handler as it is unticked, refreshing with the old colours; the
    // history takes the whole reset as one step.
    ++m_historyPaused;
    m_stylePanel->untickAll();
    m_model.ResetAll();
    refreshPreview();
    --m_historyPaused;
    recordStep();
}

} // namespace designer
