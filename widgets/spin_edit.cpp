/*
 * A small integer field that tolerates unfinished typing. The text itself is the only store of the
 * number: Value parses it on demand, and SetValue writes it back within the limits. Typing is
 * filtered by character only, and the range is enforced on stepping or leaving the field.
 */
#include "spin_edit.h"

#include <QLineEdit>
#include <QLocale>

namespace widgets {

namespace {

constexpr int MaxTypedCharacters = 2;

// Whole decimal integers with an optional sign; anything else spells no number.
bool ParseInteger(const QString& text, int& value) {
    // The sign is dropped only for the digit check; toInt reads the full text. A lone "-" leaves
    // no digits and fails.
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
    lineEdit()->setMaxLength(MaxTypedCharacters);
    lineEdit()->setText("1");
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::Change);
}

int SpinEdit::Value() const {
    int value = 0;
    return ParseInteger(text(), value) ? value : m_min;
}

int SpinEdit::Bounded(int value) const {
    // Equal limits mean no limits.
    if (m_min == m_max)
        return value;
    if (value < m_min)
        return m_min;
    if (value > m_max)
        return m_max;
    return value;
}

void SpinEdit::SetValue(int value) {
    lineEdit()->setText(QString::number(Bounded(value)));
}

void SpinEdit::stepBy(int steps) {
    // Steps count from the typed number, even one out of range: with a maximum of 50, stepping
    // down from 99 gives 98, then 50.
    SetValue(Value() + steps);
    selectAll();
}

QValidator::State SpinEdit::validate(QString& input, int&) const {
    if (input.size() > MaxTypedCharacters)
        return QValidator::Invalid;
    const QString decimalPoint = locale().decimalPoint();
    for (QChar c : input) {
        const bool allowed = (c >= '0' && c <= '9') || c == '+' || c == '-' || decimalPoint.contains(c);
        if (!allowed)
            return QValidator::Invalid;
    }
    return QValidator::Acceptable;
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
    // A typed number is pulled into range only when the user leaves the field.
    const int value = Value();
    if (Bounded(value) != value)
        SetValue(value);
    // Text that spells no number reads as m_min, so it is left as typed.
    QAbstractSpinBox::focusOutEvent(event);
}

} // namespace widgets
