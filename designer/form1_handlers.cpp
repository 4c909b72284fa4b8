// The designer's event handlers: nickname, symbol number, operation switch, style boxes and reset.
#include "designer/form1.h"

#include "designer/preview_view.h"

namespace designer {

QString TForm1::CounterCaption(std::size_t codeLength) {
    const QString count = QString::number(codeLength);
    return codeLength > core::MaxSymbols ? tr("Внимание! Лимит знаков превышен (%1/45)").arg(count)
                                         : tr("Лимит знаков (%1/45)").arg(count);
}

void TForm1::FormCreate() {
    RefreshPreview();
}

void TForm1::TntEditNameChange() {
    RefreshPreview();
    RecordStep(StepKind::Typing);
}

void TForm1::RefreshPreview() {
    m_model.RefreshPreview(TntEditName->text().toStdU16String(), EditNumSymbol->Value());
    EditNumSymbol->SetMaxValue(m_model.Nick.SymbolCount);
    RamkaSymbol->move(m_model.FrameLeft, core::PreviewTop);
    Image1->SetLabels(m_model.ShadowLabels, m_model.DisplayLabels);
    TntEditCode->setText(QString::fromStdU16String(m_model.Code.code));
    TntEditCode->setCursorPosition(0); // show the code from its start, as a freshly set edit does
    LabelLimited->setText(CounterCaption(m_model.Code.code.size()));
    LabelLimited->adjustSize();
    UpdateFitButton();
    LabelLoadNote->hide(); // the note of a load stands until the next edit
    emit PreviewRefreshed();
}

void TForm1::ChoiceOperationChange() {
    for (QWidget* hidden : {PanelSymbols, PanelStyles, PanelDelOperation, PanelPaintColor, PanelPaintGradient,
                            PanelTochechnaya, RamkaSymbol})
        hidden->hide();
    switch (ChoiceOperation->ItemIndex()) {
    case 0:
        PanelDelOperation->show();
        break;
    case 1:
        PanelPaintColor->show();
        break;
    case 2:
        PanelPaintGradient->show();
        break;
    case 3:
        PanelTochechnaya->show();
        RamkaSymbol->show();
        break;
    case 4:
        PanelStyles->show();
        break;
    case 5:
        // Laying the list out loads a font for each of its scripts: done when first shown, not at start-up.
        FillSpecialSymbols();
        PanelSymbols->show();
        break;
    default:
        break; // typed text that names no operation shows no panel
    }
}

std::array<bool*, 6> TForm1::StyleFlagsOfBoxes(core::StyleFlags& styles) {
    return {&styles.StyleBold, &styles.StyleItalic, &styles.StyleWide,
            &styles.StyleLink, &styles.StyleNarrow, &styles.StyleTransparent};
}

void TForm1::CheckBoxClick(int box) {
    const bool ticked = CheckBoxes[static_cast<std::size_t>(box - 1)]->isChecked();
    *StyleFlagsOfBoxes(m_model.Styles)[static_cast<std::size_t>(box - 1)] = ticked;
    RefreshPreview();
    RecordStep();
}

void TForm1::ButtonDelAllClick() {
    // Each ticked box runs its own handler as it is unticked, refreshing with the old colours; the
    // history takes the whole reset as one step.
    ++m_historyPaused;
    for (QCheckBox* box : CheckBoxes)
        box->setChecked(false);
    for (int i = 1; i <= core::MaxSymbols; ++i)
        m_model.ResetSymbol(static_cast<std::uint8_t>(i));
    RefreshPreview();
    --m_historyPaused;
    RecordStep();
}

} // namespace designer
