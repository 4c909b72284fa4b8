/*
 * An editable combo box that reports a change of its text whether typed or picked. Both paths
 * store the reported text, so picking the item already shown stays silent.
 */
#include "choice_box.h"

#include <QLineEdit>

namespace widgets {

ChoiceBox::ChoiceBox(const QStringList& items, QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert); // typed text never becomes an item
    setCompleter(nullptr);                // and is never completed behind the user's back
    addItems(items);
    setCurrentIndex(0);
    m_reportedText = currentText();
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        m_reportedText = currentText();
        emit Change();
    });
    connect(this, qOverload<int>(&QComboBox::activated), this, &ChoiceBox::ReportIfChanged);
}

int ChoiceBox::ItemIndex() const {
    // Gives -1 when the typed text equals no item; "red" does not match "Red".
    return findText(currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void ChoiceBox::ReportIfChanged() {
    if (currentText() == m_reportedText)
        return;
    m_reportedText = currentText();
    emit Change();
}

} // namespace widgets
