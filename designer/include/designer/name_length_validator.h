// Holds the nickname field to the designer's 45 slots, as a length limit would, without splitting a pair.
#pragma once

#include <QLineEdit>
#include <QValidator>

namespace designer {

class NameLengthValidator : public QValidator {
public:
    // Watches the field for the text each edit starts from; the field owns the validator.
    explicit NameLengthValidator(QLineEdit* field);

    State validate(QString& input, int& cursor) const override;

private:
    mutable QString m_before;
};

} // namespace designer
