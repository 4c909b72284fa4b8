/*
 * Compares each over-long edit with the field's previous text and lets through a shortened form or
 * refuses it.
 */
#include "designer/name_length_validator.h"

#include "core/name_limit.h"
#include "core/nick_state.h"

namespace designer {

// Seeded from the field here, since textChanged reports only later changes.
NameLengthValidator::NameLengthValidator(QLineEdit* field) : QValidator(field), m_before(field->text()) {
    connect(field, &QLineEdit::textChanged, this, [this](const QString& text) { m_before = text; });
}

QValidator::State NameLengthValidator::validate(QString& input, int& cursor) const {
    // size() counts UTF-16 units, so a surrogate pair uses two of the 45.
    if (input.size() <= core::MaxSymbols)
        return Acceptable;
    const std::optional<core::LimitedEdit> edit =
        core::LimitEdit(m_before.toStdU16String(), input.toStdU16String(), static_cast<std::size_t>(cursor),
                        core::MaxSymbols);
    if (!edit)
        return Invalid; // a full field takes nothing more, as with a length limit
    // Both are written back in place, so the field takes the shortened text and its matching
    // cursor.
    input = QString::fromStdU16String(edit->text);
    cursor = static_cast<int>(edit->cursor);
    return Acceptable;
}

} // namespace designer
