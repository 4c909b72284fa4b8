#include "designer/controls/choice_box.h"

#include <QLineEdit>
#include <QStyledItemDelegate>

namespace designer {
namespace {

// The drop-down list's rows keep the designed height whatever the style would make them.
class FixedRowHeight : public QStyledItemDelegate {
public:
    FixedRowHeight(int height, QObject* parent) : QStyledItemDelegate(parent), m_height(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), m_height};
    }

private:
    int m_height;
};

constexpr int ListRowHeight = 16;

} // namespace

ChoiceBox::ChoiceBox(const QStringList& items, QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert); // typed text never becomes an item
    setCompleter(nullptr);                // and is never completed behind the user's back
    setItemDelegate(new FixedRowHeight(ListRowHeight, this));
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
    return findText(currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void ChoiceBox::ReportIfChanged() {
    if (currentText() == m_reportedText)
        return;
    m_reportedText = currentText();
    emit Change();
}

} // namespace designer
