/*
 * Shows two lines of symbols in a read-only text box and emits symbolChosen() for a double click
 * or for Enter. One event filter serves both the box and its viewport. hitPosition() turns a point
 * into a text position, and symbolAt() turns a position into a whole symbol or an empty string.
 * m_click remembers what the last click hit, for a later Enter.
 */
#include "designer/panels/special_symbols_panel.h"

#include "designer/placement_and_colors.h"
#include "model/special_symbols.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace designer {

SpecialSymbolsPanel::SpecialSymbolsPanel(QWidget* parent) : OperationPanel("specialSymbolsPanel", parent) {
    m_list = placeControl(new QTextEdit(this), "specialSymbolsEdit");
    m_list->setAccessibleName(tr("Special symbols for the nickname"));
    m_list->setAcceptRichText(false);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setLineWrapMode(QTextEdit::NoWrap);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setReadOnly(true);
    m_list->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Key events go to the edit itself, mouse and wheel events to its viewport, so the filter has
    // to sit on both.
    m_list->installEventFilter(this);
    m_list->viewport()->installEventFilter(this);
}

bool SpecialSymbolsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonDblClick: {
            const QString symbol = symbolAt(hitPosition(static_cast<QMouseEvent*>(event)->position()));
            if (!symbol.isEmpty()) {
                // Returning true keeps the edit from selecting a word as it would on a double
                // click.
                emit symbolChosen(symbol);
                return true;
            }
            break;
        }
        case QEvent::MouseButtonRelease:
            // The press put the cursor before or after the symbol, whichever edge was nearer: Enter
            // then means the symbol itself.
            m_click = Click{hitPosition(static_cast<QMouseEvent*>(event)->position()),
                            m_list->textCursor().position()};
            break;
        case QEvent::Wheel:
            // The list has no room to scroll up and down: the wheel moves it along, as over its bar.
            if (m_list->verticalScrollBar()->maximum() == 0) {
                QCoreApplication::sendEvent(m_list->horizontalScrollBar(), event);
                return true;
            }
            break;
        default:
            break;
        }
    }
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // A selection wins, then the clicked symbol, then the one after the cursor. A click on
            // the right half of the symbol at 4 leaves the cursor at 5, yet Enter means 4. Once
            // the cursor moves away from 5, the remembered click no longer counts.
            const QTextCursor cursor = m_list->textCursor();
            const QString symbol = cursor.hasSelection() ? symbolAt(cursor.selectionStart())
                                   : m_click && m_click->cursor == cursor.position()
                                       ? symbolAt(m_click->symbol)
                                       : symbolAt(cursor.position());
            if (!symbol.isEmpty())
                emit symbolChosen(symbol);
            // Enter is used up even where there is no symbol.
            return true;
        }
    }
    return OperationPanel::eventFilter(watched, event);
}

int SpecialSymbolsPanel::hitPosition(const QPointF& point) const {
    // The layout works in document coordinates, so the scrolled distance is added. An exact hit
    // gives -1 where there is no text, which symbolAt() answers with an empty string.
    const QPointF inDocument =
        point + QPointF(m_list->horizontalScrollBar()->value(), m_list->verticalScrollBar()->value());
    return m_list->document()->documentLayout()->hitTest(inDocument, Qt::ExactHit);
}

QString SpecialSymbolsPanel::symbolAt(int position) const {
    const QString text = m_list->toPlainText();
    if (position < 0 || position >= text.size())
        return {};
    // A position on the second half of a pair means the pair.
    if (position > 0 && text[position].isLowSurrogate() && text[position - 1].isHighSurrogate())
        --position;
    const QChar first = text[position];
    if (first == '\n' || first == ' ')
        return {};
    // Characters beyond the 16-bit range take two positions. For a pair at 6 and 7, position 7 has
    // stepped back to 6, and both halves are returned together.
    const bool pair =
        first.isHighSurrogate() && position + 1 < text.size() && text[position + 1].isLowSurrogate();
    return text.mid(position, pair ? 2 : 1);
}

QList<QWidget*> SpecialSymbolsPanel::focusChain() const {
    return {m_list};
}

void SpecialSymbolsPanel::showEvent(QShowEvent* event) {
    OperationPanel::showEvent(event);
    // The list is filled on the first show only; later shows find text and stop here.
    if (!m_list->document()->isEmpty())
        return;
    const auto& lines = model::SpecialSymbolLines();
    m_list->setPlainText(QString::fromStdU16String(lines[0]) + '\n' + QString::fromStdU16String(lines[1]));
    // Fallback fonts for some scripts have tall lines; a fixed pitch keeps both lines above the scroll bar.
    m_list->document()->setDocumentMargin(1);
    // The format is applied after the text is set, since it belongs to the text blocks that
    // setPlainText() creates.
    QTextCursor all(m_list->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat pitch;
    pitch.setLineHeight(19, QTextBlockFormat::FixedHeight);
    all.mergeBlockFormat(pitch);
}

} // namespace designer
