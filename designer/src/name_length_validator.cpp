/*
 * Holds a line edit to the length of a name by comparing the text before an edit with the proposed
 * text. The model does the cutting, and its result replaces both the input and the cursor.
 */
#include "designer/name_length_validator.h"

#include "model/name_limit.h"

namespace designer {

NameLengthValidator::NameLengthValidator(QLineEdit* field) : QValidator(field), m_before(field->text()) {
    // Follows every change, also one made by setText, as the next edit is measured against this
    // copy.
    connect(field, &QLineEdit::textChanged, this, [this](const QString& text) { m_before = text; });
}

QValidator::State NameLengthValidator::validate(QString& input, int& cursor) const {
    const std::optional<model::LimitedEdit> held = model::HoldNameEdit(
        m_before.toStdU16String(), input.toStdU16String(), static_cast<std::size_t>(cursor));
    if (!held)
        return Invalid; // a full field takes nothing more, as with a length limit
    input = QString::fromStdU16String(held->text);
    cursor = static_cast<int>(held->cursor);
    return Acceptable;
}

} // namespace designer
