#include "designer/name_field.h"

#include "designer/name_length_validator.h"
#include "model/code_loader.h"
#include "model/name_limit.h"
#include "model/nick_text.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QScopedValueRollback>

namespace designer {

NameField::NameField(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    // The field itself takes one unit more than the name holds, so that the validator sees whether its
    // cut would split a pair, and no more, so a huge paste costs nothing.
    setMaxLength(model::MaxSymbols + 1);
    setValidator(new NameLengthValidator(this));
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& name) { emit nameChanged(name, m_changeKind); });
}

bool NameField::insertSymbol(const QString& symbol) {
    if (!hasFocus() && m_selectionWhenLeft) {
        const int length = static_cast<int>(text().size());
        const int start = std::min(m_selectionWhenLeft->first, length);
        setSelection(start, std::min(m_selectionWhenLeft->second, length - start));
    }
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const QString after = QString(text()).replace(start, selectedText().size(), symbol);
    const bool taken = model::HoldNameEdit(text().toStdU16String(), after.toStdU16String(),
                                           static_cast<std::size_t>(start + symbol.size()))
                           .has_value();
    if (taken) {
        const QScopedValueRollback<model::EditKind> inserting(m_changeKind, model::EditKind::SymbolInsertion);
        insert(symbol); // the validator holds it as the name holds it
    }
    setFocus();
    return taken;
}

void NameField::pasteText(const QString& pasted) {
    const QScopedValueRollback<model::EditKind> pasting(m_changeKind, model::EditKind::Paste);
    insert(pasted);
    if (model::LooksLikeNickCode(pasted.toStdU16String()))
        emit codePasted();
}

void NameField::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        pasteText(QApplication::clipboard()->text());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NameField::focusOutEvent(QFocusEvent* event) {
    // Read before the field's own handling, which drops the selection.
    m_selectionWhenLeft =
        hasSelectedText() ? std::pair{selectionStart(), selectionLength()} : std::pair{cursorPosition(), 0};
    QLineEdit::focusOutEvent(event);
}

} // namespace designer
