#include "designer/panels/special_symbols_panel.h"

#include "designer/design.h"
#include "model/special_symbols.h"
#include "shared_ui/fonts.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace designer {

SpecialSymbolsPanel::SpecialSymbolsPanel(QWidget* parent) : OperationPanel("specialSymbolsPanel", parent) {
    m_list = Place(new QTextEdit(this), "specialSymbolsEdit", QRect(0, 0, 385, 57));
    m_list->setAccessibleName(tr("Special symbols for the nickname"));
    m_list->setAcceptRichText(false);
    m_list->setFont(shared_ui::PixelFont(shared_ui::faces::ArialUnicodeMS, 15));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setLineWrapMode(QTextEdit::NoWrap);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setReadOnly(true);
    m_list->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

QList<QWidget*> SpecialSymbolsPanel::focusChain() const {
    return {m_list};
}

void SpecialSymbolsPanel::showEvent(QShowEvent* event) {
    OperationPanel::showEvent(event);
    if (!m_list->document()->isEmpty())
        return;
    const auto& lines = model::SpecialSymbolLines();
    m_list->setPlainText(QString::fromStdU16String(lines[0]) + '\n' + QString::fromStdU16String(lines[1]));
    // Fallback fonts for some scripts have tall lines; a fixed pitch keeps both lines above the scroll bar.
    m_list->document()->setDocumentMargin(1);
    QTextCursor all(m_list->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat pitch;
    pitch.setLineHeight(19, QTextBlockFormat::FixedHeight);
    all.mergeBlockFormat(pitch);
}

} // namespace designer
