#include "designer/controls/choice_box.h"

#include <algorithm>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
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

// A narrow arrow button (12 px), so that the designed items ("5 stops" in 81 px, longer in Russian) fit
// beside it whatever width the style would give it.
class DesignedArrowWidth : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        const QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control != CC_ComboBox || (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField))
            return rect;
        const QRect arrow = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
        const int spare = std::max(0, arrow.width() - ArrowWidth);
        return part == SC_ComboBoxArrow ? rect.adjusted(spare, 0, 0, 0) : rect.adjusted(0, 0, spare, 0);
    }

private:
    static constexpr int ArrowWidth = 12;
};

} // namespace

ChoiceBox::ChoiceBox(const QList<Item>& items, TypedText typedText, QWidget* parent)
    : QComboBox(parent), m_typedText(typedText) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert); // typed text never becomes an item
    setCompleter(nullptr);                // and is never completed behind the user's back
    setItemDelegate(new FixedRowHeight(ListRowHeight, this));
    // On the application's style: a proxy left to itself takes the system's, which on Windows 11 is not
    // the one the windows use.
    auto* style = new DesignedArrowWidth(QApplication::style()->name());
    style->setParent(this);
    setStyle(style);
    for (const Item& item : items)
        addItem(item.text, item.value);
    setCurrentIndex(0);
    m_reportedText = currentText();
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        m_reportedText = currentText();
        emit changed(value());
    });
    connect(this, qOverload<int>(&QComboBox::activated), this, &ChoiceBox::reportIfChanged);
    lineEdit()->installEventFilter(this);
}

bool ChoiceBox::eventFilter(QObject* watched, QEvent* event) {
    // A finger hardly hits the narrow arrow, and has no use for a text cursor: a tap on the text opens
    // the list once the finger is lifted (a release would close a list opened by the press).
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (watched == lineEdit() && (press || event->type() == QEvent::MouseButtonRelease)) {
        const QPointingDevice* device = static_cast<QMouseEvent*>(event)->pointingDevice();
        if (device && device->type() == QInputDevice::DeviceType::TouchScreen) {
            if (!press)
                showPopup();
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

QVariant ChoiceBox::value() const {
    const int item = findText(currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (item >= 0)
        return itemData(item);
    return m_typedText == TypedText::MeansFirstItem ? itemData(0) : QVariant();
}

void ChoiceBox::showValue(const QVariant& value) {
    const int item = findData(value);
    if (item < 0)
        return;
    setCurrentIndex(item);
    m_reportedText = currentText();
}

void ChoiceBox::reportIfChanged() {
    if (currentText() == m_reportedText)
        return;
    m_reportedText = currentText();
    emit changed(value());
}

} // namespace designer
