// The nickname field: held to the 45 units the design has slots for and never half a pair, it keeps
// its selection when the focus leaves it, so that a symbol chosen in the list still replaces what was
// selected, and it tells when what is pasted into it looks like a nickname code.
#pragma once

#include "model/edit_kind.h"

#include <QLineEdit>

#include <optional>
#include <utility>

namespace designer {

class NameField : public QLineEdit {
    Q_OBJECT
public:
    NameField(const QString& text, QWidget* parent);

    // Puts a symbol at the cursor, in place of the selection (the one the field had when it lost the
    // focus), as typing it would, and takes the focus. A full field takes nothing: false.
    bool insertSymbol(const QString& symbol);
    // Pastes the text as the field's own paste would: it stays text, whatever it looks like.
    void pasteText(const QString& pasted);

signals:
    // The text changed, by typing (deleting and cutting too), a paste or a symbol chosen in the list.
    void nameChanged(const QString& text, model::EditKind kind);
    // What was just pasted looks like a nickname code, which pasting keeps as text.
    void codePasted();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Start and length of the selection when the field last lost the focus.
    std::optional<std::pair<int, int>> m_selectionWhenLeft;
    // What makes the change under way: typing unless the field is pasting or inserting a symbol itself.
    model::EditKind m_changeKind = model::EditKind::Typing;
};

} // namespace designer
