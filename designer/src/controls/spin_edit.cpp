#include "designer/controls/spin_edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QWheelEvent>

namespace designer {

namespace {

constexpr int MaxTypedCharacters = 2;

// Whole decimal integers with an optional sign; anything else spells no number.
bool parseInteger(const QString& text, int& value) {
    const QString digits = text.startsWith('+') || text.startsWith('-') ? text.mid(1) : text;
    if (digits.isEmpty())
        return false;
    for (QChar c : digits)
        if (c < '0' || c > '9')
            return false;
    bool ok = false;
    value = text.toInt(&ok);
    return ok;
}

} // namespace

SpinEdit::SpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
    // The wheel steps the field only once it has the focus, and never gives it the focus.
    setFocusPolicy(Qt::StrongFocus);
    lineEdit()->setText("1");
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::changed);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { m_writtenText.clear(); });
}

int SpinEdit::value() const {
    int value = 0;
    return parseInteger(text(), value) ? value : m_min;
}

int SpinEdit::bounded(int value) const {
    if (m_min == m_max)
        return value;
    if (value < m_min)
        return m_min;
    if (value > m_max)
        return m_max;
    return value;
}

void SpinEdit::setValue(int value) {
    m_writtenText = QString::number(bounded(value));
    lineEdit()->setText(m_writtenText);
}

void SpinEdit::stepBy(int steps) {
    setValue(value() + steps);
    selectAll();
}

QValidator::State SpinEdit::validate(QString& input, int&) const {
    // Typing stops at two characters; stepping writes whatever number it reaches (100, -10).
    if (input.size() > MaxTypedCharacters && input != m_writtenText)
        return QValidator::Invalid;
    const QString decimalPoint = locale().decimalPoint();
    for (QChar c : input) {
        const bool allowed = (c >= '0' && c <= '9') || c == '+' || c == '-' || decimalPoint.contains(c);
        if (!allowed)
            return QValidator::Invalid;
    }
    return QValidator::Acceptable;
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
    // Only the arrows step, and by one: the page keys do nothing here.
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        event->ignore();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void SpinEdit::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore(); // let the panel or window underneath have it
        return;
    }
    QAbstractSpinBox::wheelEvent(event);
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
    // A typed number is pulled into range only when the user moves to another control of this window:
    // not when a dialog, a menu or another program takes the focus for a while. On Windows a dialog
    // that opens takes the focus with no particular reason, so where the focus went counts too.
    const QWidget* next = QApplication::focusWidget();
    const bool toAnotherWindow = next != nullptr && next->window() != window();
    const bool leavesTheField = !toAnotherWindow && event->reason() != Qt::ActiveWindowFocusReason &&
                                event->reason() != Qt::PopupFocusReason;
    const int typed = value();
    if (leavesTheField && bounded(typed) != typed)
        setValue(typed);
    QAbstractSpinBox::focusOutEvent(event);
}

} // namespace designer
