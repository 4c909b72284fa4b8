#include "designer/name_length_validator.h"

#include "model/name_limit.h"
#include "model/symbol_slots.h"

namespace designer {

NameLengthValidator::NameLengthValidator(QLineEdit* field) : QValidator(field), m_before(field->text()) {
    connect(field, &QLineEdit::textChanged, this, [this](const QString& text) { m_before = text; });
}

QValidator::State NameLengthValidator::validate(QString& input, int& cursor) const {
    if (input.size() <= model::MaxSymbols)
        return Acceptable;
    const std::optional<model::LimitedEdit> edit =
        model::LimitEdit(m_before.toStdU16String(), input.toStdU16String(), static_cast<std::size_t>(cursor),
                         model::MaxSymbols);
    if (!edit)
        return Invalid; // a full field takes nothing more, as with a length limit
    input = QString::fromStdU16String(edit->text);
    cursor = static_cast<int>(edit->cursor);
    return Acceptable;
}

} // namespace designer
