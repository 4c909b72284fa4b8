/*
 * Asks for a look's name, either to save a look or to rename one, and hands the answer to a
 * callback. A validator on the field refuses edits that make the text too long, while the
 * confirming button is enabled only when the trimmed name passes model::IsLookName. ask() is the
 * way in that also takes care of the dialog's lifetime.
 */
#include "designer/look_name_dialog.h"

#include "model/look_text.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

namespace designer {
namespace {

// No more characters than a name may have, counted as the player sees them rather than in UTF-16 units.
class NameLengthLimit : public QValidator {
public:
    using QValidator::QValidator;
    // toUcs4() makes one element per code point, so an emoji stored as a surrogate pair counts as
    // 1, not 2. Invalid makes the field refuse the edit; an empty text is Acceptable here and left
    // to the button's check.
    State validate(QString& input, int&) const override {
        return static_cast<std::size_t>(input.toUcs4().size()) <= model::MaxLookNameLength ? Acceptable
                                                                                           : Invalid;
    }
};

} // namespace

LookNameDialog::LookNameDialog(Purpose purpose, const QString& name, QWidget* parent) : QDialog(parent) {
    const bool saving = purpose == Purpose::Save;
    setObjectName("lookNameDialog");
    setWindowTitle(saving ? tr("Save as my look") : tr("Rename look"));
    m_field = new QLineEdit(this);
    m_field->setObjectName("lookNameField");
    m_field->setValidator(new NameLengthLimit(m_field));
    m_field->setText(name.left(static_cast<int>(model::MaxLookNameLength)));
    m_field->selectAll();
    auto* hint = new QLabel(tr("1 to 40 characters"), this);
    hint->setObjectName("lookNameHint");
    m_field->setAccessibleDescription(hint->text());
    auto* buttons = new QDialogButtonBox(this);
    m_okButton = buttons->addButton(saving ? tr("Save") : tr("Rename"), QDialogButtonBox::AcceptRole);
    m_okButton->setObjectName("lookNameOkButton");
    m_okButton->setDefault(true);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole)->setObjectName("lookNameCancelButton");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Judges name(), the same trimmed string the callback gets. The setText() above ran before the
    // connection below was made, so check() is also called once by hand to set the button's first
    // state.
    const auto check = [this] { m_okButton->setEnabled(model::IsLookName(this->name().toStdU16String())); };
    connect(m_field, &QLineEdit::textChanged, this, check);
    check();

    auto* form = new QFormLayout;
    auto* label = new QLabel(tr("Name:"), this);
    label->setBuddy(m_field);
    form->addRow(label, m_field);
    form->addRow(QString(), hint);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    m_field->setMinimumWidth(fontMetrics().averageCharWidth() * 30);
}

// Outer spaces are dropped here (“ Red ” gives “Red”), yet the validator still counts them, as it
// sees the raw text.
QString LookNameDialog::name() const {
    return m_field->text().trimmed();
}

// Returns at once, as open() does not block; named runs later, and only if the dialog is accepted.
// Deletion on close waits for the event loop, so the dialog's name can still be read in the
// accepted handler.
void LookNameDialog::ask(QWidget* parent, Purpose purpose, const QString& name,
                         std::function<void(const QString& name)> named) {
    auto* dialog = new LookNameDialog(purpose, name, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, dialog,
            [dialog, named = std::move(named)] { named(dialog->name()); });
    dialog->open();
}

} // namespace designer
